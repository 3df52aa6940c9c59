// The menu bar opened from the keyboard, by Alt or by F10, and left again:
// the focus must come back to the control the user was in.
#include "desktop/menu_bar_key.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A window with two menus and two edit boxes; the user works in the second.
struct MenuWindow {
    MenuWindow()
    {
        // The window ends up owning both edit boxes: the layout makes them children of `client`,
        // which setCentralWidget() hands to the window.
        auto* client = new QWidget(&window);
        auto* layout = new QVBoxLayout(client);
        layout->addWidget(first);
        layout->addWidget(second);
        window.setCentralWidget(client);
        QMenu* start = window.menuBar()->addMenu(QStringLiteral("Начало"));
        command = start->addAction(QStringLiteral("Реклама"));
        window.menuBar()->addMenu(QStringLiteral("Каталог"))->addAction(QStringLiteral("Търсене"));
        barCommand = window.menuBar()->addAction(QStringLiteral("Изход"));
        desktop::addMenuBarKey(window.menuBar());
        // Each command notes the focus at the moment it fires, since a look after the key press
        // could not tell whether the focus came back before or after the command ran.
        for (QAction* a : {command, barCommand})
            QObject::connect(a, &QAction::triggered,
                             [this] { focusWhenRun = QApplication::focusWidget(); });
        window.show();
        window.activateWindow();
        second->setFocus();
    }

    QMenuBar* bar() { return window.menuBar(); }

    QMainWindow window;
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QAction* command = nullptr;    // in a menu
    QAction* barCommand = nullptr; // on the menu bar itself
    // Stays null until a command runs, so a command that never fires fails the comparison with
    // `second` too.
    QWidget* focusWhenRun = nullptr;
};

void pressAlt(QWidget* w)
{
    // The press carries the Alt modifier and the release does not; no other key comes between,
    // which makes this a tap of Alt alone.
    QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w, Qt::Key_Alt);
}

void pressF10(QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }

struct OpenCase {
    const char* name;
    void (*open)(QWidget*);
};

class MenuBarKey : public ::testing::TestWithParam<OpenCase> {
protected:
    void SetUp() override
    {
        // The key goes out only once the window is active and `second` has the focus, the place
        // each test expects to return to. A failed assertion here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        ASSERT_EQ(QApplication::focusWidget(), w.second);
        GetParam().open(w.second);
    }

    MenuWindow w;
};

TEST_P(MenuBarKey, HighlightsTheFirstMenuWithoutOpeningIt)
{
    EXPECT_TRUE(w.bar()->hasFocus());
    EXPECT_EQ(w.bar()->activeAction(), w.bar()->actions().constFirst());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_P(MenuBarKey, EscapeGivesTheFocusBack)
{
    QTest::keyClick(w.bar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), w.second);
    EXPECT_EQ(w.bar()->activeAction(), nullptr);
}

TEST_P(MenuBarKey, EscapeFromAnOpenMenuThenFromTheBarGivesTheFocusBack)
{
    QTest::keyClick(w.bar(), Qt::Key_Down);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // QTest delivers a key straight to the widget named, so this Escape goes to the popup and
    // closes only that; leaving the bar takes the second Escape, sent to the bar.
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(w.bar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), w.second);
}

TEST_P(MenuBarKey, PressedAgainLeavesTheBar)
{
    // Now the bar has the focus, so the second press is sent there and not to the edit box.
    GetParam().open(w.bar());
    EXPECT_EQ(QApplication::focusWidget(), w.second);
    EXPECT_EQ(w.bar()->activeAction(), nullptr);
}

TEST_P(MenuBarKey, ACommandRunsWithTheFocusBackInPlace)
{
    // Down opens the first menu with its only entry, `command`, selected, so Return runs it.
    QTest::keyClick(w.bar(), Qt::Key_Down);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(w.focusWhenRun, w.second); // a box opened here returns the focus there
    EXPECT_EQ(QApplication::focusWidget(), w.second);
}

TEST_P(MenuBarKey, ACommandOnTheBarRunsWithTheFocusBackInPlace)
{
    // The bar holds three entries and the first is highlighted: Left goes from index 0 to index 2,
    // which is `barCommand`. Having no menu, it is run by Return directly.
    QTest::keyClick(w.bar(), Qt::Key_Left); // wraps round to the last entry
    ASSERT_EQ(w.bar()->activeAction(), w.barCommand);
    QTest::keyClick(w.bar(), Qt::Key_Return);
    EXPECT_EQ(w.focusWhenRun, w.second);
    EXPECT_EQ(QApplication::focusWidget(), w.second);
}

// The empty prefix leaves test names such as MenuBarKey.EscapeGivesTheFocusBack/Alt.
INSTANTIATE_TEST_SUITE_P(, MenuBarKey,
                         ::testing::Values(OpenCase{"Alt", pressAlt}, OpenCase{"F10", pressF10}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
