"""The typical run under a real X11 window manager, with what the manager
makes of the windows checked from outside, as the X server sees them: the
main window's frame at its designed place and size, its icon, and each box a dialog
that asks for nothing but a move and a close, centred on the screen."""

import pyatspi

from atspi_driver import App, check, run
from design_window import DESIGN_LEFT, DESIGN_TOP, outer_size
import typical_run
from x11_windows import Screen

# The Motif window manager hints (the functions a window asks for).
MWM_HINTS_FUNCTIONS = 1
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1, 8, 16, 32


def main():
    screen = Screen()
    app = App("magazin")
    app.find(pyatspi.ROLE_FRAME, "Form1")

    form = app.eventually("the main window framed by the window manager", lambda: (
        lambda c: c if c and screen.prop(c, "_NET_FRAME_EXTENTS") else None)(screen.client("Form1")))
    (x, y, w, h), (left, right, top, bottom) = screen.frame(form)
    print(f"main window frame: {w}x{h} at {x},{y}, extents {left},{right},{top},{bottom}")
    # The icon the manager shows in the frame and its task list.
    problem = screen.icon_problem(form)
    check(problem is None, problem)
    check((x, y) == (DESIGN_LEFT, DESIGN_TOP), f"the frame is at {x},{y}")
    # The outer size is the designed client area, the menu bar and the
    # manager's own border: nothing more, nothing less.
    menu_bar = app.find_all(pyatspi.ROLE_MENU_BAR)[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    expected = outer_size((left, right, top, bottom), menu_bar.height)
    check((w, h) == expected, f"the frame is {w}x{h}, not {expected[0]}x{expected[1]} "
          f"(a menu bar of {menu_bar.height} and the manager's border)")

    root = screen.root.get_geometry()

    def check_box(caption):
        box = app.eventually("the box framed by the window manager", lambda: (
            lambda c: c if c and screen.prop(c, "_NET_FRAME_EXTENTS") else None)(screen.client(caption)))
        types = screen.names(box, "_NET_WM_WINDOW_TYPE")
        check(types[:1] == ["_NET_WM_WINDOW_TYPE_DIALOG"], f"the box's window types are {types}")
        allowed = screen.names(box, "_NET_WM_ALLOWED_ACTIONS")
        for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                       "_NET_WM_ACTION_RESIZE"):
            check(action not in allowed, f"the manager allows the box {action}")
        check("_NET_WM_ACTION_CLOSE" in allowed, f"the box cannot be closed: {allowed}")
        # What the box asks for: to be moved and closed, nothing else (openbox
        # keeps a minimise button on every dialog whatever a program asks).
        hints = screen.prop(box, "_MOTIF_WM_HINTS")
        functions = hints[1] if hints and hints[0] & MWM_HINTS_FUNCTIONS else MWM_FUNC_ALL
        check(functions & MWM_FUNC_CLOSE and not functions & (MWM_FUNC_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
              f"the box asks the manager for the functions {functions:#x}")
        (bx, by, bw, bh), (bl, br, bt, bb) = screen.frame(box)
        dx = bx + bw / 2 - root.width / 2
        dy = by + bh / 2 - root.height / 2
        print(f"box frame: {bw}x{bh} at {bx},{by}, {dx:+.1f},{dy:+.1f} from the screen's centre")
        check(abs(dx) <= max(bl, br, 1) and abs(dy) <= max(bt, bb, 1),
              f"the box is {dx:+.1f},{dy:+.1f} off the screen's centre")

    typical_run.main(check_box)


if __name__ == "__main__":
    run(main)
