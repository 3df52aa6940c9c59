// The customer summary and the card mask, without any window.
#include "customer/customer_data.h"

#include "support/facts/customer_facts.h"

#include <gtest/gtest.h>

#include <algorithm>

using customer::Fields;

namespace {

Fields sampleFields()
{
    Fields fields;
    // The copy does not check the room in the target, so the sample must not hold more values than
    // Fields has places. Each caller gets its own Fields to change.
    std::ranges::copy(facts::sampleCustomer(), fields.begin());
    return fields;
}

TEST(CustomerSummary, HasTheTenLinesInFieldOrderWithTheCardMasked)
{
    // A title and an empty line come first, so field i stands on line i + 2. The card of 16
    // characters becomes 12 stars and its last four digits.
    const QStringList expected{
        QStringLiteral("Данни На Потребителя"),
        QString(),
        QStringLiteral("Име: Иван"),
        QStringLiteral("Презиме: Петров"),
        QStringLiteral("Фамилия: Иванов"),
        QStringLiteral("ЕГН: 8001011234"),
        QStringLiteral("Адрес: ул. Солун 4"),
        QStringLiteral("Телефон: 0888123456"),
        QStringLiteral("Номер на кредитна карта: ************1111"),
        QStringLiteral("Номер на ПК: 12"),
    };
    EXPECT_EQ(customer::customerSummary(sampleFields()), expected);
}

TEST(CustomerSummary, WritesFieldsExactlyAsTyped)
{
    Fields f = sampleFields();
    f[0] = QStringLiteral(" ");        // one blank is text
    f[4] = QStringLiteral("  a\tb  "); // nothing trimmed
    f[7] = QStringLiteral("שלום 😀");   // right-to-left and emoji pass through
    const QStringList lines = customer::customerSummary(f);
    // One blank belongs to the label and the other is the field itself.
    EXPECT_EQ(lines[2], QStringLiteral("Име:  "));
    EXPECT_EQ(lines[6], QStringLiteral("Адрес:   a\tb  "));
    EXPECT_EQ(lines[9], QStringLiteral("Номер на ПК: שלום 😀"));
}

TEST(CustomerFields, FirstMissingIsTheFirstEmptyOne)
{
    Fields f = sampleFields();
    EXPECT_EQ(customer::firstMissingField(f), std::nullopt);
    f[7].clear();
    // The result is an index counted from 0, and an empty optional means that nothing is missing,
    // so 0 below is a real answer: the first field.
    EXPECT_EQ(customer::firstMissingField(f), 7);
    f[2].clear();
    EXPECT_EQ(customer::firstMissingField(f), 2);
    f[2] = QStringLiteral(" ");
    // A single blank counts as filled in, so the search passes field 2 and stops at field 7 again.
    EXPECT_EQ(customer::firstMissingField(f), 7);
    EXPECT_EQ(customer::firstMissingField(Fields{}), 0);
}

class CardMask : public ::testing::TestWithParam<facts::CardMask> {};

TEST_P(CardMask, KeepsExactlyTheLastFourCharacters)
{
    EXPECT_EQ(customer::maskCardNumber(GetParam().card), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardMask, ::testing::ValuesIn(facts::cardMasks()),
                         [](const ::testing::TestParamInfo<facts::CardMask>& p) {
                             return std::string(p.param.name);
                         });

// The summary writes every card as masked above (an empty card is a missing
// field, so it gives no summary).
TEST(CardMask, IsHowTheSummaryWritesTheCard)
{
    for (const facts::CardMask& c : facts::cardMasks()) {
        if (c.card.isEmpty())
            continue;
        Fields f = sampleFields();
        f[customer::kCardField] = c.card;
        // The typed list still holds the full card; the expected mask is handed over separately,
        // so the expected text does not depend on maskCardNumber.
        const QStringList typed(f.begin(), f.end());
        EXPECT_EQ(customer::customerSummary(f), facts::summary(typed, c.masked)) << c.name;
    }
}

TEST(CardMask, TheFullNumberIsInNoLineOfTheSummary)
{
    const Fields f = sampleFields();
    // The sample card must not be empty: each line contains the empty string, so the check would
    // fail on all of them.
    for (const QString& line : customer::customerSummary(f))
        EXPECT_FALSE(line.contains(f[customer::kCardField])) << line.toStdString();
}

TEST(CardMask, HugeCardNumberKeepsItsLastFour)
{
    const QString card = QString(1'000'000, QLatin1Char('7')) + QStringLiteral("4321");
    const QString masked = customer::maskCardNumber(card);
    EXPECT_EQ(masked.size(), card.size());
    // The star before the last four shows that the fifth character from the end is masked too;
    // with the count below, all the million sevens are covered.
    EXPECT_TRUE(masked.endsWith(QStringLiteral("*4321")));
    EXPECT_EQ(masked.count(QLatin1Char('*')), 1'000'000);
}

} // namespace
