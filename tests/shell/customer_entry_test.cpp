// Entering and clearing the customer data from every place that can.
#include "support/window_fixture.h"

#include "support/customer_facts.h"
#include "support/message_facts.h"

namespace {

using facts::kMissingData;

template <class Place>
std::string placeName(const ::testing::TestParamInfo<Place>& param)
{
    return param.param.name;
}

// Where an entry can be started, and whether it reports a missing field.
struct EntryPlace {
    const char* name;
    bool reports;
};

class CustomerEntry : public WindowTest, public ::testing::WithParamInterface<EntryPlace> {
protected:
    void enter()
    {
        const QString name = QString::fromLatin1(GetParam().name);
        if (name == QStringLiteral("EnterButton")) {
            showOnly(ui.screens.customer);
            click(ui.customer.enterButton);
        } else if (name == QStringLiteral("AdvertsRegistrationButton")) {
            trigger(ui.menu.adverts);
            click(ui.adverts.registrationButton);
        } else {
            trigger(ui.menu.adverts);
            trigger(ui.menu.enterCustomer);
        }
    }
};

TEST_P(CustomerEntry, AllFieldsFilledWriteTheSummaryAndEmptyTheFields)
{
    typeCustomer();
    const QStringList typed = editTexts();
    ASSERT_EQ(typed[6], QStringLiteral("4111111111111111"));
    enter();
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel1"));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(ui.customer.summary->lines(), facts::summary(typed, QStringLiteral("************1111")));
    EXPECT_EQ(editTexts(), QStringList(8, QString()));
}

TEST_P(CustomerEntry, AMissingFieldChangesNothing)
{
    trigger(ui.menu.enterCustomer);
    click(ui.customer.clearButton); // start from an empty form
    typeCustomer();
    ui.customer.postBox->setText(QString());
    type(ui.customer.summary, QStringLiteral("ръчно"));
    const QStringList typed = editTexts();
    dialogs.calls.clear();
    enter();
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel1"));
    EXPECT_EQ(ui.customer.summary->text(), QStringLiteral("ръчно"));
    EXPECT_EQ(editTexts(), typed);
    if (GetParam().reports) {
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, BoxCall::Message);
        EXPECT_EQ(dialogs.calls[0].text, kMissingData);
    } else {
        EXPECT_TRUE(dialogs.calls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Places, CustomerEntry,
                         ::testing::Values(EntryPlace{"EnterButton", true},
                                           EntryPlace{"EnterCustomerMenu", false},
                                           EntryPlace{"AdvertsRegistrationButton", false}),
                         placeName<EntryPlace>);

TEST_F(WindowTest, EnteringTwiceReportsTheNowEmptyFieldsAndKeepsTheSummary)
{
    registerCustomer();
    const QStringList summary = ui.customer.summary->lines();
    click(ui.customer.enterButton);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kMissingData);
    EXPECT_EQ(ui.customer.summary->lines(), summary);
}

TEST_F(WindowTest, ASecondCustomerReplacesTheFirst)
{
    registerCustomer();
    type(ui.customer.summary, QStringLiteral("бележка"));
    typeCustomer();
    ui.customer.firstName->setText(QStringLiteral("Мария"));
    click(ui.customer.enterButton);
    const QStringList lines = ui.customer.summary->lines();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[2], QStringLiteral("Име: Мария"));
    EXPECT_FALSE(ui.customer.summary->text().contains(QStringLiteral("бележка")));
}

TEST_F(WindowTest, TheFullCardNumberCannotBeBroughtBack)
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
    const char* screenAfter;
};

class CustomerClear : public WindowTest, public ::testing::WithParamInterface<ClearPlace> {};

TEST_P(CustomerClear, EmptiesTheSummaryAndTheFieldsOnly)
{
    registerCustomer();
    trigger(ui.menu.account);
    const QStringList copy = ui.account.summary->lines();
    trigger(ui.menu.enterCustomer);
    type(ui.customer.lastName, QStringLiteral("наполовина"));
    const QString name = QString::fromLatin1(GetParam().name);
    if (name == QStringLiteral("ClearButton")) {
        click(ui.customer.clearButton);
    } else if (name == QStringLiteral("ClearCustomerMenu")) {
        trigger(ui.menu.account);
        trigger(ui.menu.clearCustomer);
    } else {
        trigger(ui.menu.account);
        click(ui.account.registrationErrorButton);
    }
    EXPECT_EQ(visibleScreen(), QString::fromLatin1(GetParam().screenAfter));
    EXPECT_TRUE(ui.customer.summary->isEmpty());
    EXPECT_EQ(editTexts(), QStringList(8, QString()));
    EXPECT_EQ(ui.account.summary->lines(), copy);
    EXPECT_FALSE(form.isRegistered());
    EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Places, CustomerClear,
                         ::testing::Values(ClearPlace{"ClearButton", "Panel1"},
                                           ClearPlace{"ClearCustomerMenu", "Panel4"},
                                           ClearPlace{"AccountRegistrationErrorButton", "Panel1"}),
                         placeName<ClearPlace>);

} // namespace
