// Where the keyboard focus goes when the screen changes, and what the screens
// are called for a screen reader.
#include "support/window_fixture.h"

#include <QAccessible>

namespace {

// The window fixture shows the window and waits until it is active, so the
// focus can be followed from the first line of each test.
using FocusTest = WindowTest;

TEST_F(FocusTest, EachScreenIsNamedForAScreenReader)
{
    const std::pair<QFrame*, QString> screens[] = {
        {ui.Panel1, QStringLiteral("Регистрация")},
        {ui.Panel2, QStringLiteral("Каталог")},
        {ui.Panel3, QStringLiteral("Реклама")},
        {ui.Panel4, QStringLiteral("Сметка")},
    };
    for (const auto& [screen, name] : screens) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(screen);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), name) << screen->objectName().toStdString();
    }
}

TEST_F(FocusTest, AtStartTheFocusIsOnTheAdvertsScreen)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(ui.Panel3->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(FocusTest, AfterARefusalTheFocusIsBackOnTheButtonThatAsked)
{
    trigger(ui.N3);
    click(ui.Button7); // "Към Каталог", refused
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), ui.Button7);
}

TEST_F(FocusTest, ReturningToAScreenReturnsToTheControlLastUsedThere)
{
    trigger(ui.N3);
    type(ui.Edit3, QStringLiteral("Иванов"));
    ASSERT_EQ(QApplication::focusWidget(), ui.Edit3);
    trigger(ui.N8); // "Реклама"
    EXPECT_TRUE(ui.Panel3->isAncestorOf(QApplication::focusWidget()));
    trigger(ui.N3); // back, with a field still empty: nothing is entered
    EXPECT_EQ(QApplication::focusWidget(), ui.Edit3);
    EXPECT_EQ(ui.Edit3->text(), QStringLiteral("Иванов"));
}

TEST_F(FocusTest, TheFirstVisitOfAScreenStartsAtItsFirstControl)
{
    registerCustomer();
    click(ui.Button7); // "Към Каталог"
    ASSERT_EQ(visibleScreen(), QStringLiteral("Panel2"));
    EXPECT_EQ(QApplication::focusWidget(), ui.RadioGroup1->button(0));
}

TEST_F(FocusTest, AChoiceOnTheShownScreenKeepsTheFocusWhereItIs)
{
    registerCustomer();
    click(ui.Button7);
    click(ui.Button4); // "Изчисти" stays on the catalog
    trigger(ui.N5);    // the catalog again, from the menu
    EXPECT_EQ(QApplication::focusWidget(), ui.Button4);
}

} // namespace
