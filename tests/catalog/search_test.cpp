// The catalog search: every cell of the search table, properties of the whole
// table, the indices at its edges, and how its result lines work as an
// article list.
#include "catalog/search.h"

#include "catalog/catalog.h"

#include "support/facts/catalog_facts.h"
#include "support/qt_print.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Checks the catalog search against expected data kept apart from it in the facts namespace. Some
// tests walk the filter choices through forEveryChoice and judge the table as a whole: totals,
// duplicates, reachable articles. Two parameterised suites compare single cells with
// facts::searchTable and probe indices at and beyond the edges. The last tests pass result lines
// to chosenArticle, which turns a position in a list into an article. An empty optional from
// searchLines means the list stays untouched, unlike a no-match result, which holds one line.
const QString& kNM = facts::kNoSuchComputer;
const QString& kNoMatchJe = facts::kNoSuchComputerJe;
const QString& kNoMatchCapital = facts::kNoSuchComputerCapital;

bool isNoMatchLine(const QString& line)
{
    return line == kNM || line == kNoMatchJe || line == kNoMatchCapital;
}

// Each index counts from 0 within its filter group, with -1 for nothing chosen. Plain ints let the
// edge cases hold values no group offers.
struct Choice {
    int hardDisk;
    int ram;
    int priceRange;
};

std::string describe(const Choice& c)
{
    return "(h=" + std::to_string(c.hardDisk) + ", r=" + std::to_string(c.ram)
           + ", p=" + std::to_string(c.priceRange) + ")";
}

// Runs `visit` for each of the 80 combinations the filter groups allow.
void forEveryChoice(const std::function<void(const Choice&)>& visit)
{
    // Disk and RAM run over -1 and three items, price over -1 and four: 4 * 4 * 5 = 80 visits. An
    // item added to a group needs its bound raised here, or it goes unvisited.
    for (int h = -1; h <= 2; ++h)
        for (int r = -1; r <= 2; ++r)
            for (int p = -1; p <= 3; ++p)
                visit(Choice{h, r, p});
}

bool isNoChoice(const Choice& c) { return c.hardDisk == -1 && c.ram == -1 && c.priceRange == -1; }

// --- The whole table -------------------------------------------------------

TEST(CatalogSearchTable, EveryCellIsDistinctArticleNamesOrOneNoMatchLine)
{
    int cells = 0;
    forEveryChoice([&](const Choice& c) {
        ++cells;
        if (isNoChoice(c))
            return;
        const std::optional<QStringList> lines = catalog::searchLines(c.hardDisk, c.ram,
                                                                      c.priceRange);
        // A fatal assertion in this lambda leaves only the lambda: the current cell is given up,
        // and forEveryChoice goes on to the next one.
        ASSERT_TRUE(lines.has_value()) << describe(c) << " must rewrite the list";
        ASSERT_GE(lines->size(), 1) << describe(c);

        // A no-match line is accepted only alone. Next to other lines it falls through to the
        // loop, where articleNamed finds no article for it and the cell fails.
        if (lines->size() == 1 && isNoMatchLine(lines->first()))
            return;

        EXPECT_LE(lines->size(), 6) << describe(c);
        std::set<int> seen;
        for (const QString& line : *lines) {
            const std::optional<catalog::Article> a = catalog::articleNamed(line);
            ASSERT_TRUE(a.has_value()) << describe(c) << ": " << line.toStdString()
                                       << " is neither an article name nor a lone no-match line";
            EXPECT_TRUE(seen.insert(a->number()).second)
                << describe(c) << " names " << line.toStdString() << " twice";
        }
    });
    EXPECT_EQ(cells, 80);
}

// Of the 125 lines, 16 + 1 + 1 = 18 are no-match lines. As those stand alone in their cells, the
// other 61 of the 79 searching cells share 107 article names.
TEST(CatalogSearchTable, HoldsOneHundredTwentyFiveLinesAndItsNoMatchLines)
{
    qsizetype total = 0;
    std::map<QString, int> noMatchCells;
    forEveryChoice([&](const Choice& c) {
        const std::optional<QStringList> lines = catalog::searchLines(c.hardDisk, c.ram,
                                                                      c.priceRange);
        if (!lines)
            return;
        total += lines->size();
        for (const QString& line : *lines)
            if (isNoMatchLine(line))
                ++noMatchCells[line];
    });
    EXPECT_EQ(total, 125);
    // Counting each wording by itself catches a cell that swaps one for another, which would leave
    // the total at 125.
    EXPECT_EQ(noMatchCells[kNM], 16);
    EXPECT_EQ(noMatchCells[kNoMatchJe], 1);
    EXPECT_EQ(noMatchCells[kNoMatchCapital], 1);
}

TEST(CatalogSearchTable, EveryArticleCanBeFound)
{
    // Collected over the whole table, so an article need only appear in one cell. The exact
    // comparison also fails on a number outside 1 to 8.
    std::set<int> found;
    forEveryChoice([&](const Choice& c) {
        const std::optional<QStringList> lines = catalog::searchLines(c.hardDisk, c.ram,
                                                                      c.priceRange);
        if (!lines)
            return;
        for (const QString& line : *lines)
            if (const std::optional<catalog::Article> a = catalog::articleNamed(line))
                found.insert(a->number());
    });
    EXPECT_EQ(found, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// --- Every cell ----------------------------------------------------------------

class CatalogSearchCell : public ::testing::TestWithParam<facts::SearchCell> {};

// List equality covers order as well as content, which matters because a line's position later
// decides what chosenArticle and descriptionLines give.
TEST_P(CatalogSearchCell, GivesItsLinesInOrder)
{
    const facts::SearchCell& c = GetParam();
    const std::optional<QStringList> lines = catalog::searchLines(c.hardDisk, c.ram, c.price);
    // Must be fatal: past this point c.lines alone decides whether lines is dereferenced.
    ASSERT_EQ(lines.has_value(), c.lines.has_value());
    if (c.lines) {
        EXPECT_EQ(*lines, *c.lines);
    }
}

INSTANTIATE_TEST_SUITE_P(AllEighty, CatalogSearchCell, ::testing::ValuesIn(facts::searchTable()),
                         [](const ::testing::TestParamInfo<facts::SearchCell>& p) {
                             return facts::filterName(p.param.hardDisk, p.param.ram, p.param.price);
                         });

// --- Indices at and past the ends of the filter groups --------------------------

struct RangeCase {
    const char* name;
    Choice choice;
    bool hasCell; // false: the list is left as it is
};

// The extremes expose arithmetic done on an index before its range check: kMax + 1 overflows an
// int.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// A flattened table could hide a bad index by landing on another cell. With cells at (h + 1) * 20
// + (r + 1) * 5 + (p + 1), the choice {-1, -1, 4} gives 5, the same place as the valid {-1, 0,
// -1}.
const RangeCase kRangeCases[] = {
    // No choice in all three groups is the one cell that rewrites nothing.
    {"NoChoiceAnywhere", {-1, -1, -1}, false},
    // A choice in any single group is enough to rewrite the list.
    {"FirstDiskAlone", {0, -1, -1}, true},
    {"FirstRamAlone", {-1, 0, -1}, true},
    {"FirstPriceAlone", {-1, -1, 0}, true},
    // The last item of each group has a cell; one past it has none.
    {"LastDiskAlone", {2, -1, -1}, true},
    {"LastRamAlone", {-1, 2, -1}, true},
    {"LastPriceAlone", {-1, -1, 3}, true},
    {"DiskOnePastTheEnd", {3, -1, -1}, false},
    {"RamOnePastTheEnd", {-1, 3, -1}, false},
    {"PriceOnePastTheEnd", {-1, -1, 4}, false},
    // Indices no filter group can give.
    {"DiskBelowNoChoice", {-2, 0, 0}, false},
    {"DiskPastTheEndWithOthersChosen", {3, 0, 0}, false},
    {"RamBelowNoChoice", {0, -2, 0}, false},
    {"RamPastTheEndWithOthersChosen", {0, 3, 0}, false},
    {"PriceBelowNoChoice", {0, 0, -2}, false},
    {"PricePastTheEndWithOthersChosen", {0, 0, 4}, false},
    {"SmallestDisk", {kMin, -1, -1}, false},
    {"LargestRam", {-1, kMax, -1}, false},
    {"LargestPrice", {-1, -1, kMax}, false},
    {"LargestEverywhere", {kMax, kMax, kMax}, false},
    {"SmallestEverywhere", {kMin, kMin, kMin}, false},
};

class CatalogSearchRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(CatalogSearchRange, OnlyChoicesTheGroupsCanMakeRewriteTheList)
{
    const Choice& c = GetParam().choice;
    EXPECT_EQ(catalog::searchLines(c.hardDisk, c.ram, c.priceRange).has_value(), GetParam().hasCell)
        << describe(c);
}

INSTANTIATE_TEST_SUITE_P(Indices, CatalogSearchRange, ::testing::ValuesIn(kRangeCases),
                         [](const ::testing::TestParamInfo<RangeCase>& p) {
                             return std::string(p.param.name);
                         });

// Item order counts too, as an item's position is the index handed to searchLines. The facts keep
// the groups in the order disk, RAM, price.
TEST(CatalogSearchTable, FilterItemsAreTheDesignedTextsWithTheirOddities)
{
    // "40 Гб" has a lower-case second letter, " 0-100 лв" a leading blank.
    EXPECT_EQ(catalog::hardDiskItems(), facts::filterGroups()[0].items);
    EXPECT_EQ(catalog::ramItems(), facts::filterGroups()[1].items);
    EXPECT_EQ(catalog::priceItems(), facts::filterGroups()[2].items);
}

// The table tests rely on this to tell the two kinds of line apart. If a no-match line named an
// article, EveryArticleCanBeFound could pass without that article being listed.
TEST(CatalogSearchTable, NoMatchLinesAreNoArticle)
{
    for (const QString& line : {kNM, kNoMatchJe, kNoMatchCapital})
        EXPECT_FALSE(catalog::articleNamed(line).has_value()) << line.toStdString();
}

// --- Result lines as the article list --------------------------------------

TEST(CatalogSearchResults, EveryLineIsChosenByItsText)
{
    // Takes the lines from the facts instead of calling searchLines, so an error in the search
    // cannot show up here as one in chosenArticle.
    for (const facts::SearchCell& c : facts::searchTable()) {
        if (!c.lines)
            continue;
        const QStringList& lines = *c.lines;
        const std::string where = facts::filterName(c.hardDisk, c.ram, c.price);
        for (int index = 0; index < lines.size(); ++index) {
            const std::optional<catalog::Article> chosen = catalog::chosenArticle(lines, index);
            const int number = facts::articleNumberNamed(lines.at(index));
            if (number == 0) {
                EXPECT_FALSE(chosen.has_value()) << where;
            } else {
                ASSERT_TRUE(chosen.has_value()) << where << " at " << index;
                EXPECT_EQ(chosen->number(), number) << where << " at " << index;
            }
        }
        // Right after the search nothing is chosen.
        EXPECT_FALSE(catalog::chosenArticle(lines, -1).has_value()) << where;
    }
}

// The first description line depends on the article together with its position. One article reads
// differently at index 3 and at index 1, so descriptionLines needs the index the article was
// chosen at.
TEST(CatalogSearchResults, NarrowedListsReachBothPraisedPositions)
{
    // "80 ГБ" and "210-300 лв": "Компютър 5" alone, at index 0.
    const QStringList fifthAlone = catalog::searchLines(1, -1, 2).value();
    const std::optional<catalog::Article> fifth = catalog::chosenArticle(fifthAlone, 0);
    ASSERT_TRUE(fifth.has_value());
    EXPECT_EQ(catalog::descriptionLines(*fifth, 0).first(), u"Много добър артикул"_s);

    // "40 Гб" alone: "Компютър 7" at index 3.
    const QStringList fortyGb = catalog::searchLines(0, -1, -1).value();
    const std::optional<catalog::Article> seventh = catalog::chosenArticle(fortyGb, 3);
    ASSERT_TRUE(seventh.has_value());
    EXPECT_EQ(catalog::name(*seventh), u"Компютър 7"_s);
    EXPECT_EQ(catalog::descriptionLines(*seventh, 3).first(), u"Много добър артикул"_s);

    // "Компютър 7" second in the list for "110-200 лв": the usual first line.
    const QStringList secondPrice = catalog::searchLines(-1, -1, 1).value();
    const std::optional<catalog::Article> seventhAgain = catalog::chosenArticle(secondPrice, 1);
    ASSERT_TRUE(seventhAgain.has_value());
    EXPECT_EQ(catalog::name(*seventhAgain), u"Компютър 7"_s);
    EXPECT_EQ(catalog::descriptionLines(*seventhAgain, 1).first(), u"Много добър Компютър"_s);
}

} // namespace
