"""Waits until the program's main window is on the X display, then closes it
as a window manager's close button does. Exits 1 if it never shows."""

import sys

from x11_windows import Screen


def main():
    screen = Screen()
    form = screen.wait_client("Form1")
    if form is None:
        print("FAILED: the main window 'Form1' never showed", file=sys.stderr)
        return 1
    g = form.get_geometry()
    print(f"main window shown: {g.width}x{g.height}")
    screen.close(form)
    return 0


if __name__ == "__main__":
    sys.exit(main())
