"""Reading the real program's window from the screen, as any screen-grab
tool does (python3-xlib): colours, contrast as the accessibility guidelines
count it, text found by its colour, and the desktop's settings written as a
user's qt6ct configuration."""

import os
import struct
import sys
import time
import zlib

from Xlib import X, XK
from Xlib.ext import xtest

# The window's figures as the design states them, kept beside the end-to-end
# scripts.
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from design_window import CLIENT_HEIGHT, SCREEN_LEFT, SCREEN_TOP  # noqa: E402

# Colour roles in qt6ct's order (QPalette::ColorRole).
ROLES = ["WindowText", "Button", "Light", "Midlight", "Dark", "Mid", "Text", "BrightText",
         "ButtonText", "Base", "Window", "Shadow", "Highlight", "HighlightedText", "Link",
         "LinkVisited", "AlternateBase", "NoRole", "ToolTipBase", "ToolTipText",
         "PlaceholderText"]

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


def write_qt6ct_config(home, style, scheme=None, font=None):
    """A user's qt6ct settings under `home` (an XDG_CONFIG_HOME): the widget
    style, a colour scheme (role name -> '#rrggbb'; the style's own palette
    when None) and a general font (qt6ct's notation)."""
    folder = os.path.join(home, "qt6ct")
    os.makedirs(folder)
    lines = ["[Appearance]", f"style={style}"]
    if scheme:
        colours = dict(scheme)
        colours.setdefault("BrightText", "#ffffff")
        for role in ROLES:
            colours.setdefault(role, colours["Window"] if role != "ToolTipText" else colours["WindowText"])
        scheme_file = os.path.join(folder, "scheme.conf")
        line = ", ".join("#ff" + colours[r][1:] for r in ROLES)
        with open(scheme_file, "w") as f:
            f.write("[ColorScheme]\n")
            for group in ("active", "inactive", "disabled"):
                f.write(f"{group}_colors={line}\n")
        lines += [f"color_scheme_path={scheme_file}", "custom_palette=true"]
    else:
        lines.append("custom_palette=false")
    if font:
        lines += ["", "[Fonts]", f"general={font}"]
    with open(os.path.join(folder, "qt6ct.conf"), "w") as f:
        f.write("\n".join(lines) + "\n")


class Window:
    """The program's window as the X server shows it; places are on a screen
    (the design's coordinates inside one of the four screens)."""

    def __init__(self, d, window):
        self.d = d
        self.root = d.screen().root
        g = window.get_geometry()
        origin = self.root.translate_coords(window, 0, 0)
        # The screens lie in the client area, under the menu bar: what of the
        # window's height is not client area is the menu bar.
        self.x = origin.x + SCREEN_LEFT
        self.y = origin.y + (g.height - CLIENT_HEIGHT) + SCREEN_TOP

    def pixels(self, rect):
        left, top, width, height = rect
        data = self.root.get_image(self.x + left, self.y + top, width, height,
                                   X.ZPixmap, 0xffffffff).data
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]

    def grid(self, rect):
        """The pixels of `rect` as rows."""
        flat = self.pixels(rect)
        return [flat[i:i + rect[2]] for i in range(0, len(flat), rect[2])]

    def settled(self, rect):
        """The pixels of `rect` as rows, once two grabs in a row agree: the
        window paints a change a moment after it is made."""
        last = [None]

        def same():
            grid = self.grid(rect)
            agreed, last[0] = grid == last[0], grid
            return agreed
        wait_until(f"the window to stop changing at {rect}", same)
        return last[0]

    def press(self, key, modifier=None):
        """One press of `key` (an X keysym's name), with `modifier` held if
        given."""
        code = self.d.keysym_to_keycode(XK.string_to_keysym(key))
        held = self.d.keysym_to_keycode(XK.string_to_keysym(modifier)) if modifier else None
        if held:
            xtest.fake_input(self.d, X.KeyPress, held)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        if held:
            xtest.fake_input(self.d, X.KeyRelease, held)
        self.d.sync()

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


def text_bands(grid, ground, least=1.5):
    """The lines of text in `grid` (rows of pixels) on `ground`: (first row,
    last row) of each run of rows holding a pixel that stands out from the
    ground by `least`."""
    bands = []
    start = None
    for y, row in enumerate(grid):
        inked = any(contrast(p, ground) >= least for p in row)
        if inked and start is None:
            start = y
        elif not inked and start is not None:
            bands.append((start, y - 1))
            start = None
    if start is not None:
        bands.append((start, len(grid) - 1))
    return bands


def commonest(pixels):
    seen = {}
    for p in pixels:
        seen[p] = seen.get(p, 0) + 1
    return max(seen, key=seen.get)


def save_png(path, grid):
    """Writes rows of (r, g, b) pixels as a PNG file."""
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in grid)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", len(grid[0]), len(grid), 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))
