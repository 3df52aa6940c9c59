// Entering and clearing the customer data from every place that can.
#include "support/window_fixture.h"

#include "support/customer_facts.h"

namespace {

const QString kMissing = QStringLiteral("Не са попълнени всички данни");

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
        if (name == QStringLiteral("Button1")) {
            showOnly(ui.Panel1);
            click(ui.Button1);
        } else if (name == QStringLiteral("Button12")) {
            trigger(ui.N8);
            click(ui.Button12);
        } else {
            trigger(ui.N8);
            trigger(ui.N3);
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
    EXPECT_EQ(ui.memo1->lines(), facts::summary(typed, QStringLiteral("************1111")));
    EXPECT_EQ(editTexts(), QStringList(8, QString()));
}

TEST_P(CustomerEntry, AMissingFieldChangesNothing)
{
    trigger(ui.N3);
    click(ui.Button2); // start from an empty form
    typeCustomer();
    ui.Edit8->setText(QString());
    type(ui.memo1, QStringLiteral("ръчно"));
    const QStringList typed = editTexts();
    dialogs.calls.clear();
    enter();
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel1"));
    EXPECT_EQ(ui.memo1->text(), QStringLiteral("ръчно"));
    EXPECT_EQ(editTexts(), typed);
    if (GetParam().reports) {
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, BoxCall::Message);
        EXPECT_EQ(dialogs.calls[0].text, kMissing);
    } else {
        EXPECT_TRUE(dialogs.calls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Places, CustomerEntry,
                         ::testing::Values(EntryPlace{"Button1", true}, EntryPlace{"N3", false},
                                           EntryPlace{"Button12", false}),
                         placeName<EntryPlace>);

TEST_F(WindowTest, EnteringTwiceReportsTheNowEmptyFieldsAndKeepsTheSummary)
{
    registerCustomer();
    const QStringList summary = ui.memo1->lines();
    click(ui.Button1);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kMissing);
    EXPECT_EQ(ui.memo1->lines(), summary);
}

TEST_F(WindowTest, ASecondCustomerReplacesTheFirst)
{
    registerCustomer();
    type(ui.memo1, QStringLiteral("бележка"));
    typeCustomer();
    ui.Edit1->setText(QStringLiteral("Мария"));
    click(ui.Button1);
    const QStringList lines = ui.memo1->lines();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[2], QStringLiteral("Име: Мария"));
    EXPECT_FALSE(ui.memo1->text().contains(QStringLiteral("бележка")));
}

TEST_F(WindowTest, TheFullCardNumberCannotBeBroughtBack)
{
    trigger(ui.N3);
    typeCustomer();
    click(ui.Button1);
    ui.Edit7->setFocus();
    ui.Edit7->undo();
    QTest::keyClick(ui.Edit7, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui.Edit7->text(), QString());
    EXPECT_FALSE(ui.memo1->text().contains(QStringLiteral("4111111111111111")));
}

// Where the customer data can be cleared, and the screen that shows after.
struct ClearPlace {
    const char* name;
    const char* screenAfter;
};

class CustomerClear : public WindowTest, public ::testing::WithParamInterface<ClearPlace> {};

TEST_P(CustomerClear, EmptiesMemo1AndTheFieldsOnly)
{
    registerCustomer();
    trigger(ui.N6);
    const QStringList copy = ui.memo9->lines();
    trigger(ui.N3);
    type(ui.Edit3, QStringLiteral("наполовина"));
    const QString name = QString::fromLatin1(GetParam().name);
    if (name == QStringLiteral("Button2")) {
        click(ui.Button2);
    } else if (name == QStringLiteral("N4")) {
        trigger(ui.N6);
        trigger(ui.N4);
    } else {
        trigger(ui.N6);
        click(ui.Button11);
    }
    EXPECT_EQ(visibleScreen(), QString::fromLatin1(GetParam().screenAfter));
    EXPECT_TRUE(ui.memo1->isEmpty());
    EXPECT_EQ(editTexts(), QStringList(8, QString()));
    EXPECT_EQ(ui.memo9->lines(), copy);
    EXPECT_FALSE(form.IsRegistered());
    EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Places, CustomerClear,
                         ::testing::Values(ClearPlace{"Button2", "Panel1"},
                                           ClearPlace{"N4", "Panel4"},
                                           ClearPlace{"Button11", "Panel1"}),
                         placeName<ClearPlace>);

} // namespace
