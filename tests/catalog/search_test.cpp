// The catalog search: properties of the whole search table, the cells that
// matter, and how its result lines work as an article list.
#include "catalog/search.h"

#include "catalog/catalog.h"

#include "qt_print.h"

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

const QString kNM = u"няма такива Компютър"_s;
const QString kNoMatchJe = u"Няма такижа Компютър"_s;
const QString kNoMatchCapital = u"Няма такива Компютър"_s;

bool isNoMatchLine(const QString& line)
{
    return line == kNM || line == kNoMatchJe || line == kNoMatchCapital;
}

QStringList names(std::initializer_list<int> numbers)
{
    QStringList lines;
    for (const int n : numbers)
        lines.append(u"Компютър "_s + QString::number(n));
    return lines;
}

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
    for (int h = -1; h <= 2; ++h)
        for (int r = -1; r <= 2; ++r)
            for (int p = -1; p <= 3; ++p)
                visit(Choice{h, r, p});
}

bool isNoChoice(const Choice& c)
{
    return c.hardDisk == -1 && c.ram == -1 && c.priceRange == -1;
}

// --- The whole table -------------------------------------------------------

TEST(CatalogSearchTable, EveryCellIsDistinctArticleNamesOrOneNoMatchLine)
{
    int cells = 0;
    forEveryChoice([&](const Choice& c) {
        ++cells;
        if (isNoChoice(c))
            return;
        const std::optional<QStringList> lines = catalog::searchLines(c.hardDisk, c.ram, c.priceRange);
        ASSERT_TRUE(lines.has_value()) << describe(c) << " must rewrite the list";
        ASSERT_GE(lines->size(), 1) << describe(c);

        if (lines->size() == 1 && isNoMatchLine(lines->first()))
            return;

        EXPECT_LE(lines->size(), 6) << describe(c);
        std::set<int> seen;
        for (const QString& line : *lines) {
            const std::optional<catalog::Article> a = catalog::articleNamed(line);
            ASSERT_TRUE(a.has_value()) << describe(c) << ": " << line.toStdString()
                                       << " is neither an article name nor a lone no-match line";
            EXPECT_TRUE(seen.insert(a->number()).second) << describe(c) << " names "
                                                         << line.toStdString() << " twice";
        }
    });
    EXPECT_EQ(cells, 80);
}

TEST(CatalogSearchTable, HoldsOneHundredTwentyFiveLinesAndItsNoMatchLines)
{
    qsizetype total = 0;
    std::map<QString, int> noMatchCells;
    forEveryChoice([&](const Choice& c) {
        const std::optional<QStringList> lines = catalog::searchLines(c.hardDisk, c.ram, c.priceRange);
        if (!lines)
            return;
        total += lines->size();
        for (const QString& line : *lines)
            if (isNoMatchLine(line))
                ++noMatchCells[line];
    });
    EXPECT_EQ(total, 125);
    EXPECT_EQ(noMatchCells[kNM], 16);
    EXPECT_EQ(noMatchCells[kNoMatchJe], 1);
    EXPECT_EQ(noMatchCells[kNoMatchCapital], 1);
}

TEST(CatalogSearchTable, EveryArticleCanBeFound)
{
    std::set<int> found;
    forEveryChoice([&](const Choice& c) {
        const std::optional<QStringList> lines = catalog::searchLines(c.hardDisk, c.ram, c.priceRange);
        if (!lines)
            return;
        for (const QString& line : *lines)
            if (const std::optional<catalog::Article> a = catalog::articleNamed(line))
                found.insert(a->number());
    });
    EXPECT_EQ(found, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(CatalogSearchTable, OnlyNoChoiceInAllThreeGroupsLeavesTheListAlone)
{
    EXPECT_FALSE(catalog::searchLines(-1, -1, -1).has_value());
    // One choice in any single group is enough to rewrite the list.
    EXPECT_TRUE(catalog::searchLines(0, -1, -1).has_value());
    EXPECT_TRUE(catalog::searchLines(-1, 0, -1).has_value());
    EXPECT_TRUE(catalog::searchLines(-1, -1, 0).has_value());
}

// --- Cells that matter -----------------------------------------------------

struct CellCase {
    const char* what;
    Choice choice;
    QStringList expected;
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.what;
}

class CatalogSearchCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(CatalogSearchCell, GivesItsLinesInOrder)
{
    const CellCase& c = GetParam();
    const std::optional<QStringList> lines =
        catalog::searchLines(c.choice.hardDisk, c.choice.ram, c.choice.priceRange);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Named, CatalogSearchCell,
    ::testing::Values(
        // "40 Гб", "128 мб", "310-400 лв"
        CellCase{"disk40_ram128_price310", {0, 0, 3}, {kNM}},
        // "40 Гб", no RAM, "310-400 лв"
        CellCase{"disk40_price310", {0, -1, 3}, {kNoMatchJe}},
        // no disk, "512 мб", "310-400 лв"
        CellCase{"ram512_price310", {-1, 2, 3}, {kNoMatchCapital}},
        // "80 ГБ", "256 мб", "310-400 лв": 8 above 6
        CellCase{"disk80_ram256_price310", {1, 1, 3}, names({8, 6})},
        // "80 ГБ" alone: not in ascending order
        CellCase{"disk80", {1, -1, -1}, names({2, 5, 4, 7, 6, 8})},
        // "120 ГБ", "256 мб": 6 first
        CellCase{"disk120_ram256", {2, 1, -1}, names({6, 1, 2})},
        // A price choice alone
        CellCase{"price0", {-1, -1, 0}, names({1, 4})},
        // The narrowed lists in which a description or a purchase changes its
        // remark: "Компютър 5" first, "Компютър 7" fourth.
        CellCase{"disk80_price210", {1, -1, 2}, names({5})},
        CellCase{"disk40", {0, -1, -1}, names({1, 3, 4, 7})}),
    [](const ::testing::TestParamInfo<CellCase>& caseInfo) { return std::string(caseInfo.param.what); });

// --- Indices no filter group can give --------------------------------------

TEST(CatalogSearchTable, IndicesOutsideTheFilterGroupsLeaveTheListAlone)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const Choice outside[] = {
        {-2, 0, 0}, {3, 0, 0}, {0, -2, 0}, {0, 3, 0}, {0, 0, -2}, {0, 0, 4},
        {kMin, -1, -1}, {-1, kMax, -1}, {-1, -1, kMax}, {kMax, kMax, kMax}, {kMin, kMin, kMin},
    };
    for (const Choice& c : outside)
        EXPECT_FALSE(catalog::searchLines(c.hardDisk, c.ram, c.priceRange).has_value()) << describe(c);
}

TEST(CatalogSearchTable, EveryFilterItemSelectsACell)
{
    const QStringList disks = catalog::hardDiskItems();
    const QStringList rams = catalog::ramItems();
    const QStringList prices = catalog::priceItems();
    ASSERT_EQ(disks.size(), 3);
    ASSERT_EQ(rams.size(), 3);
    ASSERT_EQ(prices.size(), 4);

    // The last item of each group has a cell; one past it has none.
    const auto lastDisk = static_cast<int>(disks.size() - 1);
    const auto lastRam = static_cast<int>(rams.size() - 1);
    const auto lastPrice = static_cast<int>(prices.size() - 1);
    EXPECT_TRUE(catalog::searchLines(lastDisk, -1, -1).has_value());
    EXPECT_TRUE(catalog::searchLines(-1, lastRam, -1).has_value());
    EXPECT_TRUE(catalog::searchLines(-1, -1, lastPrice).has_value());
    EXPECT_FALSE(catalog::searchLines(lastDisk + 1, -1, -1).has_value());
    EXPECT_FALSE(catalog::searchLines(-1, lastRam + 1, -1).has_value());
    EXPECT_FALSE(catalog::searchLines(-1, -1, lastPrice + 1).has_value());
}

TEST(CatalogSearchTable, FilterItemTextsKeepTheirOddities)
{
    EXPECT_EQ(catalog::hardDiskItems().first(), u"40 Гб"_s) << "lower-case second letter";
    EXPECT_EQ(catalog::hardDiskItems().at(1), u"80 ГБ"_s);
    EXPECT_EQ(catalog::priceItems().first(), u" 0-100 лв"_s) << "leading blank";
    EXPECT_EQ(catalog::priceItems().last(), u"310-400 лв"_s);
}

TEST(CatalogSearchTable, NoMatchLinesAreNoArticle)
{
    for (const QString& line : {kNM, kNoMatchJe, kNoMatchCapital})
        EXPECT_FALSE(catalog::articleNamed(line).has_value()) << line.toStdString();
}

// --- Result lines as the article list --------------------------------------

TEST(CatalogSearchResults, EveryLineIsChosenByItsText)
{
    forEveryChoice([](const Choice& c) {
        const std::optional<QStringList> lines = catalog::searchLines(c.hardDisk, c.ram, c.priceRange);
        if (!lines)
            return;
        for (int index = 0; index < lines->size(); ++index) {
            const QString& line = lines->at(index);
            const std::optional<catalog::Article> chosen = catalog::ChosenArticle(*lines, index);
            if (isNoMatchLine(line)) {
                EXPECT_FALSE(chosen.has_value()) << describe(c);
            } else {
                ASSERT_TRUE(chosen.has_value()) << describe(c) << " at " << index;
                EXPECT_EQ(catalog::name(*chosen), line) << describe(c) << " at " << index;
            }
        }
        // Right after the search nothing is chosen.
        EXPECT_FALSE(catalog::ChosenArticle(*lines, -1).has_value()) << describe(c);
    });
}

TEST(CatalogSearchResults, NarrowedListsReachBothPraisedPositions)
{
    // "80 ГБ" and "210-300 лв": "Компютър 5" alone, at index 0.
    const QStringList fifthAlone = catalog::searchLines(1, -1, 2).value();
    const std::optional<catalog::Article> fifth = catalog::ChosenArticle(fifthAlone, 0);
    ASSERT_TRUE(fifth.has_value());
    EXPECT_EQ(catalog::descriptionLines(*fifth, 0).first(), u"Много добър артикул"_s);

    // "40 Гб" alone: "Компютър 7" at index 3.
    const QStringList fortyGb = catalog::searchLines(0, -1, -1).value();
    const std::optional<catalog::Article> seventh = catalog::ChosenArticle(fortyGb, 3);
    ASSERT_TRUE(seventh.has_value());
    EXPECT_EQ(catalog::name(*seventh), u"Компютър 7"_s);
    EXPECT_EQ(catalog::descriptionLines(*seventh, 3).first(), u"Много добър артикул"_s);

    // "Компютър 7" second in the list for "110-200 лв": the usual first line.
    const QStringList secondPrice = catalog::searchLines(-1, -1, 1).value();
    const std::optional<catalog::Article> seventhAgain = catalog::ChosenArticle(secondPrice, 1);
    ASSERT_TRUE(seventhAgain.has_value());
    EXPECT_EQ(catalog::name(*seventhAgain), u"Компютър 7"_s);
    EXPECT_EQ(catalog::descriptionLines(*seventhAgain, 1).first(), u"Много добър Компютър"_s);
}

} // namespace
