"""Drives the running magazin from outside, as a screen reader or GUI robot
does: through the accessibility bus (AT-SPI)."""

import sys
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

TIMEOUT = 15.0
# How long one call on the bus may take, in ms. libatspi's own default (under a second)
# is shorter than the sanitizer build may take to answer on a loaded machine.
CALL_TIMEOUT_MS = 20000
Atspi.set_timeout(CALL_TIMEOUT_MS, -1)

# The step the driver is at, named in the report when a run fails.
_step = "starting"

# A customer to register, by the label of each field.
SAMPLE_CUSTOMER = {
    "Име": "Иван", "Презиме": "Петров", "Фамилия": "Иванов", "ЕГН": "8001011234",
    "Адрес": "ул. Солун 4, Русе", "Телефон": "0888123456",
    "Номер на кредитна карта": "4111111111111111", "Пощенска кутия номер": "12",
}

# The texts of the program's boxes, as the shop wrote them down.
NOT_REGISTERED = "Не сте добавен към регистрираните"
EXIT_QUESTION = "Сигурни ли сте, че искате да излезете?"


class DriverError(AssertionError):
    pass


def has_state(node, state):
    """Whether the bus says `node` has `state` (False once the node is gone)."""
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def check(condition, message):
    if not condition:
        raise DriverError(message)


def run(main):
    """Runs a driver script; a failed step ends it with exit code 1, saying
    which step it was at."""
    try:
        main()
    except DriverError as e:
        print(f"FAILED: {e}", file=sys.stderr)
        sys.exit(1)
    except Exception:
        traceback.print_exc()
        print(f"FAILED at the step: {_step}", file=sys.stderr)
        sys.exit(1)


def _wait(what, probe, timeout=TIMEOUT):
    """Waits until probe() gives a true value, and returns it. A probe that
    fails (an object gone from the bus, a call that timed out) is tried
    again; a wait that runs out names what it waited for and the last
    failure."""
    global _step
    _step = f"waiting for {what}"
    deadline = time.monotonic() + timeout
    failure = None
    while True:
        try:
            value = probe()
        except DriverError:
            raise
        except Exception as e:
            value, failure = None, e
        if value:
            return value
        if time.monotonic() > deadline:
            raise DriverError(f"timed out waiting for {what}"
                              + (f" (last failure: {failure})" if failure else ""))
        time.sleep(0.05)


def role_name(role):
    """A role's name, for messages only: roles are compared by value."""
    return str(role).removeprefix("ROLE_").lower().replace("_", " ")


def _showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def _walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from _walk(child, depth + 1)


class App:
    def __init__(self, name="magazin"):
        desktop = pyatspi.Registry.getDesktop(0)

        def find_app():
            for app in desktop:
                try:
                    if app is not None and app.name == name:
                        return app
                except Exception:
                    continue  # an application leaving the bus
            return None

        self.app = _wait(f"the application '{name}' on the accessibility bus", find_app, 30)

    # ---- finding ---------------------------------------------------------------

    def find_all(self, role=None, name=None, showing=True):
        found = []
        for node in _walk(self.app):
            try:
                if role is not None and node.getRole() != role:
                    continue
                if name is not None and node.name != name:
                    continue
            except Exception:
                continue
            if showing and not _showing(node):
                continue
            found.append(node)
        return found

    def find(self, role, name, showing=True, timeout=TIMEOUT):
        def probe():
            nodes = self.find_all(role, name, showing)
            return nodes[0] if nodes else None

        what = role_name(role) if role is not None else "object"
        return _wait(f"{what} '{name}'", probe, timeout)

    @staticmethod
    def eventually(what, probe, timeout=TIMEOUT):
        """Waits until probe() gives a true value, and returns it. A press
        through the accessibility bus is carried out a moment later (Qt
        animates the click), so every effect of one is waited for."""
        return _wait(what, probe, timeout)

    def text_lines(self, name, condition, what):
        """The lines of the text box `name` once `condition(lines)` holds."""
        def probe():
            lines = self.text(self.find(pyatspi.ROLE_TEXT, name)).split("\n")
            return lines if condition(lines) else None
        try:
            return self.eventually(what, probe)
        except DriverError:
            lines = self.text(self.find(pyatspi.ROLE_TEXT, name)).split("\n")
            raise DriverError(f"{what}: text box '{name}' holds {lines!r}") from None

    def is_showing(self, role, name):
        return bool(self.find_all(role, name, showing=True))

    # ---- acting ----------------------------------------------------------------

    @staticmethod
    def press(node, opens_box=False):
        """Runs the node's press action. A command that opens a modal box
        answers only once the box is closed, so for those the call is not
        waited for: the box is looked for instead."""
        global _step
        _step = f"pressing '{node.name}'"
        action = node.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        if not names:
            raise DriverError(f"'{node.name}' has no action")
        index = 0
        for wanted in ("press", "click", "toggle"):
            if wanted in names:
                index = names.index(wanted)
                break
        if not opens_box:
            action.doAction(index)
            return
        Atspi.set_timeout(300, -1)
        try:
            action.doAction(index)
        except GLib.GError:
            pass  # the reply comes when the box closes
        finally:
            Atspi.set_timeout(CALL_TIMEOUT_MS, -1)

    def press_button(self, name, opens_box=False):
        self.press(self.find(pyatspi.ROLE_PUSH_BUTTON, name), opens_box)

    def choose(self, name):
        self.press(self.find(pyatspi.ROLE_RADIO_BUTTON, name))
        _wait(f"radio button '{name}' checked",
              lambda: self.find(pyatspi.ROLE_RADIO_BUTTON, name).getState().contains(pyatspi.STATE_CHECKED))

    def menu(self, name, opens_box=False):
        """Runs a menu command, on the menu bar or in one of its menus."""
        item = self.find(pyatspi.ROLE_MENU_ITEM, name, showing=False)
        self.press(item, opens_box)

    def fill_customer(self, values=None):
        for label, value in (values or SAMPLE_CUSTOMER).items():
            self.set_text(self.find(pyatspi.ROLE_TEXT, label), value)

    @staticmethod
    def set_text(node, text):
        node.queryEditableText().setTextContents(text)

    @staticmethod
    def text(node):
        t = node.queryText()
        return t.getText(0, t.characterCount)

    def list_items(self, node):
        return [child.name for child in node]

    # ---- boxes -----------------------------------------------------------------

    def box(self, timeout=TIMEOUT):
        """The open modal box, once its text and buttons are on the bus:
        (its caption, its text, its node)."""

        def probe():
            node = self._open_box()
            if node is None:
                return None
            inside = list(_walk(node))
            labels = [n.name for n in inside if n.getRole() == pyatspi.ROLE_LABEL and n.name]
            if labels and any(n.getRole() == pyatspi.ROLE_PUSH_BUTTON for n in inside):
                return node.name, "\n".join(labels), node
            return None

        return _wait("a message or question box with its text and buttons", probe, timeout)

    def answer(self, box_node, button):
        def probe():
            for node in _walk(box_node):
                if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == button:
                    return node
            return None

        try:
            node = _wait(f"the button '{button}' in the box", probe)
        except DriverError:
            buttons = [n.name for n in _walk(box_node) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
            raise DriverError(f"the box has no button '{button}', only {buttons}") from None
        self.press(node)
        # The closed box is gone from the program, so it is not asked about:
        # a question on a path the program no longer has only makes it log
        # "Could not find accessible on path". The program is asked instead
        # which windows it has.
        _wait(f"the box to close after '{button}'", lambda: not self._open_box())

    def _open_box(self):
        for node in self.app:
            if node is not None and node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) \
                    and _showing(node):
                return node
        return None
