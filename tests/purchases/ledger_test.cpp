// Purchase entries, the running total, the bill and the return of purchases.
#include "purchases/ledger.h"

#include "catalog/catalog.h"
#include "catalog/search.h"

#include "../catalog/qt_print.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr qint32 kTop = std::numeric_limits<qint32>::max();

catalog::Article article(int number)
{
    const std::optional<catalog::Article> a = catalog::Article::fromNumber(number);
    if (!a)
        throw std::invalid_argument("no such article");
    return *a;
}

// The number in a line "На цената от N лв", or -1 if the line has another form.
int priceInLine(const QString& line)
{
    static const QRegularExpression pattern(u"^На цената от (\\d+) лв$"_s);
    const QRegularExpressionMatch match = pattern.match(line);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

const QString kRemark = u"Много добър Компютър"_s;
const QString kPraise = u"Много добър артикул"_s;

// A ledger driven the way the add button drives it: the chosen article is
// told from the article list's items and chosen index.
class PurchasesLedger : public ::testing::Test {
protected:
    std::optional<QStringList> press(const QStringList& items, int chosenIndex)
    {
        return ledger.add(catalog::ChosenArticle(items, chosenIndex), chosenIndex);
    }

    const QStringList fullList = catalog::fullArticleList();
    purchases::Ledger ledger;
};

// --- Start and the typical run ---------------------------------------------

TEST_F(PurchasesLedger, StartsEmptyWithBillZero)
{
    EXPECT_EQ(ledger.total(), 0);
    EXPECT_EQ(ledger.bill(), u"0"_s);
}

TEST_F(PurchasesLedger, TypicalRunSecondThenFourthComputer)
{
    const QStringList secondEntry = {
        u"*****************"_s, u"Компютър 2"_s, u" "_s, u"Много добър Компютър"_s,
        u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"или с рам 256"_s, u"На цената от 130 лв"_s,
    };

    const std::optional<QStringList> first = press(fullList, 1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, secondEntry);
    EXPECT_EQ(ledger.total(), 130);
    EXPECT_EQ(ledger.bill(), u"130"_s);

    const std::optional<QStringList> second = press(fullList, 3);
    ASSERT_TRUE(second.has_value());
    ASSERT_EQ(second->size(), 9);
    EXPECT_EQ(second->at(1), u"Компютър 4"_s);
    EXPECT_EQ(ledger.bill(), u"200"_s);
}

TEST_F(PurchasesLedger, SameArticleTwiceGivesTwoEqualEntriesAndTwiceItsAmount)
{
    const std::optional<QStringList> first = press(fullList, 5);
    const std::optional<QStringList> second = press(fullList, 5);
    ASSERT_TRUE(first.has_value() && second.has_value());
    ASSERT_EQ(first->size(), 8);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(ledger.total(), 2 * 370);
}

// --- Nothing chosen --------------------------------------------------------

struct NothingCase {
    const char* what;
    QStringList items;
    int chosenIndex;
};

void PrintTo(const NothingCase& c, std::ostream* os)
{
    *os << c.what;
}

class PurchasesNothingChosen : public ::testing::TestWithParam<NothingCase> {};

TEST_P(PurchasesNothingChosen, ChangesNothing)
{
    const NothingCase& c = GetParam();
    purchases::Ledger ledger;
    ASSERT_TRUE(ledger.add(article(2), 1).has_value()); // something to keep

    const std::optional<QStringList> appended =
        ledger.add(catalog::ChosenArticle(c.items, c.chosenIndex), c.chosenIndex);

    EXPECT_FALSE(appended.has_value());
    EXPECT_EQ(ledger.total(), 130);
    EXPECT_EQ(ledger.bill(), u"130"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchasesNothingChosen,
    ::testing::Values(
        NothingCase{"full_list_nothing_chosen", catalog::fullArticleList(), -1},
        NothingCase{"narrowed_list_nothing_chosen", {u"Компютър 8"_s, u"Компютър 6"_s}, -1},
        NothingCase{"no_match_line", {u"няма такива Компютър"_s}, 0},
        NothingCase{"no_match_line_je", {u"Няма такижа Компютър"_s}, 0},
        NothingCase{"no_match_line_capital", {u"Няма такива Компютър"_s}, 0},
        NothingCase{"empty_list", {}, -1}),
    [](const ::testing::TestParamInfo<NothingCase>& caseInfo) { return std::string(caseInfo.param.what); });

TEST(PurchasesNoArticle, IsIgnoredEvenAtIndexZero)
{
    purchases::Ledger ledger;
    EXPECT_FALSE(ledger.add(std::nullopt, 0).has_value());
    EXPECT_EQ(ledger.total(), 0);
}

// --- Entries ---------------------------------------------------------------

TEST(PurchasesEntry, HasTheFixedFrameAroundEachArticle)
{
    for (const catalog::Article a : catalog::allArticles()) {
        const QStringList lines = purchases::entryLines(a, 1);
        const bool nine = a.number() == 1 || a.number() == 2 || a.number() == 4;
        ASSERT_EQ(lines.size(), nine ? 9 : 8) << a.number();
        EXPECT_EQ(lines.at(0), u"*****************"_s);
        EXPECT_EQ(lines.at(0).size(), 17);
        EXPECT_EQ(lines.at(1), catalog::name(a));
        EXPECT_EQ(lines.at(2), u" "_s);
        EXPECT_EQ(lines.at(3), kRemark);
        // Hardware lines carry no price.
        for (qsizetype i = 4; i + 1 < lines.size(); ++i)
            EXPECT_EQ(priceInLine(lines.at(i)), -1) << lines.at(i).toStdString();
    }
}

TEST(PurchasesEntry, PriceLineNamesWhatThePurchaseAddsAndMatchesTheDescription)
{
    for (const catalog::Article a : catalog::allArticles()) {
        purchases::Ledger ledger;
        const std::optional<QStringList> entry = ledger.add(a, 0);
        ASSERT_TRUE(entry.has_value());
        EXPECT_GT(ledger.total(), 0);
        EXPECT_EQ(priceInLine(entry->last()), ledger.total()) << a.number();
        EXPECT_EQ(entry->last(), catalog::descriptionLines(a, 0).last()) << a.number();
    }
}

TEST(PurchasesEntry, HardwareLinesAreTheEntrysOwnNotTheDescriptions)
{
    const QStringList entry = purchases::entryLines(article(2), 1);
    const QStringList description = catalog::descriptionLines(article(2), 1);
    EXPECT_EQ(entry.mid(4, 4), (QStringList{u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"или с рам 256"_s}));
    EXPECT_NE(entry.mid(4, 4), description.mid(1, 4));
}

struct RemarkCase {
    const char* what;
    QStringList items;
    int chosenIndex;
    int article;
    const QString* remark;
};

void PrintTo(const RemarkCase& c, std::ostream* os)
{
    *os << c.what;
}

class PurchasesRemark : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(PurchasesRemark, PraisesOnlyTheFifthComputerAtTheTop)
{
    const RemarkCase& c = GetParam();
    purchases::Ledger ledger;
    const std::optional<QStringList> appended =
        ledger.add(catalog::ChosenArticle(c.items, c.chosenIndex), c.chosenIndex);
    ASSERT_TRUE(appended.has_value());

    EXPECT_EQ(appended->at(1), catalog::name(article(c.article)));
    EXPECT_EQ(appended->at(3), *c.remark);
    EXPECT_EQ(ledger.total(), catalog::price(article(c.article))) << "the amount never varies";

    // Apart from the remark the entry is the one of the full list.
    const QStringList inFullList = purchases::entryLines(article(c.article), c.article - 1);
    ASSERT_EQ(appended->size(), inFullList.size());
    for (qsizetype i = 0; i < inFullList.size(); ++i) {
        if (i != 3) {
            EXPECT_EQ(appended->at(i), inFullList.at(i)) << "line " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchasesRemark,
    ::testing::Values(
        RemarkCase{"fifth_in_full_list", catalog::fullArticleList(), 4, 5, &kRemark},
        RemarkCase{"fifth_alone", {u"Компютър 5"_s}, 0, 5, &kPraise},
        RemarkCase{"fifth_first_of_three", {u"Компютър 5"_s, u"Компютър 7"_s, u"Компютър 8"_s}, 0, 5, &kPraise},
        RemarkCase{"fifth_second", {u"Компютър 3"_s, u"Компютър 5"_s}, 1, 5, &kRemark},
        RemarkCase{"fifth_fourth", {u"Компютър 1"_s, u"Компютър 2"_s, u"Компютър 5"_s, u"Компютър 6"_s}, 2, 5, &kRemark},
        // The seventh computer's description changes at index 3; its entry does not.
        RemarkCase{"seventh_fourth", {u"Компютър 1"_s, u"Компютър 3"_s, u"Компютър 4"_s, u"Компютър 7"_s}, 3, 7, &kRemark},
        RemarkCase{"seventh_alone", {u"Компютър 7"_s}, 0, 7, &kRemark},
        RemarkCase{"seventh_third", {u"Компютър 1"_s, u"Компютър 3"_s, u"Компютър 7"_s}, 2, 7, &kRemark},
        RemarkCase{"first_at_top", catalog::fullArticleList(), 0, 1, &kRemark},
        RemarkCase{"sixth_first_of_three", {u"Компютър 6"_s, u"Компютър 1"_s, u"Компютър 2"_s}, 0, 6, &kRemark}),
    [](const ::testing::TestParamInfo<RemarkCase>& caseInfo) { return std::string(caseInfo.param.what); });

TEST(PurchasesFromSearch, EveryResultPositionAddsTheArticlesEntry)
{
    // Every line of every search result, pressed as the chosen item.
    for (int h = -1; h <= 2; ++h)
        for (int r = -1; r <= 2; ++r)
            for (int p = -1; p <= 3; ++p) {
                const std::optional<QStringList> items = catalog::searchLines(h, r, p);
                if (!items)
                    continue;
                for (int index = 0; index < items->size(); ++index) {
                    purchases::Ledger ledger;
                    const std::optional<catalog::Article> chosen = catalog::ChosenArticle(*items, index);
                    const std::optional<QStringList> appended = ledger.add(chosen, index);
                    if (!chosen) {
                        EXPECT_FALSE(appended.has_value());
                        continue;
                    }
                    ASSERT_TRUE(appended.has_value());
                    EXPECT_EQ(appended->at(1), items->at(index));
                    EXPECT_EQ(ledger.total(), catalog::price(*chosen));
                    const bool praised = chosen->number() == 5 && index == 0;
                    EXPECT_EQ(appended->at(3), praised ? kPraise : kRemark)
                        << items->at(index).toStdString() << " at " << index;
                }
            }
}

// --- Bill and return -------------------------------------------------------

TEST_F(PurchasesLedger, BillIsTheTotalAtThatMoment)
{
    ASSERT_TRUE(press(fullList, 1).has_value());
    const QString shown = ledger.bill();
    ASSERT_TRUE(press(fullList, 3).has_value());
    EXPECT_EQ(shown, u"130"_s) << "an earlier bill does not follow later adds";
    EXPECT_EQ(ledger.bill(), u"200"_s);
    ledger.returnAll();
    EXPECT_EQ(shown, u"130"_s);
}

TEST_F(PurchasesLedger, ReturnZeroesTheTotal)
{
    ASSERT_TRUE(press(fullList, 0).has_value());
    ASSERT_TRUE(press(fullList, 7).has_value());
    ledger.returnAll();
    EXPECT_EQ(ledger.total(), 0);
    EXPECT_EQ(ledger.bill(), u"0"_s);

    // Buying goes on from zero afterwards.
    ASSERT_TRUE(press(fullList, 3).has_value());
    EXPECT_EQ(ledger.bill(), u"70"_s);
}

TEST_F(PurchasesLedger, ReturnWithNothingBoughtChangesNothing)
{
    ledger.returnAll();
    EXPECT_EQ(ledger.total(), 0);
    EXPECT_EQ(ledger.bill(), u"0"_s);
}

TEST(PurchasesLedgerSeeded, ReturnAlsoClearsASeededTotal)
{
    purchases::Ledger ledger(-42);
    ledger.returnAll();
    EXPECT_EQ(ledger.total(), 0);
    EXPECT_EQ(ledger.bill(), u"0"_s);
}

struct BillCase {
    qint32 total;
    const char* text;
};

void PrintTo(const BillCase& c, std::ostream* os)
{
    *os << c.total;
}

class PurchasesBillText : public ::testing::TestWithParam<BillCase> {};

TEST_P(PurchasesBillText, IsBareDecimalDigits)
{
    const purchases::Ledger ledger(GetParam().total);
    EXPECT_EQ(ledger.bill(), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Totals, PurchasesBillText,
    ::testing::Values(BillCase{0, "0"},
                      BillCase{-1, "-1"},
                      BillCase{-130, "-130"},
                      BillCase{7, "7"},
                      BillCase{200, "200"},
                      BillCase{1000, "1000"},
                      BillCase{1234567, "1234567"},
                      BillCase{kTop, "2147483647"},
                      BillCase{std::numeric_limits<qint32>::min(), "-2147483648"}));

// --- The top of the total's range ------------------------------------------

TEST(PurchasesOverflow, AddLandingExactlyOnTheTopIsAccepted)
{
    purchases::Ledger ledger(kTop - 390);
    const std::optional<QStringList> appended = ledger.add(article(8), 0);
    ASSERT_TRUE(appended.has_value());
    EXPECT_EQ(ledger.total(), kTop);
    EXPECT_EQ(ledger.bill(), u"2147483647"_s);
}

TEST(PurchasesOverflow, AddOnePastTheTopIsRefusedAndChangesNothing)
{
    purchases::Ledger ledger(kTop - 389);
    EXPECT_FALSE(ledger.add(article(8), 0).has_value());
    EXPECT_EQ(ledger.total(), kTop - 389);
}

TEST(PurchasesOverflow, RefusalKeepsTheTotalAndLetsSmallerPurchasesThrough)
{
    purchases::Ledger ledger(kTop - 500);
    ASSERT_TRUE(ledger.add(article(3), 2).has_value()); // 240: 260 below the top
    const qint32 totalBefore = ledger.total();

    EXPECT_FALSE(ledger.add(article(6), 0).has_value()); // 370 would pass the top
    EXPECT_EQ(ledger.total(), totalBefore);

    EXPECT_FALSE(ledger.add(article(5), 0).has_value()); // 270 would pass it too
    EXPECT_EQ(ledger.total(), totalBefore);

    const std::optional<QStringList> cheaper = ledger.add(article(1), 0); // 50 fits
    ASSERT_TRUE(cheaper.has_value());
    EXPECT_EQ(ledger.total(), kTop - 210);
}

TEST(PurchasesOverflow, AtTheTopEveryArticleIsRefused)
{
    for (const catalog::Article a : catalog::allArticles()) {
        purchases::Ledger ledger(kTop);
        EXPECT_FALSE(ledger.add(a, 0).has_value()) << a.number();
        EXPECT_EQ(ledger.total(), kTop);
    }
}

TEST(PurchasesOverflow, NegativeTotalsGrowNormally)
{
    purchases::Ledger ledger(std::numeric_limits<qint32>::min());
    ASSERT_TRUE(ledger.add(article(1), 0).has_value());
    EXPECT_EQ(ledger.total(), std::numeric_limits<qint32>::min() + 50);
}

} // namespace
