// Purchase entries, the running total, the bill and the return of purchases.
#include "purchases/ledger.h"

#include "catalog/catalog.h"

#include "support/facts/catalog_facts.h"
#include "support/facts/purchase_facts.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The ledger's total is a qint32, so this is the highest total it can hold. The overflow cases
// count down from it.
constexpr qint32 kTop = std::numeric_limits<qint32>::max();

// Turns a number from 1 to 8 into an article. For any other number it throws, which GoogleTest
// reports as a failure of the running test, so a mistyped number cannot pass as "nothing chosen".
catalog::Article article(int number)
{
    const std::optional<catalog::Article> a = catalog::Article::fromNumber(number);
    if (!a)
        throw std::invalid_argument("no such article");
    return *a;
}

// The two texts that can stand in the fourth line of an entry, index 3. The second replaces the
// first only for article 5 chosen at index 0.
const QString kRemark = u"Много добър Компютър"_s;
const QString kPraise = u"Много добър артикул"_s;

// A ledger driven the way the add button drives it: the chosen article is
// told from the article list's items and chosen index.
class PurchasesLedger : public ::testing::Test {
protected:
    // The index is used twice: with the items it tells which article was chosen, and in add it is
    // the position the entry's text may depend on. Both uses must get the same value, as they do
    // here.
    std::optional<QStringList> press(const QStringList& items, int chosenIndex)
    {
        return ledger.add(catalog::chosenArticle(items, chosenIndex), chosenIndex);
    }

    const QStringList fullList = facts::articleNames();
    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // ledger and a total of 0.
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
    // An entry's lines are, by index: 0 the row of stars, 1 the name, 2 a single space, 3 the
    // remark, 4 to 7 the hardware and, last, the price. Trailing spaces are part of the text and
    // are compared too.
    const QStringList secondEntry = {
        u"*****************"_s,
        u"Компютър 2"_s,
        u" "_s,
        u"Много добър Компютър"_s,
        u"40 гб "_s,
        u"120 гб "_s,
        u"с рам 128"_s,
        u"или с рам 256"_s,
        u"На цената от 130 лв"_s,
    };

    // Indexes count from 0 and articles from 1, so index 1 in the full list is article 2.
    const std::optional<QStringList> first = press(fullList, 1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, secondEntry);
    EXPECT_EQ(ledger.total(), 130);
    EXPECT_EQ(ledger.bill(), u"130"_s);

    const std::optional<QStringList> second = press(fullList, 3);
    ASSERT_TRUE(second.has_value());
    // Fatal, because at(1) below needs the line to exist.
    ASSERT_EQ(second->size(), 9);
    EXPECT_EQ(second->at(1), u"Компютър 4"_s);
    // 130 for article 2 plus 70 for article 4: the bill covers all purchases so far, not just the
    // last one.
    EXPECT_EQ(ledger.bill(), u"200"_s);
}

TEST_F(PurchasesLedger, SameArticleTwiceGivesTwoEqualEntriesAndTwiceItsAmount)
{
    const std::optional<QStringList> first = press(fullList, 5);
    const std::optional<QStringList> second = press(fullList, 5);
    ASSERT_TRUE(first.has_value() && second.has_value());
    // Index 5 is article 6, whose entry has eight lines where articles 2 and 4 have nine. Code
    // that reads an entry must not count on a fixed length.
    ASSERT_EQ(first->size(), 8);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(ledger.total(), 2 * 370);
}

// --- Nothing chosen --------------------------------------------------------

struct NothingCase {
    // Also becomes the end of the test's name, so it must be unique within the suite and consist
    // of letters, digits and underscores only.
    const char* what;
    QStringList items;
    int chosenIndex;
};

// GoogleTest finds this function through the namespace of its argument and uses it to print the
// parameter. Without it, a failure would show the struct as raw bytes.
void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.what; }

class PurchasesNothingChosen : public ::testing::TestWithParam<NothingCase> {};

TEST_P(PurchasesNothingChosen, ChangesNothing)
{
    const NothingCase& c = GetParam();
    purchases::Ledger ledger;
    // Starts from a total of 130, so that a wrongly cleared total would show as well as a wrongly
    // increased one.
    ASSERT_TRUE(ledger.add(article(2), 1).has_value()); // something to keep

    const std::optional<QStringList> appended = ledger.add(
        catalog::chosenArticle(c.items, c.chosenIndex), c.chosenIndex);

    EXPECT_FALSE(appended.has_value());
    EXPECT_EQ(ledger.total(), 130);
    EXPECT_EQ(ledger.bill(), u"130"_s);
}

// Index -1 stands for no choice. The no-match rows use index 0, which is a valid position, so
// there the line's text has to be recognised as no article, in each of its three spellings.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchasesNothingChosen,
    ::testing::Values(NothingCase{"full_list_nothing_chosen", facts::articleNames(), -1},
                      NothingCase{
                          "narrowed_list_nothing_chosen", {u"Компютър 8"_s, u"Компютър 6"_s}, -1},
                      NothingCase{"no_match_line", {u"няма такива Компютър"_s}, 0},
                      NothingCase{"no_match_line_je", {u"Няма такижа Компютър"_s}, 0},
                      NothingCase{"no_match_line_capital", {u"Няма такива Компютър"_s}, 0},
                      NothingCase{"empty_list", {}, -1}),
    [](const ::testing::TestParamInfo<NothingCase>& caseInfo) {
        return std::string(caseInfo.param.what);
    });

TEST(PurchasesNoArticle, IsIgnoredEvenAtIndexZero)
{
    purchases::Ledger ledger;
    // Index 0 alone would be a valid position; the absent article is what makes add refuse.
    EXPECT_FALSE(ledger.add(std::nullopt, 0).has_value());
    EXPECT_EQ(ledger.total(), 0);
}

// --- Entries ---------------------------------------------------------------

// Every article chosen at every position a list of eight can give it: its
// whole entry, and its amount added to the total.
class PurchasesEntryOf : public ::testing::TestWithParam<int> {};

TEST_P(PurchasesEntryOf, IsItsLinesAtEveryPosition)
{
    const int number = GetParam();
    // Eight articles at eight positions make 64 entries. entryLines is called directly, without a
    // ledger, so the text is checked apart from the total.
    for (int index = 0; index <= 7; ++index) {
        EXPECT_EQ(purchases::entryLines(article(number), index), facts::entry(number, index))
            << "at " << index;
    }
}

TEST_P(PurchasesEntryOf, AddsItsAmountAndItsEntry)
{
    const int number = GetParam();
    purchases::Ledger ledger;
    const std::optional<QStringList> appended = ledger.add(article(number), 2);
    ASSERT_TRUE(appended.has_value());
    EXPECT_EQ(*appended, facts::entry(number, 2));
    // The ledger is new, so its total after one purchase is exactly that article's amount.
    EXPECT_EQ(ledger.total(), facts::amount(number));
    EXPECT_EQ(ledger.bill(), QString::number(facts::amount(number)));
}

// Range leaves out its end value, so this runs articles 1 to 8.
INSTANTIATE_TEST_SUITE_P(Articles, PurchasesEntryOf, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "Computer" + std::to_string(p.param);
                         });

TEST(PurchasesEntry, HardwareLinesAreTheEntrysOwnNotTheDescriptions)
{
    const QStringList entry = purchases::entryLines(article(2), 1);
    const QStringList description = facts::description(2, 1);
    // mid(4, 4) takes indexes 4 to 7, the hardware lines of the entry. The description's own
    // hardware lines begin at index 1, hence the different offset below.
    EXPECT_EQ(entry.mid(4, 4),
              (QStringList{u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"или с рам 256"_s}));
    // Passes as soon as one of the four lines differs. It would fail if entries were built from
    // the description's lines.
    EXPECT_NE(entry.mid(4, 4), description.mid(1, 4));
}

// Items and chosenIndex are the input; article and remark are what the purchase must turn out to
// be. The remark is a pointer to one of the two constants at the top, which live as long as the
// stored parameters.
struct RemarkCase {
    const char* what;
    QStringList items;
    int chosenIndex;
    int article;
    const QString* remark;
};

void PrintTo(const RemarkCase& c, std::ostream* os) { *os << c.what; }

class PurchasesRemark : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(PurchasesRemark, PraisesOnlyTheFifthComputerAtTheTop)
{
    const RemarkCase& c = GetParam();
    purchases::Ledger ledger;
    const std::optional<QStringList> appended = ledger.add(
        catalog::chosenArticle(c.items, c.chosenIndex), c.chosenIndex);
    // Has to be fatal: the lines below dereference the optional and read its fourth line.
    ASSERT_TRUE(appended.has_value());

    EXPECT_EQ(appended->at(3), *c.remark);
    EXPECT_EQ(ledger.total(), facts::amount(c.article)) << "the amount never varies";

    // Apart from the remark the entry is the one of the full list.
    QStringList expected = facts::entry(c.article, c.article - 1);
    // The expected entry is the one at the article's place in the full list, index 4 for article
    // 5, with only the remark exchanged. Any other line that varied with the position would fail
    // the comparison.
    expected[3] = *c.remark;
    EXPECT_EQ(*appended, expected);
}

// Praise needs both conditions. Article 5 at index 1, 2 or 4 gets the ordinary remark, and so do
// articles 1, 6 and 7 at index 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchasesRemark,
    ::testing::Values(
        RemarkCase{"fifth_in_full_list", facts::articleNames(), 4, 5, &kRemark},
        RemarkCase{"fifth_alone", {u"Компютър 5"_s}, 0, 5, &kPraise},
        RemarkCase{"fifth_first_of_three",
                   {u"Компютър 5"_s, u"Компютър 7"_s, u"Компютър 8"_s},
                   0,
                   5,
                   &kPraise},
        RemarkCase{"fifth_second", {u"Компютър 3"_s, u"Компютър 5"_s}, 1, 5, &kRemark},
        RemarkCase{"fifth_fourth",
                   {u"Компютър 1"_s, u"Компютър 2"_s, u"Компютър 5"_s, u"Компютър 6"_s},
                   2,
                   5,
                   &kRemark},
        // The seventh computer's description changes at index 3; its entry does not.
        RemarkCase{"seventh_fourth",
                   {u"Компютър 1"_s, u"Компютър 3"_s, u"Компютър 4"_s, u"Компютър 7"_s},
                   3,
                   7,
                   &kRemark},
        RemarkCase{"seventh_alone", {u"Компютър 7"_s}, 0, 7, &kRemark},
        RemarkCase{
            "seventh_third", {u"Компютър 1"_s, u"Компютър 3"_s, u"Компютър 7"_s}, 2, 7, &kRemark},
        RemarkCase{"first_at_top", facts::articleNames(), 0, 1, &kRemark},
        RemarkCase{"sixth_first_of_three",
                   {u"Компютър 6"_s, u"Компютър 1"_s, u"Компютър 2"_s},
                   0,
                   6,
                   &kRemark}),
    [](const ::testing::TestParamInfo<RemarkCase>& caseInfo) {
        return std::string(caseInfo.param.what);
    });

TEST(PurchasesFromSearch, EveryResultPositionAddsTheArticlesEntry)
{
    // Every line of every search result, pressed as the chosen item.
    for (const facts::SearchCell& cell : facts::searchTable()) {
        // A cell without lines of its own stands for the full article list.
        const QStringList items = cell.lines.value_or(facts::articleNames());
        for (int index = 0; index < items.size(); ++index) {
            SCOPED_TRACE(facts::filterName(cell.hardDisk, cell.ram, cell.price) + " line "
                         + std::to_string(index));
            // A new ledger for every line keeps the totals apart, so each can be compared with a
            // single amount.
            purchases::Ledger ledger;
            const std::optional<QStringList> appended = ledger.add(
                catalog::chosenArticle(items, index), index);
            const int number = facts::articleNumberNamed(items.at(index));
            // The expected number comes from the line's text alone. Zero means the line names no
            // article; the loop then goes on, because there is no entry to compare.
            if (number == 0) { // a no-match line
                EXPECT_FALSE(appended.has_value());
                continue;
            }
            ASSERT_TRUE(appended.has_value());
            EXPECT_EQ(*appended, facts::entry(number, index));
            EXPECT_EQ(ledger.total(), facts::amount(number));
        }
    }
}

// --- Bill and return -------------------------------------------------------

// The bill is the total of the moment it is asked for. That a bill already
// shown does not follow later adds is the bill label's business (the window
// tests).
TEST_F(PurchasesLedger, BillIsTheTotalAtEachMoment)
{
    // The bill follows the total through 130, 200 after another 70, and 0 after the return, so it
    // has to be worked out at each call.
    ASSERT_TRUE(press(fullList, 1).has_value());
    EXPECT_EQ(ledger.bill(), u"130"_s);
    ASSERT_TRUE(press(fullList, 3).has_value());
    EXPECT_EQ(ledger.bill(), u"200"_s);
    ledger.returnAll();
    EXPECT_EQ(ledger.bill(), u"0"_s);
}

TEST_F(PurchasesLedger, ReturnZeroesTheTotal)
{
    ASSERT_TRUE(press(fullList, 0).has_value());
    ASSERT_TRUE(press(fullList, 7).has_value());
    // The total is 50 + 390 = 440 here, from articles 1 and 8. One call takes back everything, not
    // just the last purchase.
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
    // Starts below zero, so the return has to set the total to 0 whatever its sign.
    purchases::Ledger ledger(-42);
    ledger.returnAll();
    EXPECT_EQ(ledger.total(), 0);
    EXPECT_EQ(ledger.bill(), u"0"_s);
}

struct BillCase {
    qint32 total;
    const char* text;
};

void PrintTo(const BillCase& c, std::ostream* os) { *os << c.total; }

class PurchasesBillText : public ::testing::TestWithParam<BillCase> {};

// The bill is the plain number, with a minus sign if negative but no grouping, padding or
// currency: 1234567 stays "1234567". Both ends of the qint32 range are among the cases.
TEST_P(PurchasesBillText, IsBareDecimalDigits)
{
    const purchases::Ledger ledger(GetParam().total);
    EXPECT_EQ(ledger.bill(), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Totals, PurchasesBillText,
    ::testing::Values(BillCase{0, "0"}, BillCase{-1, "-1"}, BillCase{-130, "-130"},
                      BillCase{7, "7"}, BillCase{200, "200"}, BillCase{1000, "1000"},
                      BillCase{1234567, "1234567"}, BillCase{kTop, "2147483647"},
                      BillCase{std::numeric_limits<qint32>::min(), "-2147483648"}),
    [](const ::testing::TestParamInfo<BillCase>& p) {
        // A test name may not contain a minus sign, so -130 becomes "Minus130". The sign is cut
        // from the text instead of negating the number, because the lowest qint32 has no positive
        // counterpart.
        const std::string digits = std::to_string(p.param.total);
        return p.param.total < 0 ? "Minus" + digits.substr(1) : digits;
    });

// --- The top of the total's range ------------------------------------------

// One purchase near the top of the total's range: one that would pass it is
// refused as a whole, neither total nor lines change; one that fits goes
// through.
struct OverflowCase {
    const char* name;
    qint32 start;            // the total the ledger starts from
    // These are bought one by one at index 0 before the purchase under test, and each must be
    // accepted for the case to count.
    std::vector<int> bought; // articles bought before, from the start
    int article;             // the purchase under test
    bool accepted;
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }

// Article 8 costs 390, so a start of kTop - 390 lands exactly on kTop and is accepted, while kTop
// - 389 would end one past it. At kTop itself each of the eight articles is refused, as every
// amount is above zero.
const OverflowCase kOverflowCases[] = {
    {"LandingExactlyOnTheTop", kTop - 390, {}, 8, true},
    {"OnePastTheTop", kTop - 389, {}, 8, false},
    // 240 bought leaves 260 below the top: 370 and 270 would pass it, 50 fits.
    {"AfterAPurchase370WouldPassTheTop", kTop - 500, {3}, 6, false},
    {"AfterAPurchase270WouldPassTheTop", kTop - 500, {3}, 5, false},
    {"AfterAPurchaseASmallerOneFits", kTop - 500, {3}, 1, true},
    {"AtTheTopComputer1", kTop, {}, 1, false},
    {"AtTheTopComputer2", kTop, {}, 2, false},
    {"AtTheTopComputer3", kTop, {}, 3, false},
    {"AtTheTopComputer4", kTop, {}, 4, false},
    {"AtTheTopComputer5", kTop, {}, 5, false},
    {"AtTheTopComputer6", kTop, {}, 6, false},
    {"AtTheTopComputer7", kTop, {}, 7, false},
    {"AtTheTopComputer8", kTop, {}, 8, false},
};

class PurchasesOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(PurchasesOverflow, RefusesWholeOrAddsWhole)
{
    const OverflowCase& c = GetParam();
    purchases::Ledger ledger(c.start);
    for (const int earlier : c.bought)
        ASSERT_TRUE(ledger.add(article(earlier), 0).has_value());
    // Taken after the earlier purchases, so a refusal must keep their sum: kTop - 500 plus 240
    // leaves kTop - 260.
    const qint32 totalBefore = ledger.total();

    const std::optional<QStringList> appended = ledger.add(article(c.article), 0);

    EXPECT_EQ(appended.has_value(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(*appended, facts::entry(c.article, 0));
        // This sum is formed only for accepted purchases, where it is at most kTop.
        EXPECT_EQ(ledger.total(), totalBefore + facts::amount(c.article));
        EXPECT_EQ(ledger.bill(), QString::number(totalBefore + facts::amount(c.article)));
    } else {
        // The refused amount must not be added in part or cut down to fit; the total stays as it
        // was.
        EXPECT_EQ(ledger.total(), totalBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(TopOfTheRange, PurchasesOverflow, ::testing::ValuesIn(kOverflowCases),
                         [](const ::testing::TestParamInfo<OverflowCase>& p) {
                             return std::string(p.param.name);
                         });

// At the lowest total the distance to the top is 4294967295, more than a qint32 can hold. A range
// check that worked out this distance in 32 bits would overflow, so this case guards the check's
// arithmetic as well as the sum.
TEST(PurchasesNegativeTotal, GrowsNormally)
{
    purchases::Ledger ledger(std::numeric_limits<qint32>::min());
    ASSERT_TRUE(ledger.add(article(1), 0).has_value());
    EXPECT_EQ(ledger.total(), std::numeric_limits<qint32>::min() + 50);
}

} // namespace
