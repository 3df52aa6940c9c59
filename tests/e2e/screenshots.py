"""Takes a picture of each of the four screens of the running magazin, in a
typical state, into the folder given as the first argument."""

import os
import subprocess
import sys
import time

import pyatspi

from atspi_driver import App


def shoot(app, folder, name):
    time.sleep(0.4)  # let the last change paint
    frame = app.find("frame", "Form1")
    x, y, w, h = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    path = os.path.join(folder, f"screen-{name}.png")
    subprocess.run(["import", "-silent", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                    "+repage", path], check=True)
    print("saved", path)


def main(folder):
    app = App("magazin")
    app.choose("Vavader")
    shoot(app, folder, "adverts")

    app.press_button("Премини към Регистрация")
    app.fill_customer()
    app.press_button("Въведи данни")
    shoot(app, folder, "customer")

    app.press_button("Към Каталог")
    app.choose("80 ГБ")
    app.press_button("Търсене")
    # The search rewrites the list ("Компютър 1" is not among its results).
    app.eventually("the search result", lambda: not app.find_all("radio button", "Компютър 1"))
    app.choose("Компютър 5")
    app.press_button("Добави ")
    app.choose("Компютър 2")
    app.press_button("Добави ")
    shoot(app, folder, "catalog")

    app.press_button("Премини към Сметка")
    app.press_button("Изходна сметка")
    shoot(app, folder, "account")

    app.menu("Изход", opens_box=True)
    _, _, box = app.box()
    app.answer(box, "Yes")


if __name__ == "__main__":
    main(sys.argv[1])
