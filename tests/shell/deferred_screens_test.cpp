// The start screen is built with the window; the other three screens once the
// first frame is drawn, or at once when a command needs them.
#include "catalog/catalog.h"
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/facts/message_facts.h"
#include "support/window/form_controls.h"
#include "support/window/scripted_dialogs.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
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

// The roles of the screens built so far that are not hidden.
QStringList shownScreens(const QObject& window)
{
    QStringList shown;
    for (std::size_t i = 0; i < ScreenControls::kNames.size(); ++i) {
        const auto* screen = window.findChild<QFrame*>(
            QLatin1StringView(ScreenControls::kNames[i]));
        if (screen && !screen->isHidden())
            shown << QLatin1StringView(ScreenControls::kRoles[i]);
    }
    return shown;
}

// A command given before the first frame, while only the start screen is
// built: every menu command and every button of the start screen, and the
// window's slots that the other screens' requests reach, called as any
// connection could call them.
struct EarlyCommand {
    const char* name;
    void (*run)(MainWindow& form);
    const char* screen; // the screen shown after it
    const QString* box; // the box it opens (a question is answered No), or none
    // The shop description it shows, or none.
    controls::Memo* AdvertsControls::*description;
};

template <QAction* MenuControls::*command>
void triggerMenu(MainWindow& form)
{
    (MenuControls{&form}.*command)->trigger();
}

// Before the build the adverts screen's controls cannot all be looked up by
// role yet: its button and the items of its city groups by their own names.
void clickRegistration(MainWindow& form) { controlNamed<QPushButton>(form, "Button12")->click(); }

template <int group, int item>
void chooseShop(MainWindow& form)
{
    const char* const groups[] = {"RadioGroup5", "RadioGroup6", "RadioGroup7"};
    controlNamed<controls::ChoiceGroup>(form, groups[group])->button(item)->click();
}

const EarlyCommand kEarlyCommands[] = {
    {"AdvertsMenu", triggerMenu<&MenuControls::adverts>, "adverts", nullptr, nullptr},
    {"EnterCustomerMenu", triggerMenu<&MenuControls::enterCustomer>, "customer", nullptr, nullptr},
    {"ClearCustomerMenu", triggerMenu<&MenuControls::clearCustomer>, "adverts", nullptr, nullptr},
    {"SearchMenu", triggerMenu<&MenuControls::search>, "customer", &facts::kNotRegistered, nullptr},
    {"AccountMenu", triggerMenu<&MenuControls::account>, "customer", &facts::kNotRegistered,
     nullptr},
    {"ExitMenu", triggerMenu<&MenuControls::exit>, "adverts", &facts::kExitQuestion, nullptr},
    {"ContextExitMenu", triggerMenu<&MenuControls::contextExit>, "adverts", &facts::kExitQuestion,
     nullptr},
    {"RegistrationButton", clickRegistration, "customer", nullptr, nullptr},
    {"VadarItem", chooseShop<0, 0>, "adverts", nullptr, &AdvertsControls::vadar},
    {"VavaderItem", chooseShop<0, 1>, "adverts", nullptr, &AdvertsControls::vavader},
    {"SapunAndGabaItem", chooseShop<1, 0>, "adverts", nullptr, &AdvertsControls::sapunAndGaba},
    {"ChistotaItem", chooseShop<2, 0>, "adverts", nullptr, &AdvertsControls::chistota},
    {"PyanaItem", chooseShop<2, 1>, "adverts", nullptr, &AdvertsControls::pyana},
    {"BlyasakItem", chooseShop<2, 2>, "adverts", nullptr, &AdvertsControls::blyasak},
    {"RegistrationResetRequest", [](MainWindow& form) { form.resetRegistration(); }, "customer",
     nullptr, nullptr},
    {"AccountRequestFromCatalog", [](MainWindow& form) { form.openAccountFromCatalog(); },
     "customer", &facts::kMissingData, nullptr},
    {"PurchaseRequest", [](MainWindow& form) { form.addToPurchases(catalog::allArticles()[0], 0); },
     "adverts", nullptr, nullptr},
};

class CommandBeforeTheFirstFrame : public DeferredScreens,
                                   public ::testing::WithParamInterface<EarlyCommand> {};

TEST_P(CommandBeforeTheFirstFrame, ReachesABuiltScreenAndWorksAsLater)
{
    const EarlyCommand& command = GetParam();
    ASSERT_EQ(ScreenControls::built(form), QStringList{u"adverts"_s});
    if (command.box == &facts::kExitQuestion)
        dialogs.answers.push_back(false);
    command.run(form);

    if (command.box) {
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].text, *command.box);
    } else {
        EXPECT_TRUE(dialogs.calls.empty());
    }
    EXPECT_EQ(shownScreens(form), QStringList{QString::fromLatin1(command.screen)});
    if (command.description) {
        const AdvertsControls adverts(&form);
        QStringList shown;
        for (const controls::Memo* description : adverts.descriptions()) {
            if (!description->isHidden())
                shown << description->accessibleName();
        }
        EXPECT_EQ(shown, QStringList{(adverts.*command.description)->accessibleName()});
    }

    // The first frame builds the rest and nothing twice.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(waitForAllScreens(form));
    QCoreApplication::processEvents();
    for (const char* name : ScreenControls::kNames)
        EXPECT_EQ(form.findChildren<QFrame*>(QLatin1StringView(name)).size(), 1) << name;
    EXPECT_EQ(screensInAccessibleOrder(form), kAllScreens);
    EXPECT_EQ(FormControls(form).screens.shown(), QString::fromLatin1(command.screen));
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandBeforeTheFirstFrame,
                         ::testing::ValuesIn(kEarlyCommands),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DeferredScreens, APurchaseRequestedBeforeTheFirstFrameIsListed)
{
    form.addToPurchases(catalog::allArticles()[0], 0);
    EXPECT_GT(AccountControls(&form).purchases->count(), 0);
}

} // namespace
