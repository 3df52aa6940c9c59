"""The menu bar by keyboard, read from the screen: F10 and Alt put the
keyboard on the first title, which then changes at least as many pixels,
each by 3:1, as a line two pixels thick round it would take; Right and Left
move that mark, the title left behind looks again as at rest; Esc gives the
focus back to the control that had it; F10, Down, Return runs the first
command of the first menu ("Реклама": the adverts screen comes up).

Every reading is kept (for the closing table) and the failures are reported
together at the end, so that a style that fails one step still shows how it
does on the others."""

import time

import pyatspi
from atspi_driver import has_state
from focus_reading import settled_grab
from screen_reading import contrast

INDICATOR = 3.0
TITLES = ("Начало", "Каталог", "Сметка", "Изход")
FIRST_COMMAND_SHOWS = "Премини към Регистрация"  # a button of the adverts screen


def _extent(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


class MenuBarWalk:
    def __init__(self, app, win):
        self.app = app
        self.win = win
        self.readings = []  # (step, what, value)
        self.failures = []

    def key(self, name):
        self.win.press(name)

    def titles(self):
        """Each title's rectangle on the screen, in the bar's order."""
        bar = self.app.find(pyatspi.ROLE_MENU_BAR, None)
        rects = []
        for child in bar:
            if child is not None and child.name in TITLES:
                rects.append(_extent(child))
        return _extent(bar), rects

    @staticmethod
    def changed(rect, before, after):
        left, top, width, height = rect
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if contrast(before.at(x, y), after.at(x, y)) >= INDICATOR)

    def focused(self, node):
        return has_state(node, pyatspi.STATE_FOCUSED)

    def wait(self, what, probe, timeout=5.0):
        try:
            return self.app.eventually(what, probe, timeout)
        except AssertionError:
            return None

    def marks(self, step, bar, titles, at_rest, marked):
        """After `step`: the title `marked` (an index, None for none) shows
        the mark, every other title looks as at rest."""
        time.sleep(0.2)
        now = settled_grab(self.win.root, bar)
        for index, rect in enumerate(titles):
            ring = 4 * (rect[2] + rect[3]) - 16
            changed = self.changed(rect, at_rest, now)
            self.readings.append((step, TITLES[index], f"{changed} of {ring}"))
            if index == marked and changed < ring:
                self.failures.append(f"{step}: the title '{TITLES[index]}' changes {changed} pixels "
                                     f"by 3:1, a ring round it {ring}")
            if index != marked and changed > ring // 10:
                self.failures.append(f"{step}: the title '{TITLES[index]}', not the keyboard's, "
                                     f"changes {changed} pixels by 3:1")

    def leave(self, step, control):
        self.key("Escape")
        back = self.wait(f"the focus back on '{control.name}' after {step}, Esc",
                         lambda: self.focused(control))
        self.readings.append((f"{step}, Esc", "focus back", bool(back)))
        if not back:
            self.failures.append(f"{step}, Esc: the focus is not back on '{control.name}'")
            self.key("Escape")

    def walk(self, control):
        """The whole walk, from `control` (which has the focus) on the
        customer data screen."""
        bar, titles = self.titles()
        if len(titles) != len(TITLES):
            self.failures.append(f"the menu bar shows {len(titles)} titles, not {len(TITLES)}")
            return
        at_rest = settled_grab(self.win.root, bar)

        for opener in ("F10", "Alt_L"):
            step = "F10" if opener == "F10" else "Alt"
            self.key(opener)
            on_bar = self.wait(f"the keyboard on the menu bar after {step}",
                               lambda: not self.focused(control))
            self.readings.append((step, "keyboard on the bar", bool(on_bar)))
            if not on_bar:
                self.failures.append(f"{step}: the focus stays on '{control.name}'")
            self.marks(step, bar, titles, at_rest, 0)
            if opener == "F10":
                self.key("Right")
                self.marks("F10, Right", bar, titles, at_rest, 1)
                self.key("Left")
                self.marks("F10, Right, Left", bar, titles, at_rest, 0)
            self.leave(step, control)
            self.marks(f"{step}, Esc", bar, titles, at_rest, None)

        # The first command of the first menu, from the keyboard alone.
        self.key("F10")
        self.wait("the keyboard on the menu bar", lambda: not self.focused(control))
        self.key("Down")
        opened = self.wait("the first menu open", lambda: self.app.find_all(
            pyatspi.ROLE_MENU_ITEM, "Реклама"))
        self.readings.append(("F10, Down", "menu open", bool(opened)))
        self.key("Return")
        shown = self.wait("the adverts screen", lambda: self.app.is_showing(
            pyatspi.ROLE_PUSH_BUTTON, FIRST_COMMAND_SHOWS))
        self.readings.append(("F10, Down, Return", "adverts shown", bool(shown)))
        if not shown:
            self.failures.append("F10, Down, Return: the adverts screen does not come up")
            for _ in range(3):
                self.key("Escape")


def check_menu_bar(app, win, control, row, report):
    """Runs the walk from `control` and returns the failures; each reading is
    printed with the row's name."""
    walk = MenuBarWalk(app, win)
    walk.walk(control)
    for step, what, value in walk.readings:
        report(f"{row}: menu bar, {step}: {what} {value}")
    return walk.failures
