"""Where the keyboard is, read from the screen: Tab walks a screen's controls,
and each control is read before it takes the focus and after (the first,
which has the focus as the screen comes up, also against its look once Tab
has moved on).

The focus indicator must change at least as many pixels, each by 3:1, as a
line two pixels thick round the control would take (for a choice item: round
its circle and caption together), and stand out 3:1 from the pixels just
outside it. Pixels are counted near the control's edge (3 pixels into it and
3 out of it; for a choice item, within 4 pixels round its circle and
caption), which leaves the text cursor out of the count.
"""

import time

import pyatspi
from Xlib import X
from Xlib.ext import xtest

from atspi_driver import has_state
from design_window import CLIENT_HEIGHT, CLIENT_WIDTH, SCREEN_LEFT, SCREEN_TOP
from screen_reading import contrast, commonest

INDICATOR = 3.0  # a focus indicator against the look without it
BAND = 3  # pixels into a control's edge and out of it where the indicator is looked for
AROUND_ITEM = 6  # pixels round a choice item's circle and caption

KINDS = {pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_RADIO_BUTTON: "choice item",
         pyatspi.ROLE_LIST: "list", pyatspi.ROLE_TEXT: "edit box", pyatspi.ROLE_ENTRY: "edit box"}


class Grab:
    """One read of a rectangle of the screen (root coordinates)."""

    def __init__(self, root, rect):
        self.left, self.top, self.width, self.height = rect
        self.data = root.get_image(self.left, self.top, self.width, self.height,
                                   X.ZPixmap, 0xffffffff).data

    def at(self, x, y):
        i = ((y - self.top) * self.width + (x - self.left)) * 4
        return (self.data[i + 2], self.data[i + 1], self.data[i])


def settled_grab(root, rect):
    """A read of `rect` once two reads in a row agree (the last read after
    ten seconds of change)."""
    last = None
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        grab = Grab(root, rect)
        if last is not None and grab.data == last.data:
            return grab
        last = grab
        time.sleep(0.08)
    return last


class FocusWalk:
    """Tab rounds on the screens of the window `win` (screen_reading.Window)."""

    def __init__(self, app, win):
        self.app = app
        self.win = win
        self.d = win.d
        self.readings = []  # (screen, control, kind, changed, needed, outside)
        # (screen, control, kind, pixels still changed by 3:1 once the focus
        # has left it, what a ring would take)
        self.left_behind = []

    def stops(self):
        """The controls of the screen shown that take the focus, with their
        rectangles on the screen."""
        found = []
        for role, kind in KINDS.items():
            for node in self.app.find_all(role):
                if not has_state(node, pyatspi.STATE_FOCUSABLE):
                    continue
                named = kind
                if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
                    named = "memo" if has_state(node, pyatspi.STATE_MULTI_LINE) else "edit box"
                e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if e.width <= 0 or e.height <= 0:
                    continue  # on a screen not shown
                found.append((node, named, (e.x, e.y, e.width, e.height)))
        return found

    def focused(self, stops):
        """The stop that has the focus, read afresh from the bus (an object
        read before may keep the states it had then)."""
        rows = False
        for node in self.app.find_all():
            try:
                role = node.getRole()
            except Exception:
                continue
            if role not in KINDS and role != pyatspi.ROLE_LIST_ITEM:
                continue
            if not has_state(node, pyatspi.STATE_FOCUSED):
                continue
            # A list's current row holds the focus for the list, but keeps
            # saying so when the list has lost it: a control comes first.
            if role == pyatspi.ROLE_LIST_ITEM:
                rows = True
                continue
            found = self.stop_of(node, role, stops)
            if found is None:
                # A control not yet on the screen when the stops were read
                # (the screen had only just come up).
                stops[:] = self.stops()
                found = self.stop_of(node, role, stops)
            return found
        lists = [stop for stop in stops if stop[1] == "list"]
        return lists[0] if rows and len(lists) == 1 else None

    @staticmethod
    def stop_of(node, role, stops):
        return next((stop for stop in stops if stop[0].name == node.name and stop[0].getRole() == role), None)

    def settled_grab(self):
        """The window's client area once two reads in a row agree."""
        area = (self.win.x - SCREEN_LEFT, self.win.y - SCREEN_TOP, CLIENT_WIDTH, CLIENT_HEIGHT)
        return settled_grab(self.win.root, area)

    def press_tab(self):
        self.win.press("Tab")

    def round(self, screen):
        """Tab once round the screen shown, reading each control as it takes
        the focus."""
        stops = self.stops()
        current = self.app.eventually(f"a control focused on {screen}", lambda: self.focused(stops))
        first = current
        before = self.settled_grab()
        start = before
        at_rest = {}  # a control's name: the screen before it took the focus
        for _ in range(60):  # more than any screen holds
            now = self.tab_on(current, stops, screen)
            time.sleep(0.15)
            after = self.settled_grab()
            self.measure(screen, now, before, after)
            if current is first and before is start:
                # The control the focus went to as the screen came up,
                # against its look once Tab has moved the focus on.
                self.measure(f"{screen}, as it came up", first, after, start)
            at_rest.setdefault(now[0].name, before)
            if current[0].name in at_rest:
                self.measure_left(screen, current, at_rest[current[0].name], after)
            before, current = after, now
            if now[0].name == first[0].name:
                break

    def move_by(self, screen, how, act):
        """Moves the focus by `act` (an arrow key, a click) and reads the
        control it goes to, as on a Tab."""
        stops = self.stops()
        current = self.app.eventually(f"a control focused on {screen}", lambda: self.focused(stops))
        before = self.settled_grab()
        act()

        def moved():
            f = self.focused(stops)
            return f if f is not None and f[0].name != current[0].name else None
        now = self.app.eventually(f"the focus moved on from '{current[0].name}' by {how}", moved)
        time.sleep(0.15)
        self.measure(f"{screen}, by {how}", now, before, self.settled_grab())

    def press_key(self, screen, key):
        self.move_by(screen, f"the key {key}", lambda: self.win.press(key))

    def click_on(self, screen, name, kind):
        """Clicks the middle of a control, then moves the pointer off the
        window, so that no hover look stays in the reading."""
        stop = next(stop for stop in self.stops() if stop[0].name == name and stop[1] == kind)
        left, top, width, height = stop[2]

        def click():
            xtest.fake_input(self.d, X.MotionNotify, x=left + width // 2, y=top + height // 2)
            xtest.fake_input(self.d, X.ButtonPress, 1)
            xtest.fake_input(self.d, X.ButtonRelease, 1)
            xtest.fake_input(self.d, X.MotionNotify, x=0, y=0)
            self.d.sync()
        self.move_by(screen, "a click", click)

    def tab_on(self, current, stops, screen):
        """Presses Tab and returns the control that takes the focus."""
        def moved():
            f = self.focused(stops)
            return f if f is not None and f[0].name != current[0].name else None
        self.press_tab()
        try:
            return self.app.eventually(f"the focus moved on from '{current[0].name}' on {screen}", moved)
        except AssertionError as e:
            where = [f"{n.getRoleName()} '{n.name}'" for n in self.app.find_all()
                     if has_state(n, pyatspi.STATE_FOCUSED)]
            raise AssertionError(f"{e} (the focus is on {where or 'nothing the bus shows'})") from None

    def where(self, stop, unfocused):
        """Where a control's indicator is looked for: the pixels a 2-pixel line
        round it takes, the zone round its edge and the part of the zone
        left out (None for a choice item). `unfocused` is a read of the
        screen without its focus."""
        _, kind, (left, top, width, height) = stop
        if kind == "choice item":
            left, top, width, height = self.item_extent(unfocused, (left, top, width, height))
            needed = 4 * (width + height) + 16  # a 2-pixel line round it
            zone = (left - AROUND_ITEM, top - AROUND_ITEM, width + 2 * AROUND_ITEM, height + 2 * AROUND_ITEM)
            # The circle and caption themselves are left out: a choice the
            # focus changes (an arrow key) is no part of the indicator.
            return needed, zone, (left, top, width, height)
        needed = 4 * (width + height) - 16  # a 2-pixel line along its edge
        zone = (left - BAND, top - BAND, width + 2 * BAND, height + 2 * BAND)
        inner = (left + BAND, top + BAND, width - 2 * BAND, height - 2 * BAND)
        return needed, zone, inner

    @staticmethod
    def changed_pixels(zone, inner, before, after):
        """The pixels of `zone` (outside `inner`) that differ by 3:1 between
        two reads."""
        changed = set()
        zl, zt, zw, zh = zone
        for y in range(zt, zt + zh):
            for x in range(zl, zl + zw):
                if inner and inner[0] <= x < inner[0] + inner[2] and inner[1] <= y < inner[1] + inner[3]:
                    continue
                if contrast(before.at(x, y), after.at(x, y)) >= INDICATOR:
                    changed.add((x, y))
        return changed

    def measure(self, screen, stop, before, after):
        node, kind, _ = stop
        needed, zone, inner = self.where(stop, before)
        changed = self.changed_pixels(zone, inner, before, after)
        outside = self.outside_contrast(after, zone, changed)
        self.readings.append((screen, node.name, kind, len(changed), needed, outside))

    def measure_left(self, screen, stop, at_rest, after):
        """The control the focus has just left, against its look before it
        took the focus."""
        node, kind, _ = stop
        needed, zone, inner = self.where(stop, at_rest)
        changed = self.changed_pixels(zone, inner, at_rest, after)
        self.left_behind.append((screen, node.name, kind, len(changed), needed))

    @staticmethod
    def item_extent(grab, rect):
        """The rectangle of a choice item's circle and caption inside its
        designed rectangle: what stands out from the ground."""
        left, top, width, height = rect
        pixels = [grab.at(x, y) for y in range(top, top + height) for x in range(left, left + width)]
        ground = commonest(pixels)
        xs, ys = [], []
        for y in range(top, top + height):
            marked = [x for x in range(left, left + width) if contrast(grab.at(x, y), ground) >= 1.5]
            # A line across the whole rectangle is the group's frame (a
            # designed rectangle may reach over it), not the item.
            if len(marked) > 0.8 * width:
                continue
            xs += marked
            ys += [y] * len(marked)
        if not xs:
            return rect
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    @staticmethod
    def outside_contrast(after, zone, changed):
        """How the indicator stands out from the pixels just outside it: along
        each side's middle line, from outside inwards, the first changed
        pixel against the one before it; the weakest side (1 where a side
        has no changed pixel)."""
        if not changed:
            return 1.0
        zl, zt, zw, zh = zone
        mid_x, mid_y = zl + zw // 2, zt + zh // 2
        lines = [[(x, mid_y) for x in range(zl, zl + zw)], [(mid_x, y) for y in range(zt, zt + zh)],
                 [(x, mid_y) for x in range(zl + zw - 1, zl - 1, -1)],
                 [(mid_x, y) for y in range(zt + zh - 1, zt - 1, -1)]]
        weakest = 21.0
        for line in lines:
            hit = next((i for i, p in enumerate(line) if p in changed), None)
            if hit is None or hit == 0:
                return 1.0
            weakest = min(weakest, contrast(after.at(*line[hit]), after.at(*line[hit - 1])))
        return weakest

    def failures(self):
        return [r for r in self.readings if r[3] < r[4] or r[5] < INDICATOR]

    def lingering(self):
        """The controls that kept a part of their indicator once the focus had
        left them: more than a tenth of what a ring takes still changed."""
        return [r for r in self.left_behind if r[3] > r[4] // 10]

    def table(self):
        """The readings by kind of control: the fewest pixels changed against
        what was needed, and the weakest contrast with the outside."""
        kinds = {}
        for screen, name, kind, changed, needed, outside in self.readings:
            k = kinds.setdefault(kind, [0, 10 ** 9, 0, 21.0])
            k[0] += 1
            if changed - needed < k[1] - k[2] or k[0] == 1:
                k[1], k[2] = changed, needed
            k[3] = min(k[3], outside)
        return kinds
