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
