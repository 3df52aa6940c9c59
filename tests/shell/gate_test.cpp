// Screen switching and the registration gate.
#include "support/window/window_fixture.h"

#include "support/facts/message_facts.h"

namespace {

using facts::kExitQuestion;
using facts::kMissingData;
using facts::kNotRegistered;

// One navigation command, run from a screen that offers it.
struct Navigation {
    // Starts the test's name, so it must be unique in the table and use only letters, digits and
    // underscores.
    const char* name;
    Command command;
    const char* from; // the screen the command is offered on (menus: any)
    // Where an accepted command ends. A refused one shows this screen only behind its box and ends
    // on the customer screen.
    const char* to;
    // The text expected when nobody is registered. The catalog's account button has a text of its
    // own, kMissingData; the other gated commands share kNotRegistered.
    const QString* refusal; // null for an ungated command
};

// Four commands are ungated and five gated. Each runs with and without a registration, which gives
// 18 tests, five of them refusals.
const Navigation kNavigations[] = {
    {"AdvertsMenu", [](auto& ui) -> QObject* { return ui.menu.adverts; }, "customer", "adverts",
     nullptr},
    {"EnterCustomerMenu", [](auto& ui) -> QObject* { return ui.menu.enterCustomer; }, "account",
     "customer", nullptr},
    {"AdvertsRegistrationButton",
     [](auto& ui) -> QObject* { return ui.adverts.registrationButton; }, "adverts", "customer",
     nullptr},
    {"AccountRegistrationErrorButton",
     [](auto& ui) -> QObject* { return ui.account.registrationErrorButton; }, "account", "customer",
     nullptr},
    {"SearchMenu", [](auto& ui) -> QObject* { return ui.menu.search; }, "adverts", "catalog",
     &kNotRegistered},
    {"CustomerCatalogButton", [](auto& ui) -> QObject* { return ui.customer.catalogButton; },
     "customer", "catalog", &kNotRegistered},
    {"AccountCatalogButton", [](auto& ui) -> QObject* { return ui.account.catalogButton; },
     "account", "catalog", &kNotRegistered},
    {"AccountMenu", [](auto& ui) -> QObject* { return ui.menu.account; }, "catalog", "account",
     &kNotRegistered},
    {"CatalogAccountButton", [](auto& ui) -> QObject* { return ui.catalog.accountButton; },
     "catalog", "account", &kMissingData},
};

// The bool tells whether a customer is registered when the command runs.
class GateCommand : public WindowTest,
                    public ::testing::WithParamInterface<std::tuple<Navigation, bool>> {
protected:
    // A registered customer who has bought "Компютър 2".
    void registerAndBuy()
    {
        ASSERT_NO_FATAL_FAILURE(registerCustomer());
        ASSERT_NO_FATAL_FAILURE(buyArticle(1));
        ASSERT_EQ(ledger.total(), 130);
    }

    // After registerAndBuy(), an unregistered customer with something to
    // lose: the account holds a copy of an earlier summary, and all eight
    // fields hold text that was typed but not entered.
    void unregisterWithACopyAndTypedFields()
    {
        // The copy must be made while the customer is still registered; after the clear this same
        // move would be refused.
        trigger(ui.menu.account);
        ASSERT_EQ(ui.account.summary->lines().size(), 10);
        trigger(ui.menu.clearCustomer);
        ASSERT_FALSE(form.isRegistered());
        showOnly(ui.screens.customer);
        typeCustomer();
        // Each field needs text, or the later comparison could not tell that a refusal had emptied
        // it.
        for (const QString& text : editTexts())
            ASSERT_FALSE(text.isEmpty());
        dialogs.calls.clear();
    }
};

TEST_P(GateCommand, LeadsToItsScreenOrIsRefused)
{
    const auto& [nav, registered] = GetParam();
    // Both conditions are needed: SearchMenu is refused with false and let through with true,
    // while AdvertsMenu, having no refusal text, is let through with either.
    const bool refused = nav.refusal && !registered;
    // An ungated command without a registration skips this, so it runs in a window where nothing
    // was entered or bought.
    if (registered || refused) {
        ASSERT_NO_FATAL_FAILURE(registerAndBuy());
    }
    if (refused) {
        // Registering first and then clearing leaves an account copy and purchases behind, so a
        // refusal has something it could damage.
        ASSERT_NO_FATAL_FAILURE(unregisterWithACopyAndTypedFields());
    }
    // The registration-error button clears the registration by itself;
    // everything else keeps it.
    goTo(nav.from);
    // The states are read after reaching the starting screen, so any difference below comes from
    // the command alone.
    const QStringList accountSummaryBefore = ui.account.summary->lines();
    const QStringList customerSummaryBefore = ui.customer.summary->lines();
    const QStringList fieldsBefore = editTexts();
    const QStringList purchasesBefore = purchaseLines();
    const qint32 totalBefore = ledger.total();
    run(nav.command);

    // The keyboard focus went along to the screen now shown.
    const QWidget* focus = QApplication::focusWidget();
    // Fatal, because the pointer is used below; the same holds for the screen, which is looked up
    // by its role.
    ASSERT_NE(focus, nullptr);
    const QFrame* shown = ui.screens.withRole(visibleScreen());
    ASSERT_NE(shown, nullptr) << "shown: " << visibleScreen().toStdString();
    EXPECT_TRUE(shown->isAncestorOf(focus))
        << focus->objectName().toStdString() << " has the focus";
    // Standing inside the right screen is not enough, since a hidden control could still be the
    // one found.
    EXPECT_TRUE(focus->isVisible());

    if (refused) {
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, BoxCall::Message);
        EXPECT_EQ(dialogs.calls[0].text, *nav.refusal);
        // The target is already shown when the box opens, and the customer screen follows.
        // SearchMenu from adverts has the catalog behind its box and then ends on customer.
        EXPECT_EQ(dialogs.calls[0].screenBehind, QString::fromLatin1(nav.to));
        EXPECT_EQ(visibleScreen(), QStringLiteral("customer"));
        // A refusal takes nothing away.
        EXPECT_EQ(editTexts(), fieldsBefore);
        EXPECT_EQ(ui.customer.summary->lines(), customerSummaryBefore);
        EXPECT_EQ(ui.account.summary->lines(), accountSummaryBefore);
    } else {
        EXPECT_TRUE(dialogs.calls.empty());
        EXPECT_EQ(visibleScreen(), QString::fromLatin1(nav.to));
        // The account takes over the summary on a move to it, so only then must the two agree.
        // Both commands that lead there are gated, so a customer is registered whenever this is
        // reached.
        if (QString::fromLatin1(nav.to) == QStringLiteral("account")) {
            EXPECT_EQ(ui.account.summary->lines(), ui.customer.summary->lines());
        }
    }
    // No move, refused or not, touches the purchases.
    EXPECT_EQ(purchaseLines(), purchasesBefore);
    EXPECT_EQ(ledger.total(), totalBefore);
}

// SearchMenu with true becomes SearchMenu_registered, and with false SearchMenu_unregistered.
std::string gateCaseName(const ::testing::TestParamInfo<std::tuple<Navigation, bool>>& info)
{
    return std::string(std::get<0>(info.param).name)
           + (std::get<1>(info.param) ? "_registered" : "_unregistered");
}

INSTANTIATE_TEST_SUITE_P(AllCommands, GateCommand,
                         ::testing::Combine(::testing::ValuesIn(kNavigations), ::testing::Bool()),
                         gateCaseName);

using GateTest = WindowTest;

TEST_F(GateTest, AtStartTheAccountIsRefusedAndItsSummaryStaysEmpty)
{
    showOnly(ui.screens.customer);
    typeCustomer(); // typed, not entered
    const QStringList typed = editTexts();
    showOnly(ui.screens.adverts);
    trigger(ui.menu.account);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kNotRegistered);
    EXPECT_EQ(dialogs.calls[0].screenBehind, QStringLiteral("account"));
    EXPECT_EQ(visibleScreen(), QStringLiteral("customer"));
    EXPECT_TRUE(ui.account.summary->isEmpty());
    EXPECT_TRUE(ui.customer.summary->isEmpty());
    // The refusal ends on the customer screen with all eight fields filled, yet it must not enter
    // them as the enter-customer command would.
    EXPECT_EQ(editTexts(), typed);
}

TEST_F(GateTest, AccountSummaryFollowsOnlyTheNextGatedMoveToIt)
{
    registerCustomer();
    trigger(ui.menu.account);
    const QStringList first = ui.customer.summary->lines();
    EXPECT_EQ(ui.account.summary->lines(), first);
    EXPECT_EQ(ui.account.summary->lines().size(), 10);

    // The fields are empty after the registration, so this command only changes the screen; the
    // second entry is made by the button below.
    trigger(ui.menu.enterCustomer);
    typeCustomer();
    // Another first name makes the second summary differ, without which the comparisons with the
    // first would show nothing.
    type(ui.customer.firstName, QStringLiteral("Мария"));
    click(ui.customer.enterButton);
    EXPECT_NE(ui.customer.summary->lines(), first);
    // The account's copy is written by the move to the account and not by the entry, so it still
    // shows the earlier customer.
    EXPECT_EQ(ui.account.summary->lines(), first); // not yet

    trigger(ui.menu.account);
    EXPECT_EQ(ui.account.summary->lines(), ui.customer.summary->lines());
}

TEST_F(GateTest, ClearingTheCustomerWhileOnCatalogRefusesTheNextMove)
{
    registerCustomer();
    // This visit makes the account copy that both the clear and the refusal must leave in place.
    trigger(ui.menu.account);
    const QStringList copy = ui.account.summary->lines();
    trigger(ui.menu.search);
    trigger(ui.menu.clearCustomer); // from the menu
    EXPECT_EQ(visibleScreen(), QStringLiteral("catalog"));
    showOnly(ui.screens.customer);
    typeCustomer(); // typed, not entered
    const QStringList typed = editTexts();
    showOnly(ui.screens.catalog);
    click(ui.catalog.accountButton);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    // The account is refused here with the catalog button's own text, not with the one the account
    // menu gives.
    EXPECT_EQ(dialogs.calls[0].text, kMissingData);
    EXPECT_EQ(visibleScreen(), QStringLiteral("customer"));
    EXPECT_EQ(ui.account.summary->lines(), copy);
    EXPECT_EQ(editTexts(), typed);
}

TEST_F(GateTest, ClearingTheCustomerWhileOnTheAccountRefusesTheCatalog)
{
    registerCustomer();
    trigger(ui.menu.account);
    // The menu command clears without leaving the account, unlike the account's registration-error
    // button, which also moves to the customer screen.
    trigger(ui.menu.clearCustomer);
    EXPECT_EQ(visibleScreen(), QStringLiteral("account"));
    EXPECT_EQ(ui.account.summary->lines().size(), 10); // the old copy stays
    click(ui.account.catalogButton);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kNotRegistered);
    EXPECT_EQ(visibleScreen(), QStringLiteral("customer"));
}

// The gate looks at whether the summary holds any text, not at whether an entry was completed. A
// single space is enough, and it reaches the account unchanged.
TEST_F(GateTest, AnyTextTypedIntoTheCustomerSummaryOpensTheGate)
{
    trigger(ui.menu.enterCustomer);
    type(ui.customer.summary, QStringLiteral(" "));
    EXPECT_TRUE(form.isRegistered());
    trigger(ui.menu.account);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(visibleScreen(), QStringLiteral("account"));
    EXPECT_EQ(ui.account.summary->text(), QStringLiteral(" "));
}

// A line break alone leaves only empty lines, so a check that skipped blank text would miss it.
// Deleting it empties the summary and closes the gate again.
TEST_F(GateTest, AHandTypedLineBreakAloneCounts)
{
    ui.customer.summary->setFocus();
    QTest::keyClick(ui.customer.summary, Qt::Key_Return);
    EXPECT_TRUE(form.isRegistered());
    ui.customer.summary->selectAll();
    QTest::keyClick(ui.customer.summary, Qt::Key_Delete);
    EXPECT_FALSE(form.isRegistered());
}

TEST_F(GateTest, MenuCommandsWorkFromEveryScreen)
{
    // Search and account are gated, so a registration has to come first. It also leaves the fields
    // empty, so the enter-customer command only moves.
    registerCustomer();
    const std::pair<QAction*, const char*> moves[] = {
        {ui.menu.search, "catalog"},
        {ui.menu.account, "account"},
        {ui.menu.adverts, "adverts"},
        {ui.menu.enterCustomer, "customer"},
    };
    // Four moves paired with four give 16 pairs, including a command repeated on the screen it has
    // just opened.
    for (auto [from, fromScreen] : moves) {
        for (auto [to, toScreen] : moves) {
            trigger(from);
            ASSERT_EQ(visibleScreen(), QString::fromLatin1(fromScreen));
            trigger(to);
            EXPECT_EQ(visibleScreen(), QString::fromLatin1(toScreen));
        }
    }
    EXPECT_TRUE(dialogs.calls.empty());
}

// One choice is made on each of two screens and read again after leaving and returning; the
// registration in between must not reset the first.
TEST_F(GateTest, SwitchingScreensResetsNothing)
{
    choose(ui.adverts.sofia, 1);
    registerCustomer();
    trigger(ui.menu.search);
    choose(ui.catalog.hardDisk, 2);
    trigger(ui.menu.adverts);
    trigger(ui.menu.adverts); // again, on the same screen
    EXPECT_EQ(ui.adverts.sofia->itemIndex(), 1);
    trigger(ui.menu.search);
    EXPECT_EQ(ui.catalog.hardDisk->itemIndex(), 2);
}

// The typical run of a customer: registration, catalog, account and exit.
TEST_F(GateTest, TypicalRun)
{
    // With all fields still empty this command only moves, so the summary stays empty and no box
    // appears.
    click(ui.adverts.registrationButton);
    EXPECT_EQ(visibleScreen(), QStringLiteral("customer"));
    EXPECT_TRUE(ui.customer.summary->isEmpty());

    typeCustomer();
    click(ui.customer.enterButton);
    EXPECT_EQ(ui.customer.summary->lines().size(), 10);
    EXPECT_EQ(editTexts(), QStringList(8, QString()));

    click(ui.customer.catalogButton);
    EXPECT_EQ(visibleScreen(), QStringLiteral("catalog"));

    click(ui.catalog.accountButton);
    EXPECT_EQ(visibleScreen(), QStringLiteral("account"));
    EXPECT_EQ(ui.account.summary->lines(), ui.customer.summary->lines());

    // The answer is queued before the command because the question is asked and answered while
    // trigger runs. True means yes, which closes the window.
    dialogs.answers = {true};
    trigger(ui.menu.exit);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kExitQuestion);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
