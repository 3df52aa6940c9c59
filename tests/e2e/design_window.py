"""The main window as its design states it, for the scripts that check the
real window from outside: where its frame stands on the screen, its outer
size, the client area under the menu bar that the controls are laid out in,
and where the controls the scripts read stand. The frame and menu bar a real
window gets are the window system's: read them from there and give them to
outer_size().

Every figure here is written down from the design, not read from the
program's own tables: a script that checks the window against them checks
those tables too."""

# The frame's top left corner on the screen.
DESIGN_LEFT, DESIGN_TOP = 101, 161
# The outer size, frame and menu bar included.
OUTER_WIDTH, OUTER_HEIGHT = 874, 588
# The classic frame and menu bar the outer size was drawn with: a border of
# 4 pixels on each side, a title bar of 23 and a menu bar of 19.
BORDER, TITLE_BAR, MENU_BAR = 4, 23, 19
# What remains inside them, whatever frame and menu bar the window gets.
CLIENT_WIDTH = OUTER_WIDTH - 2 * BORDER
CLIENT_HEIGHT = OUTER_HEIGHT - 2 * BORDER - TITLE_BAR - MENU_BAR

# The four screens stand on one rectangle of the client area.
SCREEN_LEFT, SCREEN_TOP = 8, 8
SCREEN_WIDTH, SCREEN_HEIGHT = 841, 521
SCREEN = (0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)

# Controls as rectangles on their screen: (left, top, width, height).
# The customer data screen.
LABEL_FIRST_NAME = (112, 16, 22, 13)
EDIT_FIRST_NAME = (160, 8, 289, 21)
EDIT_LAST_NAME = (160, 72, 289, 21)
MEMO_CUSTOMER = (528, 24, 281, 481)
BUTTON_ENTER = (24, 376, 153, 89)
# The catalog screen: hard disk, RAM and price range; the articles.
GROUPS_CATALOG = [(32, 32, 177, 129), (32, 168, 177, 121), (32, 296, 177, 137)]
GROUP_ARTICLES = (232, 32, 305, 457)
MEMO_ARTICLE = (560, 40, 257, 289)
# The adverts screen: the cities' groups, the six shops' descriptions (on top
# of one another), the button to the registration.
GROUP_RUSE = (40, 32, 241, 145)
GROUP_VARNA = (40, 192, 241, 121)
GROUP_SOFIA = (40, 328, 241, 121)
MEMOS_ADVERTS = [(320, 40, 233, 409), (328, 40, 241, 409), (336, 40, 233, 409),
                 (344, 40, 233, 409), (352, 40, 233, 409), (360, 40, 233, 409)]
BUTTON_REGISTRATION = (608, 400, 169, 49)
# The account screen.
MEMO_ACCOUNT = (40, 72, 217, 257)
LIST_PURCHASES = (304, 72, 217, 257)
PANEL_BILL = (568, 120, 113, 41)

# Pixels between a list box's rows, whatever the style.
LIST_ROW = 13


def bounds(rects):
    """The smallest rectangle that holds all of `rects`."""
    left = min(r[0] for r in rects)
    top = min(r[1] for r in rects)
    right = max(r[0] + r[2] for r in rects)
    bottom = max(r[1] + r[3] for r in rects)
    return left, top, right - left, bottom - top


def outer_size(frame_extents, menu_bar_height):
    """The size the window's frame should have: the client area, a menu bar
    of `menu_bar_height` and a frame of `frame_extents` (left, right, top,
    bottom), both as the window system gives them."""
    left, right, top, bottom = frame_extents
    return CLIENT_WIDTH + left + right, CLIENT_HEIGHT + menu_bar_height + top + bottom
