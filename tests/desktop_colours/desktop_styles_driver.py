"""One row of desktop_styles_test.py's table, inside tests/e2e/run_e2e.sh: walks
the running program's four screens through the accessibility bus and reads
each from the screen.

Usage (by desktop_styles_test.py): desktop_styles_driver.py <row> [folder for pictures]
"""

import os
import sys

import pyatspi
from Xlib import display

from atspi_driver import App, SAMPLE_CUSTOMER, check, has_state, run
from design_window import EDIT_FIRST_NAME, EDIT_LAST_NAME, GROUP_ARTICLES, GROUP_RUSE, GROUP_SOFIA, \
    GROUP_VARNA, GROUPS_CATALOG, LIST_PURCHASES, LIST_ROW, MEMO_ACCOUNT, MEMO_ARTICLE, MEMO_CUSTOMER, PANEL_BILL, SCREEN
from desktop_styles_test import ROWS
from focus_reading import FocusWalk
from menu_reading import check_menu_bar
from screen_reading import Window, commonest, contrast, save_png, text_bands
from scroll_reading import read_scrolled
from x11_windows import Screen

# How many items the catalog's groups hold: hard disk, RAM, price range; the
# full article list.
ITEMS_CATALOG = [3, 3, 4]
ITEMS_ARTICLES = 8
# The last item of each group of a screen, in the order of its groups.
LAST_ITEMS_CATALOG = ["120 ГБ", "512 мб", "310-400 лв", "Компютър 8"]
LAST_ITEMS_ADVERTS = ["Vavader", "Сапун & Гъба", "Блясък "]
CLEARANCE = 2  # pixels of the group's ground between its last item and its frame

TYPED = "Йрgjpqy"  # the highest and the lowest a line of both scripts reaches

BOUNDARY = 3.0  # what identifies a control or its state, against its ground
TEXT = 4.5  # text against its ground
SHOWS = 1.1  # a frame that only groups: it shows at all, on every side
EDGE = 4  # pixels into a rectangle where its boundary is looked for
# A pixel that reads as part of a letter (the faint fringe that smoothing
# leaves round a letter does not count).
LETTER = 3.0

# What the row read, for the closing table.
readings = {}


def sides(win, rect):
    """For each side of `rect` (left, top, right, bottom): the strongest
    contrast with the window colour within EDGE pixels of the edge, along
    three lines across it, the weakest of the three; and the ground just
    outside the rectangle."""
    left, top, width, height = rect
    grid = win.grid((left - 3, top - 3, width + 6, height + 6))
    ground = grid[0][(width + 6) // 2]
    result = []
    for side in range(4):
        weakest = None
        for share in (0.3, 0.5, 0.7):
            if side in (0, 2):
                y = 3 + int(height * share)
                xs = range(3, 3 + EDGE) if side == 0 else range(width + 2, width + 2 - EDGE, -1)
                line = [grid[y][x] for x in xs]
            else:
                x = 3 + int(width * share)
                ys = range(3, 3 + EDGE) if side == 1 else range(height + 2, height + 2 - EDGE, -1)
                line = [grid[y][x] for y in ys]
            strongest = max(contrast(p, ground) for p in line)
            weakest = strongest if weakest is None else min(weakest, strongest)
        result.append(weakest)
    outside = [grid[1][3 + width // 2], grid[3 + height // 2][1], grid[height + 4][3 + width // 2],
               grid[3 + height // 2][width + 4]]
    return result, ground, outside


def check_boundary(win, rect, what, wanted=BOUNDARY):
    """The boundary of `rect` stands out by `wanted` on all four sides, and
    the control ends at its rectangle."""
    found, ground, outside = sides(win, rect)
    names = ("left", "top", "right", "bottom")
    check(min(found) >= wanted,
          f"{what}: boundary contrast {', '.join(f'{n} {c:.2f}' for n, c in zip(names, found))} "
          f"against the ground {ground}, below {wanted}")
    check(all(contrast(p, ground) < 1.1 for p in outside),
          f"{what}: not at its design rectangle {rect} (outside it: {outside})")
    if wanted == BOUNDARY:
        readings.setdefault("lowest boundary", []).append(min(found))


def check_current_row(win, app, focus):
    """The purchase list's current row shows while the list has the focus: a
    fill under it, over at most one row, under text that stays at 4.5:1."""
    # Away from the list's edges, where its focus ring runs.
    inner = (LIST_PURCHASES[0] + 4, LIST_PURCHASES[1] + 4, LIST_PURCHASES[2] - 8, LIST_PURCHASES[3] - 8)
    away = win.settled(inner)
    # Tab on to the list.
    stops = focus.stops()
    for _ in range(len(stops)):
        now = app.eventually("a control focused on the account screen", lambda: focus.focused(stops))
        if now[1] == "list":
            break
        focus.tab_on(now, stops, "the account screen")
    near = app.eventually("the purchase list drawn with the focus", lambda: (
        lambda grid: grid if grid != away else None)(win.settled(inner)))
    ground = commonest([p for line in away for p in line])
    filled = [y for y, line in enumerate(near) if commonest(line) != commonest(away[y])]
    check(filled, "the purchase list's current row does not show")
    check(filled == list(range(filled[0], filled[-1] + 1)) and len(filled) <= LIST_ROW,
          f"the purchase list's current row fills the lines {filled}: more than one row of {LIST_ROW}")
    fill = commonest([p for y in filled for p in near[y]])
    # The text's colour: the list's strongest pixel on its ground (a row of
    # thin strokes alone may not reach it anywhere, smoothed as it is).
    colour = max((p for line in away for p in line), key=lambda p: contrast(p, ground))
    text = contrast(colour, fill)
    check(text >= TEXT, f"the current row's text stands {text:.2f}:1 from its fill, under {TEXT}")
    # 3:1 from the ground, or as far as the text allows (a text under 13.5:1
    # on the ground leaves no fill room for both): the text then stands
    # close above 4.5 on it.
    check(contrast(fill, ground) >= BOUNDARY or text < TEXT + 0.3,
          f"the current row's fill stands {contrast(fill, ground):.2f}:1 from the list's ground, "
          f"and its text {text:.2f}:1 on it")
    readings["current row"] = f"{len(filled)} lines, fill {contrast(fill, ground):.2f}:1, text {text:.2f}:1"


def check_text(win, rect, what):
    """Text inside `rect` stands out from the control's ground by 4.5."""
    inner = (rect[0] + EDGE, rect[1] + EDGE, rect[2] - 2 * EDGE, rect[3] - 2 * EDGE)
    pixels = win.pixels(inner)
    ground = commonest(pixels)
    strongest = max(contrast(p, ground) for p in pixels)
    check(strongest >= TEXT, f"{what}: text contrast {strongest:.2f} on {ground}, below {TEXT}")
    readings.setdefault("lowest text", []).append(strongest)
    return ground


def text_rows(win, rect, ground):
    """How many pixel rows the text in `rect` spans, from its highest mark
    to its lowest (a letter's accent stands apart from the letter)."""
    bands = text_bands(win.grid(rect), ground, LETTER)
    return bands[-1][1] - bands[0][0] + 1 if bands else None


def memo_bands(win, rect, ground):
    """The lines of text in the memo at `rect`, each as its first and last
    pixel row: an accent standing one row apart above its letters (two rows
    high at most) belongs to their line."""
    inner = (rect[0] + EDGE, rect[1] + EDGE, rect[2] - 2 * EDGE, rect[3] - 2 * EDGE)
    lines = []
    for top, bottom in text_bands(win.settled(inner), ground, LETTER):
        if lines and lines[-1][1] - lines[-1][0] < 2 and top - lines[-1][1] == 2:
            lines[-1] = (lines[-1][0], bottom)
        else:
            lines.append((top, bottom))
    return lines


def check_circles(win, group, what, count, chosen=None):
    """The group's circle column shows `count` circles, and each stands out by
    3:1 on all four sides; the mark of the item chosen (its place in the column)
    stands out from the circle's fill, just inside its edge, by 3:1."""
    # Left of the items' texts, inside the group's frame and under its title.
    column = (group[0] + 4, group[1] + 20, 60, group[3] - 26)
    grid = win.grid(column)
    ground = commonest([row[0] for row in grid])
    # A frame's line across the column (some styles inset the group's
    # frame) is no circle.
    grid = [[ground] * len(row) if sum(contrast(p, ground) >= 1.05 for p in row) > 0.8 * len(row) else row
            for row in grid]
    # A circle is 8 to 24 pixels high; a line of the group's ground is not one.
    circles = [(t, b) for t, b in text_bands(grid, ground, least=1.05) if 8 <= b - t + 1 <= 24]
    check(len(circles) == count, f"{what}: {len(circles)} choice circles at rows {circles}, not {count}")
    lowest = 21
    for index, (top, bottom) in enumerate(circles):
        rows = grid[top:bottom + 1]
        marked = [x for x in range(len(rows[0])) if any(contrast(r[x], ground) >= 1.05 for r in rows)]
        # The circle: the first run of marked columns (the item's text
        # stands apart to its right).
        left = right = marked[0]
        while right + 1 in marked:
            right += 1
        middle_row = rows[len(rows) // 2]
        middle_column = [r[(left + right) // 2] for r in rows]
        # A smoothed circle's edge may start with a faint pixel.
        edges = [max(contrast(p, ground) for p in middle_row[left:left + 3]),
                 max(contrast(p, ground) for p in middle_column[:3]),
                 max(contrast(p, ground) for p in middle_row[right - 2:right + 1]),
                 max(contrast(p, ground) for p in middle_column[-3:])]
        lowest = min(lowest, min(edges))
        check(min(edges) >= BOUNDARY, f"{what}: a choice circle's edges {edges}, below {BOUNDARY} "
              f"(the circle at rows {top}..{bottom}, columns {left}..{right} of {column})")
        if index == chosen:
            centre = rows[len(rows) // 2][(left + right) // 2]
            fill = [middle_row[left + 2], middle_row[right - 2], middle_column[2], middle_column[-3]]
            weakest = min(contrast(centre, p) for p in fill)
            check(weakest >= BOUNDARY, f"{what}: the chosen mark {centre} on its fill {fill}: {weakest:.2f}")
    readings.setdefault("lowest boundary", []).append(lowest)


def check_one_top_edge(win, group, what):
    """A group box shows one top edge (one line across its top, right of its
    caption), not two."""
    column = (group[0] + group[2] - 12, group[1], 1, 30)
    line = [row[0] for row in win.grid(column)]
    ground = line[-1]
    edges = text_bands([[p] for p in line], ground, least=SHOWS)
    check(len(edges) == 1, f"{what}: top edges at rows {edges} from its top, not one")


def check_focus_frame(win, group, what):
    """Right of the items' texts the article column is plain ground: no focus
    frame reaches beyond the chosen item."""
    strip = (group[0] + group[2] - 80, group[1] + 30, 60, group[3] - 40)
    pixels = win.pixels(strip)
    ground = pixels[0]
    stray = sum(1 for p in pixels if contrast(p, ground) >= 1.1)
    check(stray == 0, f"{what}: {stray} marks right of the items' texts (a focus frame?)")


def frame_bottom(grid, ground):
    """The top row of a group's bottom frame line in `grid` (the group's
    rectangle), and the columns of its side lines: rows and columns of the
    group's lower half that stand apart from its ground along most of their
    length."""
    height, width = len(grid), len(grid[0])
    lower = range(height // 2, height)

    def marked(pixels):
        return sum(contrast(p, ground) >= 1.05 for p in pixels) >= 0.8 * len(pixels)
    sides = {x for x in range(width) if marked([grid[y][x] for y in lower])}
    inner = [x for x in range(width) if x not in sides]
    line = next((y for y in reversed(lower) if marked([grid[y][x] for x in inner])), None)
    if line is None:
        return None, sides
    while line - 1 in lower and marked([grid[line - 1][x] for x in inner]):
        line -= 1
    return line, sides


def check_last_items(win, app, groups, last_items, screen):
    """The last item of each group, its circle, caption and focus ring, keeps
    CLEARANCE pixels of the group's ground above the frame's bottom line, and
    its ring puts no pixel on or below that line."""
    def focus_on(name):
        item = app.find(pyatspi.ROLE_RADIO_BUTTON, name)
        item.queryComponent().grabFocus()
        app.eventually(f"'{name}' focused", lambda: item.getState().contains(pyatspi.STATE_FOCUSED))
        return item

    for index, (group, name) in enumerate(zip(groups, last_items)):
        what = f"the last item '{name}' of the group at {group} ({screen})"
        # The group first without the focus (on another group's last item).
        if app.find(pyatspi.ROLE_RADIO_BUTTON, name).getState().contains(pyatspi.STATE_FOCUSED):
            focus_on(last_items[(index + 1) % len(last_items)])
        away = win.settled(group)
        focus_on(name)
        near = app.eventually(f"the ring of '{name}' drawn", lambda: (
            lambda grid: grid if grid != away else None)(win.settled(group)))
        ground = commonest([p for line in away for p in line])
        line, sides = frame_bottom(away, ground)
        check(line is not None, f"{what}: no bottom frame line found")
        # Clear of the side lines and the frame's rounded corners.
        first = max((x for x in sides if x < len(near[0]) // 2), default=-1) + 5
        last = min((x for x in sides if x >= len(near[0]) // 2), default=len(near[0])) - 5
        lowest = max((y for y in range(line) for x in range(first, last + 1)
                      if contrast(near[y][x], ground) >= 1.05), default=None)
        check(lowest is not None, f"{what}: the item does not show")
        clearance = line - lowest - 1
        below = sum(1 for y in range(line, len(near)) for x in range(len(near[y]))
                    if contrast(near[y][x], away[y][x]) >= 1.05)
        readings.setdefault("clearance", []).append((screen, name, clearance, below))
        check(clearance >= CLEARANCE and below == 0,
              f"{what}: {clearance} pixels of ground above the frame's line at row {line} of the group, "
              f"{below} ring pixels on or below it")


def shoot(win, folder, name):
    if folder:
        save_png(os.path.join(folder, f"{name}.png"), win.grid(SCREEN))


def main():
    row = list(ROWS)[int(sys.argv[1])]
    folder = sys.argv[2] if len(sys.argv) > 2 else None
    picture = row.lower().replace(",", "").replace(" ", "-")
    app = App("magazin")
    x = Screen()
    client = x.wait_client("Form1")
    check(client is not None, "the window Form1")
    win = Window(display.Display(), client)
    # Where the keyboard is: Tab once round each screen as it first comes up
    # (nothing typed or chosen yet; the account with its purchases).
    focus = FocusWalk(app, win)
    focus.round("the adverts screen")
    check_last_items(win, app, [GROUP_RUSE, GROUP_VARNA, GROUP_SOFIA], LAST_ITEMS_ADVERTS, "the adverts screen")

    # The customer data screen, with text that reaches high and low.
    app.press_button("Премини към Регистрация")
    focus.round("the customer screen")
    focus.click_on("the customer screen", "Адрес", "edit box")
    # The menu bar by keyboard, from the edit box just clicked; its last
    # step ("Реклама") shows the adverts screen, so the customer screen is
    # shown again after it.
    address = app.eventually("the focused edit box", lambda: focus.focused(focus.stops()))[0]
    menu_failures = check_menu_bar(app, win, address, row, print)
    if not app.is_showing(pyatspi.ROLE_PUSH_BUTTON, "Въведи данни"):
        app.press_button("Премини към Регистрация")
        app.find(pyatspi.ROLE_PUSH_BUTTON, "Въведи данни")
    # The last name's box, which has not the focus (a focus ring is drawn
    # inside the box by some styles).
    customer = dict(SAMPLE_CUSTOMER, **{"Име": "Йордан", "Фамилия": TYPED})
    app.fill_customer(customer)
    edit_ground = commonest(win.pixels(EDIT_LAST_NAME))
    # Typed text, as it stands in the edit box until the data is entered.
    edit_inner = (EDIT_LAST_NAME[0] + 3, EDIT_LAST_NAME[1] + 3, EDIT_LAST_NAME[2] - 6, EDIT_LAST_NAME[3] - 6)
    shown = app.eventually("the typed text drawn", lambda: text_rows(win, edit_inner, edit_ground))
    shoot(win, folder, f"customer-{picture}")
    for rect, what in ((EDIT_FIRST_NAME, "the first name's edit box"),
                       (EDIT_LAST_NAME, "the last name's edit box")):
        check_boundary(win, rect, what)
    app.press_button("Въведи данни")
    app.text_lines("Данни на потребителя", lambda lines: len(lines) == 10, "the summary")
    app.eventually("the summary drawn", lambda: len(memo_bands(win, MEMO_CUSTOMER, edit_ground)) >= 8)
    check_boundary(win, MEMO_CUSTOMER, "the customer summary")
    memo_ground = check_text(win, MEMO_CUSTOMER, "the customer summary")
    # The summary's fourth written line is "Фамилия: " and the typed text:
    # its lowest and highest letters are the typed ones.
    top, bottom = memo_bands(win, MEMO_CUSTOMER, memo_ground)[3]
    whole = bottom - top + 1
    check(shown == whole, f"'{TYPED}' shows {shown} pixel rows in its edit box, {whole} in the summary")
    readings["typed text rows"] = f"{shown} of {whole}"

    # The catalog: circles, a chosen article, its description.
    app.press_button("Към Каталог")
    focus.round("the catalog")
    app.choose("Компютър 2")
    app.eventually("the description", lambda: app.text(app.find(pyatspi.ROLE_TEXT, "Описание на артикула")))
    shoot(win, folder, f"catalog-{picture}")
    # The focus in the chosen article: its focus frame stays round it.
    chosen = app.find(pyatspi.ROLE_RADIO_BUTTON, "Компютър 2")
    chosen.queryComponent().grabFocus()
    app.eventually("the chosen article focused", lambda: chosen.getState().contains(pyatspi.STATE_FOCUSED))
    check_focus_frame(win, GROUP_ARTICLES, "the article column")
    # The description's lines, measured while it has not the focus (and so
    # no text cursor).
    article_ground = check_text(win, MEMO_ARTICLE, "the article description")
    description = app.text(app.find(pyatspi.ROLE_TEXT, "Описание на артикула")).split("\n")
    written_lines = [line for line in description if line.strip()]
    description_bands = memo_bands(win, MEMO_ARTICLE, article_ground)
    check(len(description_bands) == len(written_lines),
          f"the article description shows {len(description_bands)} lines of text for {len(written_lines)} "
          f"written lines {written_lines}")
    described = dict(zip(written_lines, description_bands))
    # The focus away from the circles, which a focus frame may touch.
    description_box = app.find(pyatspi.ROLE_TEXT, "Описание на артикула")
    description_box.queryComponent().grabFocus()
    app.eventually("the description focused", lambda: description_box.getState().contains(pyatspi.STATE_FOCUSED))
    for group, count in zip(GROUPS_CATALOG + [GROUP_ARTICLES], ITEMS_CATALOG + [ITEMS_ARTICLES]):
        # "Компютър 2" is the second article.
        check_circles(win, group, f"the choice group at {group}", count, 1 if group == GROUP_ARTICLES else None)
        check_one_top_edge(win, group, f"the choice group at {group}")
    check_last_items(win, app, GROUPS_CATALOG + [GROUP_ARTICLES], LAST_ITEMS_CATALOG, "the catalog")
    check_boundary(win, MEMO_ARTICLE, "the article description")
    app.press_button("Добави ")
    app.choose("Компютър 5")
    app.press_button("Добави ")
    # An arrow key within the article column moves the focus (and the
    # choice) to the article above.
    fifth = app.find(pyatspi.ROLE_RADIO_BUTTON, "Компютър 5")
    fifth.queryComponent().grabFocus()
    app.eventually("the fifth article focused", lambda: fifth.getState().contains(pyatspi.STATE_FOCUSED))
    focus.press_key("the catalog", "Up")

    # The account: the purchase list's rows, the summary, the bill box.
    app.press_button("Премини към Сметка")
    purchases = app.find(pyatspi.ROLE_LIST, "Покупки")
    items = app.eventually("the two purchases", lambda: (
        lambda names: names if len(names) > 9 else None)(app.list_items(purchases)))
    app.press_button("Изходна сметка")
    app.eventually("the bill", lambda: any(
        n.name.isdigit() and int(n.name) > 130 for n in app.find_all(pyatspi.ROLE_LABEL)))
    focus.round("the account screen")
    shoot(win, folder, f"account-{picture}")
    for rect, what in ((MEMO_ACCOUNT, "the account's summary"), (LIST_PURCHASES, "the purchase list")):
        check_boundary(win, rect, what)
    check_text(win, MEMO_ACCOUNT, "the account's summary")
    list_ground = check_text(win, LIST_PURCHASES, "the purchase list")
    for rect, what in ((SCREEN, "the account screen"), (PANEL_BILL, "the bill box")):
        check_boundary(win, rect, what, SHOWS)

    inner = (LIST_PURCHASES[0] + 2, LIST_PURCHASES[1] + 2, LIST_PURCHASES[2] - 4, LIST_PURCHASES[3] - 4)
    bands = text_bands(win.settled(inner), list_ground, LETTER)
    written = [(i, name) for i, name in enumerate(items) if name.strip()]
    check(len(bands) == len(written),
          f"the purchase list shows {len(bands)} lines of text for {len(written)} written rows: "
          "not every row stands whole")
    pitch = (bands[-1][0] - bands[0][0]) / max(written[-1][0] - written[0][0], 1)
    # Band tops depend on the letters; over many rows the pitch is exact.
    check(abs(pitch - LIST_ROW) < 0.5, f"the purchase list's rows are {pitch:.1f} pixels apart, not {LIST_ROW}")
    readings["row height"] = round(pitch, 1)
    compared = [name for _, name in written if name in described]
    check(compared, f"no purchase line {[name for _, name in written]} stands in the description {list(described)}")
    for (_, name), band in zip(written, bands):
        if name in described:
            want = described[name][1] - described[name][0]
            check(band[1] - band[0] == want,
                  f"'{name}' shows {band[1] - band[0] + 1} pixel rows in the list, {want + 1} in the description "
                  f"(list {bands}, rows {written}, description {described})")

    check_current_row(win, app, focus)

    # The purchase list and the customer summary scrolled with the focus:
    # four more purchases, and sixty lines in the summary, so that both
    # scroll. Each purchase is seen in the list before the next: presses of
    # one button that come while its click is still shown count as one.
    purchases = app.find(pyatspi.ROLE_LIST, "Покупки")
    for bought in range(4):
        lines = len(app.list_items(purchases))
        app.press_button("Каталог")
        app.press_button("Добави ")
        app.press_button("Премини към Сметка")
        app.eventually(f"purchase {bought + 3} in the list", lambda: len(app.list_items(purchases)) > lines)
    # The list's purchases come from the catalog screen's button; the
    # account screen comes up a moment later.
    app.eventually("the account screen", lambda: has_state(purchases, pyatspi.STATE_SHOWING))
    scrolled, scroll_failures = read_scrolled(focus, LIST_PURCHASES, "list", "Покупки", "the account screen")
    readings["scrolled"] = [("the purchase list", *r) for r in scrolled]
    app.menu("Въведи Данни на Потребител")
    summary = app.find(pyatspi.ROLE_TEXT, "Данни на потребителя")
    app.set_text(summary, "\n".join(f"Ред {i}: Иван Петров" for i in range(1, 61)))
    app.text_lines("Данни на потребителя", lambda lines: len(lines) == 60, "the sixty lines")
    scrolled, failures = read_scrolled(focus, MEMO_CUSTOMER, "memo", "Данни на потребителя", "the customer screen")
    readings["scrolled"] += [("the customer summary", *r) for r in scrolled]
    scroll_failures += failures

    print(f"{row}: row height {readings['row height']} px, typed text rows {readings['typed text rows']}, "
          f"current row {readings['current row']}, "
          f"lowest boundary {min(readings['lowest boundary']):.2f}:1, "
          f"lowest text {min(readings['lowest text']):.2f}:1")
    for screen, name, clearance, below in readings["clearance"]:
        print(f"{row}: the last item '{name}' ({screen}): {clearance} px of ground above the frame's line, "
              f"{below} ring pixels on or below it")
    for box, how, left, extent, cursor in readings["scrolled"]:
        print(f"{row}: {box} scrolled by {how}: {left} pixels differ from it painted afresh"
              + (f", within {extent}" if extent else "") + (" (the text cursor)" if left and cursor else ""))
    for screen, name, kind, changed, needed, outside in focus.readings:
        print(f"{row}: focus on {kind} '{name}' ({screen}): {changed} pixels changed by 3:1 of {needed} "
              f"needed, {outside:.2f}:1 against the outside")
    for kind, (stops, changed, needed, outside) in focus.table().items():
        print(f"{row}: focus on {stops} {kind}(s): fewest {changed} of {needed} pixels, "
              f"weakest {outside:.2f}:1 against the outside")
    short = focus.failures()
    check(not short, f"the focus does not show on {len(short)} of {len(focus.readings)} Tab stops: "
          + "; ".join(f"{kind} '{name}' ({screen}) {changed} of {needed} pixels, {outside:.2f}:1 outside"
                      for screen, name, kind, changed, needed, outside in short))
    most = max((r[3] for r in focus.left_behind), default=0)
    print(f"{row}: once the focus moved on, {len(focus.left_behind)} controls kept at most {most} pixels "
          "changed by 3:1")
    kept = focus.lingering()
    check(focus.left_behind and not kept,
          "more than one control shows the focus: "
          + "; ".join(f"{kind} '{name}' ({screen}) still {changed} pixels changed of a ring's {needed}"
                      for screen, name, kind, changed, needed in kept))
    check(not menu_failures, "the menu bar by keyboard: " + "; ".join(menu_failures))
    check(not scroll_failures, "scrolled with the focus: " + "; ".join(scroll_failures))
    app.menu("Изход", opens_box=True)
    _, _, box = app.box()
    app.answer(box, "Yes")


if __name__ == "__main__":
    run(main)
