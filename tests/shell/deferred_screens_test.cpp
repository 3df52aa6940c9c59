// The start screen is built with the window; the other three screens once the
// first frame is drawn, or at once when a command needs them.
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/window/form_controls.h"
#include "support/facts/message_facts.h"
#include "support/window/scripted_dialogs.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The screens as assistive technology meets them among the window's parts.
QStringList screensInAccessibleOrder(QMainWindow& window)
{
    QStringList roles;
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(window.centralWidget());
    for (int i = 0; client && i < client->childCount(); ++i)
        roles << ScreenControls::roleOf(client->child(i)->object()->objectName());
    return roles;
}

const QStringList kAllScreens{u"customer"_s, u"catalog"_s, u"adverts"_s, u"account"_s};

class DeferredScreens : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    purchases::Ledger ledger;
    MainWindow form{dialogs, ledger};
};

TEST_F(DeferredScreens, OnlyTheStartScreenAndTheMenusComeBeforeTheFirstFrame)
{
    EXPECT_EQ(ScreenControls::built(form), QStringList{u"adverts"_s});
    EXPECT_NO_THROW(MenuControls{&form});
    // The shops' descriptions are hidden at start, so they wait as well.
    EXPECT_THROW(AdvertsControls{&form}, std::logic_error);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(waitForAllScreens(form));
    EXPECT_EQ(ScreenControls::built(form), kAllScreens);
    // In the design's order, whichever was built first; only the start screen shows.
    EXPECT_EQ(screensInAccessibleOrder(form), kAllScreens);
    const FormControls ui(form);
    EXPECT_FALSE(ui.screens.adverts->isHidden());
    for (QFrame* other : {ui.screens.customer, ui.screens.catalog, ui.screens.account})
        EXPECT_TRUE(other->isHidden()) << other->objectName().toStdString();
}

TEST_F(DeferredScreens, ACommandBeforeTheBuildBuildsThemAndWorksAsLater)
{
    MenuControls{&form}.account->trigger(); // "Сметка", refused: nobody is registered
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
    EXPECT_EQ(form.findChildren<QFrame*>(ui.screens.customer->objectName()).size(), 1);
    EXPECT_EQ(screensInAccessibleOrder(form), kAllScreens);
}

TEST_F(DeferredScreens, AShopChosenBeforeTheBuildShowsItsDescription)
{
    // Before the build the adverts screen's controls cannot all be looked up
    // by role yet: Ruse's group by its own name.
    controlNamed<controls::ChoiceGroup>(form, "RadioGroup5")->button(0)->click();
    const AdvertsControls adverts(&form);
    QStringList shown;
    for (const controls::Memo* description : adverts.descriptions()) {
        if (!description->isHidden())
            shown << description->accessibleName();
    }
    EXPECT_EQ(shown, QStringList{adverts.vadar->accessibleName()});
}

} // namespace
