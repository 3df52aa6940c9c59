// Entering and clearing the customer data from every place that can.
#include "support/window/window_fixture.h"

#include "support/facts/customer_facts.h"
#include "support/facts/message_facts.h"

namespace {

using facts::kMissingData;

// Runs the same checks on the customer data from each place that can enter or clear it, with one
// parameter row per place. A row gives a starting screen and a command; the test goes to the
// screen, runs the command and compares the summary, the eight fields and the recorded boxes with
// what is expected. The plain tests between the two suites cover what one entry leaves behind for
// the next. placeName turns a row's name into the test's suffix, so names must be unique within a
// suite and use only letters, digits and underscores.
template <class Place>
std::string placeName(const ::testing::TestParamInfo<Place>& param)
{
    return param.param.name;
}

// Where an entry can be started, and whether it reports a missing field.
struct EntryPlace {
    const char* name;
    const char* from; // the screen the command is run on
    Command command;
    bool reports;
};

class CustomerEntry : public WindowTest, public ::testing::WithParamInterface<EntryPlace> {
protected:
    // A fatal failure inside goTo ends only goTo, so the macro is what keeps the command from
    // running on the wrong screen.
    void enter()
    {
        ASSERT_NO_FATAL_FAILURE(goTo(GetParam().from));
        run(GetParam().command);
    }
};

TEST_P(CustomerEntry, AllFieldsFilledWriteTheSummaryAndEmptyTheFields)
{
    // The fields are filled before enter() moves to the starting screen, so the rows that start on
    // adverts show that text typed earlier is entered by a command given elsewhere.
    typeCustomer();
    // Copied now because the entry empties the fields, and the expected summary is built from
    // these texts.
    const QStringList typed = editTexts();
    // Index 6 is the card number. Its 16 digits must appear in the summary as twelve stars and the
    // last four, 1111.
    ASSERT_EQ(typed[6], QStringLiteral("4111111111111111"));
    enter();
    EXPECT_EQ(visibleScreen(), QStringLiteral("customer"));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(ui.customer.summary->lines(),
              facts::summary(typed, QStringLiteral("************1111")));
    EXPECT_EQ(editTexts(), QStringList(8, QString()));
}

TEST_P(CustomerEntry, AMissingFieldChangesNothing)
{
    trigger(ui.menu.enterCustomer);
    click(ui.customer.clearButton); // start from an empty form
    typeCustomer();
    // One empty field out of eight is enough to hold the whole entry back.
    ui.customer.postBox->setText(QString());
    // Hand-written text shows whether an incomplete entry rewrites the summary, which a summary
    // left empty could not show.
    type(ui.customer.summary, QStringLiteral("ръчно"));
    const QStringList typed = editTexts();
    // Drops any boxes recorded during the preparation, so the count below covers only the command
    // under test.
    dialogs.calls.clear();
    enter();
    EXPECT_EQ(visibleScreen(), QStringLiteral("customer"));
    EXPECT_EQ(ui.customer.summary->text(), QStringLiteral("ръчно"));
    EXPECT_EQ(editTexts(), typed);
    // Only the enter button reports the gap. The other two commands also lead to the customer
    // screen, and there an incomplete form is left as it is without a box.
    if (GetParam().reports) {
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, BoxCall::Message);
        EXPECT_EQ(dialogs.calls[0].text, kMissingData);
    } else {
        EXPECT_TRUE(dialogs.calls.empty());
    }
}

// The rows are built before any window exists, so each command is a function that receives the
// window's controls when the test runs and picks its own from them.
INSTANTIATE_TEST_SUITE_P(
    Places, CustomerEntry,
    ::testing::Values(EntryPlace{"EnterButton", "customer",
                                 [](auto& ui) -> QObject* { return ui.customer.enterButton; },
                                 true},
                      EntryPlace{"EnterCustomerMenu", "adverts",
                                 [](auto& ui) -> QObject* { return ui.menu.enterCustomer; }, false},
                      EntryPlace{"AdvertsRegistrationButton", "adverts",
                                 [](auto& ui) -> QObject* { return ui.adverts.registrationButton; },
                                 false}),
    placeName<EntryPlace>);

using CustomerEntryTest = WindowTest;

// The first entry leaves all eight fields empty, so the second click meets an incomplete form: it
// must give one box and must not overwrite the summary with empty data.
TEST_F(CustomerEntryTest, EnteringTwiceReportsTheNowEmptyFieldsAndKeepsTheSummary)
{
    registerCustomer();
    const QStringList summary = ui.customer.summary->lines();
    click(ui.customer.enterButton);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kMissingData);
    EXPECT_EQ(ui.customer.summary->lines(), summary);
}

TEST_F(CustomerEntryTest, ASecondCustomerReplacesEveryLineOfTheFirst)
{
    registerCustomer();
    const QStringList first = ui.customer.summary->lines();
    // A note added by hand belongs to neither customer, so it shows that the new entry replaces
    // the whole text and not just the lines it knows.
    type(ui.customer.summary, QStringLiteral("бележка"));
    // The order is that of the edits, so index 6 is again the card number and ends as twelve stars
    // and 0004. Each value must differ from the first customer's, or the search for leftover lines
    // below would fail on a correct summary.
    const QStringList second = {QStringLiteral("Мария"),
                                QStringLiteral("Георгиева"),
                                QStringLiteral("Стоянова"),
                                QStringLiteral("9002023456"),
                                QStringLiteral("бул. Витоша 1"),
                                QStringLiteral("0899765432"),
                                QStringLiteral("5500000000000004"),
                                QStringLiteral("7")};
    // The cast is there because QStringList takes a signed index.
    for (size_t i = 0; i < 8; ++i)
        type(edits()[i], second[static_cast<qsizetype>(i)]);
    click(ui.customer.enterButton);
    EXPECT_EQ(ui.customer.summary->lines(),
              facts::summary(second, QStringLiteral("************0004")));
    // Only the title and the empty line are shared with the first summary.
    for (const QString& line : first.mid(2))
        EXPECT_FALSE(ui.customer.summary->lines().contains(line)) << line.toStdString();
    EXPECT_FALSE(ui.customer.summary->text().contains(QStringLiteral("бележка")));
}

// The card field must keep no undo history past the entry, or a single undo would put the 16
// digits back. Both the direct call and the keyboard shortcut are tried, as they reach the field
// by different ways.
TEST_F(CustomerEntryTest, TheFullCardNumberCannotBeBroughtBack)
{
    trigger(ui.menu.enterCustomer);
    typeCustomer();
    click(ui.customer.enterButton);
    ui.customer.cardNumber->setFocus();
    ui.customer.cardNumber->undo();
    QTest::keyClick(ui.customer.cardNumber, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui.customer.cardNumber->text(), QString());
    EXPECT_FALSE(ui.customer.summary->text().contains(QStringLiteral("4111111111111111")));
}

// Where the customer data can be cleared, and the screen that shows after.
struct ClearPlace {
    const char* name;
    const char* from; // the screen the command is run on
    Command command;
    // Differs from the starting screen only for the account's registration-error button, which
    // clears and then moves to the customer screen; the other two stay where they are.
    const char* screenAfter;
};

class CustomerClear : public WindowTest, public ::testing::WithParamInterface<ClearPlace> {};

TEST_P(CustomerClear, EmptiesTheSummaryAndTheFieldsOnly)
{
    registerCustomer();
    buyArticle(1);
    const QStringList purchases = purchaseLines();
    // Makes sure there are purchases to lose; two empty lists would compare equal below and prove
    // nothing.
    ASSERT_EQ(purchases.size(), 9);
    // Moving to the account while registered copies the summary there. The copy has to exist
    // before the clear, which must leave it alone.
    trigger(ui.menu.account);
    const QStringList copy = ui.account.summary->lines();
    trigger(ui.menu.enterCustomer);
    // Typed but not entered, so the fields are not already empty when the clear runs.
    type(ui.customer.lastName, QStringLiteral("наполовина"));
    ASSERT_NO_FATAL_FAILURE(goTo(GetParam().from));
    run(GetParam().command);
    EXPECT_EQ(visibleScreen(), QString::fromLatin1(GetParam().screenAfter));
    EXPECT_TRUE(ui.customer.summary->isEmpty());
    EXPECT_EQ(editTexts(), QStringList(8, QString()));
    EXPECT_EQ(ui.account.summary->lines(), copy);
    EXPECT_EQ(purchaseLines(), purchases);
    EXPECT_EQ(ledger.total(), 130);
    // Registration follows the summary's text, so emptying the summary also ends it.
    EXPECT_FALSE(form.isRegistered());
    EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, CustomerClear,
    ::testing::Values(
        ClearPlace{"ClearButton", "customer",
                   [](auto& ui) -> QObject* { return ui.customer.clearButton; }, "customer"},
        ClearPlace{"ClearCustomerMenu", "account",
                   [](auto& ui) -> QObject* { return ui.menu.clearCustomer; }, "account"},
        ClearPlace{"AccountRegistrationErrorButton", "account",
                   [](auto& ui) -> QObject* { return ui.account.registrationErrorButton; },
                   "customer"}),
    placeName<ClearPlace>);

} // namespace
