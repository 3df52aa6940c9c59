"""The main window as its design states it, for the scripts that check the
real window from outside: where its frame stands on the screen, its outer
size, and the client area under the menu bar that the controls are laid out
in. The frame and menu bar a real window gets are the window system's: read
them from there and give them to outer_size()."""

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


def outer_size(frame_extents, menu_bar_height):
    """The size the window's frame should have: the client area, a menu bar
    of `menu_bar_height` and a frame of `frame_extents` (left, right, top,
    bottom), both as the window system gives them."""
    left, right, top, bottom = frame_extents
    return CLIENT_WIDTH + left + right, CLIENT_HEIGHT + menu_bar_height + top + bottom
