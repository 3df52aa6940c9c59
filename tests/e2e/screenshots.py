"""Takes a picture of each of the four screens of the running magazin, in a
typical state, into the folder given as the first argument."""

import os
import subprocess
import sys

import pyatspi

from atspi_driver import App


def shoot(app, folder, name):
    """Saves the window as it looks once it has stopped changing: the window
    paints a change a moment after it is made, so the screen is grabbed until
    two grabs in a row agree."""
    frame = app.find(pyatspi.ROLE_FRAME, "Form1")
    x, y, w, h = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    last = [None]

    def settled():
        pixels = subprocess.run(["import", "-silent", "-window", "root", "-crop",
                                 f"{w}x{h}+{x}+{y}", "+repage", "rgb:-"],
                                check=True, capture_output=True).stdout
        same, last[0] = pixels == last[0], pixels
        return same

    app.eventually(f"the {name} screen to stop changing", settled)
    path = os.path.join(folder, f"screen-{name}.png")
    subprocess.run(["convert", "-size", f"{w}x{h}", "-depth", "8", "rgb:-", path],
                   input=last[0], check=True)
    print("saved", path)


def main(folder):
    app = App("magazin")
    app.choose("Vavader")
    shoot(app, folder, "adverts")

    app.press_button("Премини към Регистрация")
    app.fill_customer()
    app.press_button("Въведи данни")
    app.text_lines("Данни на потребителя", lambda l: len(l) == 10, "the summary")
    shoot(app, folder, "customer")

    app.press_button("Към Каталог")
    app.choose("80 ГБ")
    app.press_button("Търсене")
    # The search rewrites the list ("Компютър 1" is not among its results).
    app.eventually("the search result", lambda: not app.find_all(pyatspi.ROLE_RADIO_BUTTON, "Компютър 1"))
    app.choose("Компютър 5")
    app.press_button("Добави ")
    app.choose("Компютър 2")
    app.press_button("Добави ")
    shoot(app, folder, "catalog")

    app.press_button("Премини към Сметка")
    app.eventually("the two purchases", lambda: (
        len(app.list_items(app.find(pyatspi.ROLE_LIST, "Покупки"))) > 9))
    app.press_button("Изходна сметка")
    app.eventually("the bill", lambda: any(
        n.name.isdigit() and int(n.name) > 130 for n in app.find_all(pyatspi.ROLE_LABEL)))
    shoot(app, folder, "account")

    app.menu("Изход", opens_box=True)
    _, _, box = app.box()
    app.answer(box, "Yes")


if __name__ == "__main__":
    main(sys.argv[1])
