// Where the keyboard focus goes when the screen changes, and what the screens
// are called for a screen reader.
#include "support/window/window_fixture.h"

#include <QAccessible>

namespace {

// The window fixture shows the window and waits until it is active, so the
// focus can be followed from the first line of each test.
using FocusTest = WindowTest;

TEST_F(FocusTest, EachScreenIsNamedForAScreenReader)
{
    const std::pair<QFrame*, QString> screens[] = {
        {ui.screens.customer, QStringLiteral("Регистрация")},
        {ui.screens.catalog, QStringLiteral("Каталог")},
        {ui.screens.adverts, QStringLiteral("Реклама")},
        {ui.screens.account, QStringLiteral("Сметка")},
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
    EXPECT_TRUE(ui.screens.adverts->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(FocusTest, AfterARefusalTheFocusIsBackOnTheButtonThatAsked)
{
    trigger(ui.menu.enterCustomer);
    click(ui.customer.catalogButton); // refused
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), ui.customer.catalogButton);
}

TEST_F(FocusTest, ReturningToAScreenReturnsToTheControlLastUsedThere)
{
    trigger(ui.menu.enterCustomer);
    type(ui.customer.lastName, QStringLiteral("Иванов"));
    ASSERT_EQ(QApplication::focusWidget(), ui.customer.lastName);
    trigger(ui.menu.adverts);
    EXPECT_TRUE(ui.screens.adverts->isAncestorOf(QApplication::focusWidget()));
    trigger(ui.menu.enterCustomer); // back, with a field still empty: nothing is entered
    EXPECT_EQ(QApplication::focusWidget(), ui.customer.lastName);
    EXPECT_EQ(ui.customer.lastName->text(), QStringLiteral("Иванов"));
}

TEST_F(FocusTest, TheFirstVisitOfAScreenStartsAtItsFirstControl)
{
    registerCustomer();
    click(ui.customer.catalogButton);
    ASSERT_EQ(visibleScreen(), QStringLiteral("catalog"));
    EXPECT_EQ(QApplication::focusWidget(), ui.catalog.hardDisk->button(0));
}

TEST_F(FocusTest, AChoiceOnTheShownScreenKeepsTheFocusWhereItIs)
{
    registerCustomer();
    click(ui.customer.catalogButton);
    click(ui.catalog.clearButton); // stays on the catalog
    trigger(ui.menu.search);       // the catalog again, from the menu
    EXPECT_EQ(QApplication::focusWidget(), ui.catalog.clearButton);
}

} // namespace
