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
import time

from Xlib import X, display
from Xlib.ext import xtest

# The window's client area under its menu bar (the design's outer size
# inside a classic frame), and the screens' place in it.
CLIENT_HEIGHT = 538
SCREEN_LEFT, SCREEN_TOP = 8, 8

# Rectangles on a screen (left, top, width, height), from the design table.
GROUP_RUSE = (40, 32, 241, 145)
GROUP_VARNA = (40, 192, 241, 121)
GROUP_SOFIA = (40, 328, 241, 121)
BUTTON_REGISTRATION = (608, 400, 169, 49)
ADVERT_MEMOS = (320, 40, 273, 409)  # the six overlapping descriptions
EMPTY_ADVERTS_GROUND = (290, 60, 20, 380)  # between the groups and the memos
BUTTON_ENTER = (24, 376, 153, 89)
EDIT_FIRST_NAME = (160, 8, 289, 21)
LABEL_FIRST_NAME = (112, 16, 22, 13)
EMPTY_CUSTOMER_GROUND = (460, 100, 60, 250)  # between the edit boxes and memo1

# Colour roles in qt6ct's order (QPalette::ColorRole).
ROLES = ["WindowText", "Button", "Light", "Midlight", "Dark", "Mid", "Text", "BrightText",
         "ButtonText", "Base", "Window", "Shadow", "Highlight", "HighlightedText", "Link",
         "LinkVisited", "AlternateBase", "NoRole", "ToolTipBase", "ToolTipText",
         "PlaceholderText"]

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

WAIT = 60.0  # seconds, for anything the program has to do (a busy sanitizer build)


class Failure(Exception):
    pass


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def luminance(c):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def near(a, b, tolerance=24):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def write_config(home, scheme):
    colours = dict(scheme)
    colours.setdefault("BrightText", "#ffffff")
    for role in ROLES:
        colours.setdefault(role, colours["Window"] if role != "ToolTipText" else colours["WindowText"])
    folder = os.path.join(home, "qt6ct")
    os.makedirs(folder)
    scheme_file = os.path.join(folder, "scheme.conf")
    line = ", ".join("#ff" + colours[r][1:] for r in ROLES)
    with open(scheme_file, "w") as f:
        f.write("[ColorScheme]\n")
        for group in ("active", "inactive", "disabled"):
            f.write(f"{group}_colors={line}\n")
    with open(os.path.join(folder, "qt6ct.conf"), "w") as f:
        f.write("[Appearance]\n")
        f.write(f"color_scheme_path={scheme_file}\n")
        f.write("custom_palette=true\n")
        f.write("style=Fusion\n")
        # A font of the desktop's, which the window must not take.
        f.write("\n[Fonts]\n")
        f.write('general="DejaVu Serif,16,-1,5,50,1,0,0,0,0"\n')


class Window:
    """The program's window as the X server shows it."""

    def __init__(self, d, window):
        self.d = d
        self.root = d.screen().root
        g = window.get_geometry()
        origin = self.root.translate_coords(window, 0, 0)
        # The screens lie in the client area, under the menu bar.
        self.x = origin.x + SCREEN_LEFT
        self.y = origin.y + (g.height - CLIENT_HEIGHT) + SCREEN_TOP

    def pixels(self, rect):
        left, top, width, height = rect
        data = self.root.get_image(self.x + left, self.y + top, width, height,
                                   X.ZPixmap, 0xffffffff).data
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]

    def click(self, rect):
        left, top, width, height = rect
        xtest.fake_input(self.d, X.MotionNotify, x=self.x + left + width // 2,
                         y=self.y + top + height // 2)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()


def find_window(d, title):
    root = d.screen().root
    for w in root.query_tree().children:
        try:
            if w.get_wm_name() == title and w.get_attributes().map_state == X.IsViewable:
                return w
        except Exception:
            pass
    return None


def wait_until(what, condition):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what}")


def count(pixels, colour):
    return sum(1 for p in pixels if near(p, colour))


def text_pixels(pixels, width, text, ground):
    """Pixels of text in the colour `text` on `ground`: how many, on how many
    rows, and their leftmost and rightmost columns. Antialiased glyphs are
    blends of the two colours, so a pixel counts when it lies on the way from
    the ground to the text colour, at least 60 % of the way. A line of text
    covers several rows, a frame's edge one."""
    way = [t - g for t, g in zip(text, ground)]
    length2 = sum(v * v for v in way)
    found = 0
    rows = set()
    columns = set()
    for i, p in enumerate(pixels):
        share = sum((c - g) * v for c, g, v in zip(p, ground, way)) / length2
        off = [c - (g + share * v) for c, g, v in zip(p, ground, way)]
        if 0.6 <= share <= 1.15 and sum(v * v for v in off) <= 20 * 20:
            found += 1
            rows.add(i // width)
            columns.add(i % width)
    return found, len(rows), (min(columns, default=0), max(columns, default=0))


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
        write_config(home, scheme)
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
