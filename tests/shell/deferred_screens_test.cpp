// The start screen is built with the window; the other three screens once the
// first frame is drawn, or at once when a command needs them.
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/form_controls.h"
#include "support/message_facts.h"
#include "support/scripted_dialogs.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList screensBuilt(const QWidget& window)
{
    QStringList names;
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4"}) {
        if (window.findChild<QFrame*>(QLatin1StringView(name)))
            names << QLatin1StringView(name);
    }
    return names;
}

// The screens as assistive technology meets them among the window's parts.
QStringList screensInAccessibleOrder(QWidget& window)
{
    QStringList names;
    QAccessibleInterface* client =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("Form1Client")));
    for (int i = 0; client && i < client->childCount(); ++i)
        names << client->child(i)->object()->objectName();
    return names;
}

class DeferredScreens : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    purchases::Ledger ledger;
    MainWindow form{dialogs, ledger};
};

TEST_F(DeferredScreens, OnlyTheStartScreenAndTheMenusComeBeforeTheFirstFrame)
{
    EXPECT_EQ(screensBuilt(form), QStringList{QStringLiteral("Panel3")});
    EXPECT_NE(form.findChild<QAction*>(QStringLiteral("N3")), nullptr);
    // The shops' descriptions are hidden at start, so they wait as well.
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Memo3")), nullptr);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(waitForAllScreens(form));
    EXPECT_EQ(screensBuilt(form), (QStringList{QStringLiteral("Panel1"), QStringLiteral("Panel2"),
                                               QStringLiteral("Panel3"), QStringLiteral("Panel4")}));
    // In the design's order, whichever was built first; only the start screen shows.
    EXPECT_EQ(screensInAccessibleOrder(form), screensBuilt(form));
    const FormControls ui(form);
    EXPECT_FALSE(ui.screens.adverts->isHidden());
    for (QFrame* other : {ui.screens.customer, ui.screens.catalog, ui.screens.account})
        EXPECT_TRUE(other->isHidden()) << other->objectName().toStdString();
}

TEST_F(DeferredScreens, ACommandBeforeTheBuildBuildsThemAndWorksAsLater)
{
    controlNamed<QAction>(form, "N6")->trigger(); // "Сметка", refused: nobody is registered
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, facts::kNotRegistered);
    const FormControls ui(form);
    EXPECT_FALSE(ui.screens.customer->isHidden());
    for (QFrame* other : {ui.screens.catalog, ui.screens.adverts, ui.screens.account})
        EXPECT_TRUE(other->isHidden()) << other->objectName().toStdString();

    // The first frame builds nothing twice.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.findChildren<QFrame*>(QStringLiteral("Panel1")).size(), 1);
    EXPECT_EQ(screensInAccessibleOrder(form), screensBuilt(form));
}

TEST_F(DeferredScreens, AShopChosenBeforeTheBuildShowsItsDescription)
{
    controlNamed<toolkit::ChoiceGroup>(form, "RadioGroup5")->button(0)->click();
    QStringList shown;
    for (const char* name : {"Memo3", "Memo4", "Memo5", "Memo6", "Memo7", "memo8"}) {
        if (!controlNamed<toolkit::Memo>(form, name)->isHidden())
            shown << QLatin1StringView(name);
    }
    EXPECT_EQ(shown.size(), 1) << shown.join(u' ').toStdString();
}

} // namespace
