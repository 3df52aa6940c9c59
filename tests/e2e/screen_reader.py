"""What a screen reader observes on the accessibility bus while the keyboard
is used: the focus given back after the menu bar, the choice groups spoken
once, a keyboard choice reported on the focused item, the application's
language, and the bill heard with its name. Keys are typed through the bus (as real key presses), answers
are waited for, and the run ends with the exit question answered Yes."""

import pyatspi
from gi.repository import Atspi, Gio, GLib

from atspi_driver import EXIT_QUESTION, App, DriverError, check, has_state, run

KEY_F10, KEY_ESCAPE, KEY_DOWN, KEY_RIGHT, KEY_RETURN = 0xFFC7, 0xFF1B, 0xFF54, 0xFF53, 0xFF0D


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)



class StateEvents:
    """The object:state-changed events seen on the bus that set a state, as
    (state, object's name)."""

    def __init__(self):
        self.seen = []
        self._listener = Atspi.EventListener.new(self._on_event)
        self._listener.register("object:state-changed")

    def _on_event(self, event):
        if event.detail1:
            try:
                self.seen.append((event.type.rsplit(":", 1)[-1], event.source.get_name()))
            except GLib.Error:
                pass  # the object is gone already

    def pump(self):
        # The listener is called from the main loop; let it run.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return self.seen


def focus(app, node):
    node.queryComponent().grabFocus()
    app.eventually(f"the focus on '{node.name}'", lambda: has_state(node, pyatspi.STATE_FOCUSED))


def live_state_events(app, item, other):
    """A listener of state changes, once it hears them. The program sends
    such events only once the accessibility registry has told it that
    someone listens, which comes a moment after the registration; so the
    focus goes from `other` to `item` (a change of nothing but the focus)
    until the listener has heard `item` focused."""
    events = StateEvents()

    def heard():
        focus(app, other)
        focus(app, item)
        return ("focused", item.name) in events.pump()

    app.eventually(f"the state-change listener to hear the focus on '{item.name}'", heard)
    events.seen.clear()
    return events


def application_locale():
    """Application.GetLocale of magazin, asked on the accessibility bus."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, None, 0, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "ListNames", None, None, 0, -1, None).unpack()[0]
    root = "/org/a11y/atspi/accessible/root"
    for name in (n for n in names if n.startswith(":")):
        try:
            app_name = bus.call_sync(name, root, "org.freedesktop.DBus.Properties", "Get",
                                     GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")),
                                     None, 0, 2000, None).unpack()[0]
        except GLib.Error:
            continue
        if app_name == "magazin":
            return bus.call_sync(name, root, "org.a11y.atspi.Application", "GetLocale",
                                 GLib.Variant("(u)", (0,)), None, 0, 2000, None).unpack()[0]
    raise DriverError("magazin answers no Application.GetLocale on the accessibility bus")


def activate_window(app):
    """Keys go to the active window; with no window manager a click makes it
    active (on a spot of the window where a click does nothing else)."""
    frame = app.find(pyatspi.ROLE_FRAME, "Form1")
    box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    Atspi.generate_mouse_event(box.x + box.width - 4, box.y + box.height - 4, "b1c")
    app.eventually("the window active", lambda: has_state(frame, pyatspi.STATE_ACTIVE))


def check_bill_heard(app):
    """The bill's digits are heard with what they are: a reader speaks the
    label's own name (the digits) in the frame that holds it, and that frame
    (not only the screen around it) is named "Сметка"."""
    app.press_button("Премини към Регистрация")
    app.fill_customer()
    app.press_button("Въведи данни")
    app.text_lines("Данни на потребителя", lambda lines: len(lines) == 10, "the summary")
    app.menu("Сметка")
    app.press_button("Изходна сметка")
    bill = app.eventually("the bill's digits", lambda: next(
        (n for n in app.find_all(pyatspi.ROLE_LABEL) if n.name.isdigit()), None))
    heard = [bill.name, bill.parent.name]
    check(heard == [bill.name, "Сметка"] and bill.name == "0",
          f"a screen reader hears the bill as {heard} (the label, then the frame holding it)")


def main():
    app = App("magazin")
    app.find(pyatspi.ROLE_FRAME, "Form1")

    # The interface's language.
    locale = application_locale()
    check(locale.startswith("bg"), f"the application's locale is {locale!r}")

    # Each choice group is named once: its items are labelled by nothing, and
    # the one named container above them is the group.
    for item in ("Сапун & Гъба", "Vadar", "Пяна"):
        node = app.find(pyatspi.ROLE_RADIO_BUTTON, item)
        labels = [r for r in node.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(not labels, f"'{item}' is labelled by {[r.getTarget(0).name for r in labels]}")
        named = []
        up = node.parent
        while up is not None and up.getRole() != pyatspi.ROLE_FRAME:
            if up.name:
                named.append((up.getRole(), up.name))
            up = up.parent
        check(named[:1] and named[0][0] == pyatspi.ROLE_PANEL and named.count(named[0]) == 1,
              f"the containers above '{item}' are {named}")

    # A keyboard choice in the one-item group Варна: the item is chosen and
    # reported checked while it keeps the focus.
    activate_window(app)
    item = app.find(pyatspi.ROLE_RADIO_BUTTON, "Сапун & Гъба")
    events = live_state_events(app, item, app.find(pyatspi.ROLE_RADIO_BUTTON, "Пяна"))
    key(KEY_DOWN)
    app.eventually("'Сапун & Гъба' chosen", lambda: has_state(item, pyatspi.STATE_CHECKED))
    app.eventually("the checked event of 'Сапун & Гъба'",
                   lambda: ("checked", "Сапун & Гъба") in events.pump())
    check(has_state(item, pyatspi.STATE_FOCUSED), "the focus left 'Сапун & Гъба'")
    app.find(pyatspi.ROLE_TEXT, "Описание на магазин Сапун & Гъба")

    # F10 opens the menu bar and Escape gives the focus back, as after Alt.
    key(KEY_F10)
    app.eventually("the focus to leave the item for the menu bar",
                   lambda: not has_state(item, pyatspi.STATE_FOCUSED))
    key(KEY_ESCAPE)
    app.eventually("the focus back on 'Сапун & Гъба' after F10, Escape",
                   lambda: has_state(item, pyatspi.STATE_FOCUSED))

    # A box opened from the menu bar after F10: once it is answered, the
    # focus is back where it was.
    key(KEY_F10)
    app.eventually("the menu bar", lambda: not has_state(item, pyatspi.STATE_FOCUSED))
    for _ in range(3):
        key(KEY_RIGHT)
    app.eventually("'Изход' on the menu bar", lambda: has_state(
        app.find(pyatspi.ROLE_MENU_ITEM, "Изход", showing=False), pyatspi.STATE_FOCUSED))
    key(KEY_RETURN)
    caption, text, box = app.box()
    check(EXIT_QUESTION in text, f"question says {text!r}")
    app.answer(box, "No")
    activate_window(app)  # a window manager gives the window back its activation
    app.eventually("the focus back on 'Сапун & Гъба' after the box",
                   lambda: has_state(item, pyatspi.STATE_FOCUSED))

    check_bill_heard(app)

    app.menu("Изход", opens_box=True)
    caption, text, box = app.box()
    app.answer(box, "Yes")
    print("screen reader checks: all passed")


if __name__ == "__main__":
    run(main)
