"""A focused memo or list scrolled, read from the screen: by the wheel (down
and up), the arrow keys and Page Down, its focus ring stays at its edge and no copy of it
is left across the text.

A scroll moves what the box showed and paints only what comes into view, so
a ring drawn with the text moves along with it. The box is read as the
scroll left it, and again once the focus has gone to another control and
come back, which paints the whole box afresh: the two must agree, but for
the memo's text cursor (a column of one to three pixels, one line high,
away from the box's sides, which blinks).
"""

import time

from Xlib import X
from Xlib.ext import xtest

CURSOR = 3  # the widest a text cursor is drawn, in pixels
LINE = 24  # taller than a text cursor, which is one line of the memo's font high
EDGE = 4  # pixels in from a box's sides that its frame and focus ring take
STEP = 0.05  # seconds between two wheel steps or key presses, as a hand gives them


def wheel(win, rect, steps, button):
    """`steps` notches of the wheel (`button` 4: up, 5: down) over the
    middle of `rect`; then the pointer leaves the window, so that no hover
    look stays in the reading."""
    left, top, width, height = rect
    xtest.fake_input(win.d, X.MotionNotify, x=win.x + left + width // 2, y=win.y + top + height // 2)
    for _ in range(steps):
        xtest.fake_input(win.d, X.ButtonPress, button)
        xtest.fake_input(win.d, X.ButtonRelease, button)
        win.d.sync()
        time.sleep(STEP)
    xtest.fake_input(win.d, X.MotionNotify, x=0, y=0)
    win.d.sync()


def keys(win, key, count, modifier=None):
    """`count` presses of `key`, `modifier` held for each, as a hand gives them."""
    for _ in range(count):
        win.press(key, modifier)
        time.sleep(STEP)


# The keys that take a box of each kind to its first line and to its last.
ENDS = {"memo": {"top": ("Home", "Control_L"), "bottom": ("End", "Control_L")},
        "list": {"top": ("Home", None), "bottom": ("End", None)}}

# How a box is scrolled: a name, the end it starts from, and the step given
# the window and the box's rectangle. Each scrolls a box of sixty lines
# that shows about twenty to forty of them.
SCROLLS = [
    ("the wheel", "top", lambda win, rect: wheel(win, rect, 3, 5)),
    ("the wheel, up", "bottom", lambda win, rect: wheel(win, rect, 3, 4)),
    ("the arrow keys", "top", lambda win, rect: keys(win, "Down", 45)),
    ("Page Down", "top", lambda win, rect: keys(win, "Next", 2)),
]


def differing(a, b):
    """The pixels where two readings of a rectangle differ, as (x, y)."""
    return [(x, y) for y, (ra, rb) in enumerate(zip(a, b)) for x, (pa, pb) in enumerate(zip(ra, rb)) if pa != pb]


def cursor_only(kind, places, width):
    """Whether the differing pixels `places` of a box of `kind`, `width`
    pixels wide, are none, or no more than a memo's text cursor: a column of
    at most CURSOR pixels, one line high, clear of the frame and the focus
    ring at the box's sides (a list shows no cursor)."""
    if not places:
        return True
    xs, ys = [x for x, _ in places], [y for _, y in places]
    return (kind == "memo" and max(xs) - min(xs) < CURSOR and max(ys) - min(ys) < LINE
            and min(xs) >= EDGE and max(xs) < width - EDGE)


def scrolled_from(walk, rect, kind, before, what):
    """The box at `rect` once it shows more than `before` did (a scroll's
    events are handled a moment after they are given) and has settled."""
    return walk.app.eventually(what, lambda: (
        lambda now: now if not cursor_only(kind, differing(before, now), rect[2]) else None)(
            walk.win.settled(rect)))


def settled_like(win, rect, kind, like, timeout=3.0):
    """The box at `rect` read until it agrees with `like` but for a text
    cursor (the box repaints itself a moment after it takes the focus), for
    `timeout` seconds at most; the last reading. A copy of the ring in
    `like` stays, however long this waits."""
    end = time.monotonic() + timeout
    while True:
        now = win.settled(rect)
        if cursor_only(kind, differing(like, now), rect[2]) or time.monotonic() > end:
            return now
        time.sleep(0.1)


def focus_on(walk, kind, name, screen):
    """Tabs round `screen` (with the FocusWalk `walk`) until the box of
    `kind` named `name` has the focus; returns its stop."""
    stops = walk.stops()
    for _ in range(len(stops) + 1):
        now = walk.app.eventually(f"a control focused on {screen}", lambda: walk.focused(stops))
        if now[1] == kind and now[0].name == name:
            return now
        walk.tab_on(now, stops, screen)
    raise AssertionError(f"Tab never reached the {kind} '{name}' on {screen}")


def away_and_back(walk, stop, screen):
    """Tab to the next control, and Shift+Tab back to `stop`."""
    stops = walk.stops()
    walk.tab_on(stop, stops, screen)
    keys(walk.win, "Tab", 1, "Shift_L")
    walk.app.eventually(f"the focus back on '{stop[0].name}'", lambda: (
        lambda f: f is not None and f[0].name == stop[0].name)(walk.focused(stops)))


def read_scrolled(walk, rect, kind, name, screen):
    """Scrolls the box of `kind` named `name` at `rect` (with the focus) by
    each way in SCROLLS, and after each compares what the scroll left with the
    box painted afresh (the focus to the next control and back). Returns
    what each way read, (way, differing pixels, their extent, whether that is
    no more than a text cursor), and a line for each way that left more."""
    win = walk.win
    what = f"the {kind} '{name}'"
    readings, failures = [], []
    for how, start, scroll in SCROLLS:
        stop = focus_on(walk, kind, name, screen)
        key, modifier = ENDS[kind][start]
        keys(win, key, 1, modifier)
        before = win.settled(rect)
        scroll(win, rect)
        scrolled = scrolled_from(walk, rect, kind, before, f"{what} scrolled by {how}")
        away_and_back(walk, stop, screen)
        afresh = settled_like(win, rect, kind, scrolled)
        left = differing(scrolled, afresh)
        extent = None
        if left:
            xs, ys = [x for x, _ in left], [y for _, y in left]
            extent = (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
        excused = cursor_only(kind, left, rect[2])
        readings.append((how, len(left), extent, excused))
        if not excused:
            failures.append(f"{what}, scrolled by {how}: {len(left)} pixels differ from the box painted afresh, "
                            f"within (x, y, width, height) {extent} of it (a copy of the focus ring left across "
                            "the text, or an edge of it missing)")
    return readings, failures
