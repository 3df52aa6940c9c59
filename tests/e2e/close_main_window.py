"""Waits until the program's main window is on the X display, checks that it
carries its icon, then closes it as a window manager's close button does,
until it is gone. Exits 1 if it never shows, has no icon or never goes."""

import sys
import time

from x11_windows import Screen


def main():
    screen = Screen()
    form = screen.wait_client("Form1")
    if form is None:
        print("FAILED: the main window 'Form1' never showed", file=sys.stderr)
        return 1
    g = form.get_geometry()
    print(f"main window shown: {g.width}x{g.height}")
    problem = screen.icon_problem(form)
    if problem:
        print(f"FAILED: {problem}", file=sys.stderr)
        return 1
    print(f"its icon: {' '.join(f'{w}x{h}' for w, h in sorted(screen.icons(form)))}")
    # A request that comes while the program is still starting may be lost,
    # as a click on a close button may: it is repeated, bounded.
    deadline = time.monotonic() + 30
    requests = 0
    while screen.client("Form1") is not None:
        if time.monotonic() > deadline:
            print(f"FAILED: the main window is still open after {requests} close requests",
                  file=sys.stderr)
            return 1
        screen.close(form)
        requests += 1
        gone = time.monotonic() + 2
        while time.monotonic() < gone and screen.client("Form1") is not None:
            time.sleep(0.05)
    print(f"main window closed after {requests} close request(s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
