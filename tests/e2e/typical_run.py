"""The typical run of the shop, driven through the accessibility bus against
the real executable: adverts, registration, catalog, purchase, account, bill,
and the exit question answered Yes."""

import pyatspi

from atspi_driver import EXIT_QUESTION, NOT_REGISTERED, App, check, run

SUMMARY_FIRST = "Данни На Потребителя"


def answer_box(app, expected_text, button, check_box):
    """Checks the open box's caption and text, lets `check_box` look at it,
    then answers it with `button`."""
    caption, text, box = app.box()
    check(caption == "magazin", f"box caption is {caption!r}")
    check(expected_text in text, f"box says {text!r}")
    if check_box:
        check_box(caption)
    app.answer(box, button)


def main(check_box=None):
    """Runs the typical run; `check_box`, if given, is called while each box
    is open, with the box's caption."""
    app = App("magazin")
    frame = app.find(pyatspi.ROLE_FRAME, "Form1")
    check(frame is not None, "the main window 'Form1' is not shown")

    # 1. The adverts screen: a shop shows its description.
    app.choose("Vadar")
    app.text_lines("Описание на магазин Vadar", lambda l: l[0] == "Vadar е Магазин в Русе",
                   "Vadar's description")

    # Before registering, the account is refused with a box captioned by the
    # application title.
    app.menu("Сметка", opens_box=True)
    answer_box(app, NOT_REGISTERED, "OK", check_box)
    app.find(pyatspi.ROLE_TEXT, "Име")  # the customer data screen is shown

    # 2-3. Registration.
    app.menu("Реклама")
    app.press_button("Премини към Регистрация")
    app.fill_customer()
    app.press_button("Въведи данни")
    summary = app.text_lines("Данни на потребителя",
                             lambda l: len(l) == 10 and l[0] == SUMMARY_FIRST, "the summary")
    check(summary[8] == "Номер на кредитна карта: ************1111", f"card line is {summary[8]!r}")
    app.text_lines("Име", lambda l: l == [""], "the fields emptied")

    # 4-5. Catalog: a description and a purchase.
    app.press_button("Към Каталог")
    app.choose("Компютър 2")
    app.text_lines("Описание на артикула",
                   lambda l: len(l) == 6 and l[-1] == "На цената от 130 лв", "the description")
    app.press_button("Добави ")

    # 6. Account: the copy of the summary and the purchase.
    app.press_button("Премини към Сметка")
    app.text_lines("Данни за потребителя", lambda l: l == summary, "the copy in memo9")
    items = app.eventually("nine purchase lines", lambda: (
        lambda i: i if len(i) == 9 else None)(app.list_items(app.find(pyatspi.ROLE_LIST, "Покупки"))))
    check(items[1] == "Компютър 2", f"purchases are {items!r}")

    # 7. The bill.
    app.press_button("Изходна сметка")
    app.find(pyatspi.ROLE_LABEL, "130")

    # 8. Exit, answered Yes.
    app.menu("Изход", opens_box=True)
    answer_box(app, EXIT_QUESTION, "Yes", check_box)
    print("typical run: all steps passed")


if __name__ == "__main__":
    run(main)
