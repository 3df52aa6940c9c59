#!/usr/bin/env python3
"""The real program follows the desktop's colour scheme.

For each scheme (a dark one and a high-contrast one) the test writes a qt6ct
configuration and colour scheme into a scratch XDG_CONFIG_HOME, starts the
program on the display given (a private Xvfb, from CTest) with
QT_QPA_PLATFORMTHEME=qt6ct, and reads the screen through the X server
(python3-xlib) as any screen-grab tool does:

  * the adverts screen's ground is the scheme's window colour;
  * the group captions are in its window-text colour, the button caption in
    its button-text colour, and in the window's own font, not the one qt6ct
    gives (a large serif);
  * every choice item's circle stands out from the ground;
  * after a click on a shop, the description is in the text colour on the
    base colour;
  * after a click on "Премини към Регистрация", the customer screen's ground,
    labels, button caption and edit boxes are in the scheme's colours.

The places are the design's (control positions in the window's client area);
where the window stands on the screen is read from the X server.

Usage: xvfb-run -a -s '-screen 0 1280x1024x24' desktop_colours_test.py <magazin executable>
"""

import glob
import os
import subprocess
import sys
import tempfile

from Xlib import display

from screen_reading import Failure, Window, contrast, count, find_window, rgb, text_pixels, \
    wait_until, write_qt6ct_config, WAIT

# Where the window's controls stand, from the design.
from design_window import BUTTON_ENTER, BUTTON_REGISTRATION, EDIT_FIRST_NAME, GROUP_RUSE, \
    GROUP_SOFIA, GROUP_VARNA, LABEL_FIRST_NAME, MEMOS_ADVERTS, bounds  # noqa: E402

ADVERT_MEMOS = bounds(MEMOS_ADVERTS)  # the six overlapping descriptions
EMPTY_ADVERTS_GROUND = (290, 60, 20, 380)  # between the groups and the memos
EMPTY_CUSTOMER_GROUND = (460, 100, 60, 250)  # between the edit boxes and memo1

SCHEMES = {
    # A dark scheme with a distinct colour for each text role.
    "dark": {"Window": "#2b2b2b", "WindowText": "#e8e8e8", "Base": "#1c1c1c",
             "Text": "#c8f0c8", "Button": "#3c3f41", "ButtonText": "#f0dca0",
             "Light": "#505050", "Midlight": "#404040", "Dark": "#1a1a1a", "Mid": "#303030",
             "Shadow": "#000000", "Highlight": "#2f65ca", "HighlightedText": "#ffffff"},
    # High contrast: black everywhere, yellow text, no shade to draw a frame with.
    "high-contrast": {"Window": "#000000", "WindowText": "#ffff00", "Base": "#000000",
                      "Text": "#ffff00", "Button": "#000000", "ButtonText": "#ffff00",
                      "Light": "#000000", "Midlight": "#000000", "Dark": "#000000",
                      "Mid": "#000000", "Shadow": "#000000", "Highlight": "#00ffff",
                      "HighlightedText": "#000000"},
}

# A font of the desktop's, which the window must not take.
DESKTOP_FONT = '"DejaVu Serif,16,-1,5,50,1,0,0,0,0"'


def expect_ground(win, rect, colour, where):
    wait_until(f"{where} in the window colour {colour}",
               lambda: all(p == colour for p in win.pixels(rect)))


def expect_text(win, rect, colour, ground, where, at_least=15):
    """Waits until `rect` shows text in `colour` on `ground`."""
    last = [(0, 0, (0, 0))]

    def shown():
        last[0] = text_pixels(win.pixels(rect), rect[2], colour, ground)
        return last[0][0] >= at_least and last[0][1] >= 5
    try:
        wait_until(f"{where} in {colour}", shown)
    except Failure as e:
        raise Failure(f"{e}: last seen {last[0][0]} pixels on {last[0][1]} rows") from None
    return last[0][2]


def expect_marks(win, rect, ground, where, at_least=20):
    """Waits until `rect` holds marks that plainly stand out from `ground`."""
    wait_until(where, lambda: sum(1 for p in win.pixels(rect) if contrast(p, ground) >= 3) >= at_least)


def check_scheme(exe, name, scheme, xdisplay):
    window_colour = rgb(scheme["Window"])
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        write_qt6ct_config(home, "Fusion", scheme, DESKTOP_FONT)
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        env.update(DISPLAY=xdisplay, QT_QPA_PLATFORM="xcb", QT_QPA_PLATFORMTHEME="qt6ct",
                   XDG_CONFIG_HOME=home, XDG_RUNTIME_DIR=runtime)
        app = subprocess.Popen([exe], env=env)
        d = display.Display(xdisplay)
        try:
            window = wait_until("the window Form1", lambda: find_window(d, "Form1"))
            win = Window(d, window)

            # The adverts screen, as it comes up.
            text, base = rgb(scheme["Text"]), rgb(scheme["Base"])
            window_text = rgb(scheme["WindowText"])
            button, button_text = rgb(scheme["Button"]), rgb(scheme["ButtonText"])
            for group in (GROUP_RUSE, GROUP_VARNA, GROUP_SOFIA):
                caption = (group[0], group[1], group[2], 14)
                expect_text(win, caption, window_text, window_colour, f"the group caption at {group}")
                # The circles: left of the item texts, below the caption.
                circles = (group[0] + 4, group[1] + 18, 20, group[3] - 24)
                expect_marks(win, circles, window_colour, f"the choice circles of the group at {group}")
            inner = (BUTTON_REGISTRATION[0] + 4, BUTTON_REGISTRATION[1] + 4,
                     BUTTON_REGISTRATION[2] - 8, BUTTON_REGISTRATION[3] - 8)
            left, right = expect_text(win, inner, button_text, button,
                                      "the caption of 'Премини към Регистрация'")
            # In the design's 11-pixel font the caption leaves room on both
            # sides; in the desktop's (16-point serif here) it would not.
            if left < 8 or right > inner[2] - 1 - 8:
                raise Failure(f"the caption of 'Премини към Регистрация' spans columns {left}..{right} "
                              f"of {inner[2]}: not the window's own font")
            expect_ground(win, EMPTY_ADVERTS_GROUND, window_colour, "the adverts screen's ground")

            # A shop chosen: its description.
            win.click((GROUP_RUSE[0] + 10, GROUP_RUSE[1] + 30, 60, 20))
            expect_text(win, ADVERT_MEMOS, text, base, "a shop's description", 100)

            # The customer data screen.
            win.click(BUTTON_REGISTRATION)
            expect_text(win, BUTTON_ENTER, button_text, button, "the caption of 'Въведи данни'")
            expect_ground(win, EMPTY_CUSTOMER_GROUND, window_colour, "the customer screen's ground")
            expect_text(win, LABEL_FIRST_NAME, window_text, window_colour, "the label 'Име'", 8)
            wait_until("the edit box in the base colour",
                       lambda: count(win.pixels(EDIT_FIRST_NAME), base) >= EDIT_FIRST_NAME[2] * 10)
            expect_marks(win, EDIT_FIRST_NAME, window_colour, "the edit box's edge")
        finally:
            d.close()
            app.terminate()
            try:
                app.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                app.kill()
                app.wait()
    print(f"{name}: the program follows the scheme")


def main():
    exe = sys.argv[1]
    if not glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so"):
        print("qt6ct is not installed (Debian package qt6ct; scripts/deps.sh test)", file=sys.stderr)
        return 1
    if not os.environ.get("DISPLAY"):
        print("no display: run it under xvfb-run", file=sys.stderr)
        return 1
    failures = 0
    for name, scheme in SCHEMES.items():
        try:
            check_scheme(exe, name, scheme, os.environ["DISPLAY"])
        except Failure as e:
            print(f"{name}: {e}", file=sys.stderr)
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
