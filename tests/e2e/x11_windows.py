"""The X server's view of the program's windows, read from outside as a
window manager or a test sees them (python3-xlib)."""

import time

from Xlib import X, display, error
from Xlib.protocol import event


class Screen:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.atom = self.d.intern_atom

    def prop(self, window, name):
        p = window.get_full_property(self.atom(name), X.AnyPropertyType)
        return list(p.value) if p else []

    def client(self, title):
        """The mapped client window with this title (None if there is none):
        a window of a program, framed by a window manager or not."""
        for w in self._windows(self.root):
            try:
                if (w.get_wm_name() == title and w.get_wm_class() is not None
                        and w.get_attributes().map_state == X.IsViewable):
                    return w
            except error.BadWindow:
                pass  # gone while we looked
        return None

    def _windows(self, parent):
        try:
            children = parent.query_tree().children
        except error.BadWindow:
            return
        for w in children:
            yield w
            yield from self._windows(w)

    def frame(self, client):
        """The manager's frame around `client`: (x, y, width, height) on the
        screen, and the frame's extents (left, right, top, bottom)."""
        w = client
        while True:
            parent = w.query_tree().parent
            if parent == self.root:
                break
            w = parent
        g = w.get_geometry()
        extents = self.prop(client, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        border = 2 * g.border_width
        return (g.x, g.y, g.width + border, g.height + border), extents

    def icons(self, window):
        """The images of the window's _NET_WM_ICON, as {(width, height): ARGB
        pixels}: what a window manager or task switcher shows for it."""
        data = self.prop(window, "_NET_WM_ICON")
        images = {}
        while len(data) >= 2:
            w, h = data[0], data[1]
            images[(w, h)] = data[2:2 + w * h]
            data = data[2 + w * h:]
        return images

    def icon_problem(self, window, timeout=30.0):
        """What is wrong with the window's icon (None if nothing): it must
        come, soon after the window, in the sizes window managers show, 16,
        32 and 48 pixels square, each a picture (neither empty nor of one
        colour)."""
        deadline = time.monotonic() + timeout
        while not (images := self.icons(window)) and time.monotonic() < deadline:
            time.sleep(0.05)
        if not images:
            return f"the window has no _NET_WM_ICON after {timeout:.0f} s"
        for size in ((16, 16), (32, 32), (48, 48)):
            pixels = images.get(size)
            if pixels is None:
                return f"_NET_WM_ICON has no {size[0]}x{size[1]} image, only {sorted(images)}"
            if not any(p >> 24 for p in pixels) or len(set(pixels)) < 3:
                return f"the {size[0]}x{size[1]} image of _NET_WM_ICON is blank"
        return None

    def names(self, window, name):
        return [self.d.get_atom_name(a) for a in self.prop(window, name)]

    def close(self, window):
        """Asks `window` to close, as a window manager's close button does."""
        protocols = self.atom("WM_PROTOCOLS")
        message = event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message)
        self.d.flush()

    def wait_client(self, title, timeout=30.0):
        """The mapped client window with this title, once there is one."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            w = self.client(title)
            if w is not None:
                return w
            time.sleep(0.05)
        return None
