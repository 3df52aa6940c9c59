#include "catalog/search.h"

#include "catalog/catalog.h"

#include <QStringView>

#include <array>
#include <cstddef>

using namespace Qt::StringLiterals;

namespace catalog {

namespace {

constexpr int kHardDiskChoices = 3;
constexpr int kRamChoices = 3;
constexpr int kPriceChoices = 4;

// The no-match line that most cells use; written "NM" in the table below.
constexpr QStringView kNoMatch = u"няма такива Компютър";
constexpr QStringView kNoMatchLowerJe = u"Няма такижа Компютър";
constexpr QStringView kNoMatchCapital = u"Няма такива Компютър";

// A cell that leaves the article list as it is.
constexpr QStringView kListNotChanged = u"list not changed";

// The search table. One row per hard disk and RAM choice, one column per price
// choice ("no choice" first). A cell is one of:
//   - article numbers separated by commas, in the order the lines are
//     appended ("6, 1, 2" gives "Компютър 6", "Компютър 1", "Компютър 2");
//   - "NM", the line "няма такива Компютър";
//   - one of the two other no-match lines, written out;
//   - "list not changed".
using Row = std::array<QStringView, 1 + kPriceChoices>;
// clang-format off
constexpr std::array<Row, (1 + kHardDiskChoices) * (1 + kRamChoices)> kSearchTable = {{
    //  Хард диск / Рам памет       no price choice       " 0-100 лв"  "110-200 лв"  "210-300 лв"  "310-400 лв"
    /* no choice / no choice */ {u"list not changed",     u"1, 4",     u"2, 7",      u"3, 5",      u"6, 8"},
    /* no choice / "128 мб"  */ {u"1, 3, 5, 7, 8",        u"1",        u"7",         u"3, 5",      u"8"},
    /* no choice / "256 мб"  */ {u"1, 2, 5, 6, 8",        u"1",        u"2",         u"5",         u"6, 8"},
    /* no choice / "512 мб"  */ {u"2, 4, 5",              u"4",        u"2",         u"5",         u"Няма такива Компютър"},
    /* "40 Гб"   / no choice */ {u"1, 3, 4, 7",           u"1, 4",     u"7",         u"3",         u"Няма такижа Компютър"},
    /* "40 Гб"   / "128 мб"  */ {u"1, 3, 7",              u"1",        u"7",         u"3",         u"NM"},
    /* "40 Гб"   / "256 мб"  */ {u"1",                    u"1",        u"NM",        u"NM",        u"NM"},
    /* "40 Гб"   / "512 мб"  */ {u"4",                    u"4",        u"NM",        u"NM",        u"NM"},
    /* "80 ГБ"   / no choice */ {u"2, 5, 4, 7, 6, 8",     u"4",        u"2, 7",      u"5",         u"6, 8"},
    /* "80 ГБ"   / "128 мб"  */ {u"5, 7, 8",              u"NM",       u"7",         u"5",         u"8"},
    /* "80 ГБ"   / "256 мб"  */ {u"2, 5, 6, 8",           u"NM",       u"2",         u"5",         u"8, 6"},
    /* "80 ГБ"   / "512 мб"  */ {u"2, 4, 5",              u"4",        u"2",         u"8",         u"5"},
    /* "120 ГБ"  / no choice */ {u"1, 2, 3, 4, 6",        u"1, 4",     u"2",         u"3",         u"6"},
    /* "120 ГБ"  / "128 мб"  */ {u"1, 3",                 u"NM",       u"NM",        u"NM",        u"NM"},
    /* "120 ГБ"  / "256 мб"  */ {u"6, 1, 2",              u"1",        u"2",         u"NM",        u"NM"},
    /* "120 ГБ"  / "512 мб"  */ {u"2, 4",                 u"4",        u"2",         u"3",         u"NM"},
}};
// clang-format on

// ---- The table's shape, checked by the compiler --------------------------------

constexpr bool same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Article numbers 1 to 8, each at most once, one digit each and separated by
// ", ": a digit stands at every third character.
constexpr bool isArticleList(QStringView cell)
{
    bool seen[1 + Article::count] = {};
    for (qsizetype i = 0; i < cell.size(); i += 3) {
        const char16_t digit = cell[i].unicode();
        if (digit < u'1' || digit > u'0' + Article::count || seen[digit - u'0'])
            return false;
        seen[digit - u'0'] = true;
        if (i + 1 == cell.size())
            return true;
        if (i + 3 > cell.size() || cell[i + 1] != u',' || cell[i + 2] != u' ')
            return false;
    }
    return false; // empty
}

constexpr bool isNoMatch(QStringView cell)
{
    return same(cell, u"NM") || same(cell, kNoMatchLowerJe) || same(cell, kNoMatchCapital);
}

// How many cells of the table are `form`.
constexpr int cellsReading(QStringView form)
{
    int count = 0;
    for (const Row& row : kSearchTable) {
        for (const QStringView cell : row)
            count += same(cell, form);
    }
    return count;
}

// Every cell is an article list or a no-match line, except the one with no
// choice in all three groups, which leaves the list as it is.
constexpr bool everyCellIsWellFormed()
{
    for (std::size_t r = 0; r < kSearchTable.size(); ++r) {
        for (std::size_t c = 0; c < kSearchTable[r].size(); ++c) {
            const QStringView cell = kSearchTable[r][c];
            const bool noChoiceAtAll = r == 0 && c == 0;
            if (noChoiceAtAll ? !same(cell, kListNotChanged)
                              : !(isArticleList(cell) || isNoMatch(cell)))
                return false;
        }
    }
    return true;
}

// The lines the table gives in all: one per article number, one per
// no-match cell.
constexpr int resultLines()
{
    int lines = 0;
    for (const Row& row : kSearchTable) {
        for (const QStringView cell : row)
            lines += isNoMatch(cell) ? 1 : isArticleList(cell) ? int(cell.size() + 2) / 3 : 0;
    }
    return lines;
}

static_assert(everyCellIsWellFormed(), "a cell of the search table is malformed");
static_assert(cellsReading(u"NM") == 16 && cellsReading(kNoMatchLowerJe) == 1
                  && cellsReading(kNoMatchCapital) == 1,
              "the search table's no-match cells");
static_assert(resultLines() == 125, "the search table's result lines");

// The lines of one cell of the table above.
std::optional<QStringList> cellLines(QStringView cell)
{
    if (same(cell, kListNotChanged))
        return std::nullopt;
    if (same(cell, u"NM"))
        return QStringList{kNoMatch.toString()};
    if (isNoMatch(cell))
        return QStringList{cell.toString()};

    QStringList lines;
    for (qsizetype i = 0; i < cell.size(); i += 3) // a digit at every third character
        lines.append(name(*Article::fromNumber(cell[i].digitValue())));
    return lines;
}

} // namespace

QStringList hardDiskItems() { return {u"40 Гб"_s, u"80 ГБ"_s, u"120 ГБ"_s}; }

QStringList ramItems() { return {u"128 мб"_s, u"256 мб"_s, u"512 мб"_s}; }

QStringList priceItems()
{
    return {u" 0-100 лв"_s, u"110-200 лв"_s, u"210-300 лв"_s, u"310-400 лв"_s};
}

std::optional<QStringList> searchLines(int hardDisk, int ram, int priceRange)
{
    const bool inRange = hardDisk >= -1 && hardDisk < kHardDiskChoices && ram >= -1
                         && ram < kRamChoices && priceRange >= -1 && priceRange < kPriceChoices;
    if (!inRange)
        return std::nullopt;

    const auto row = static_cast<std::size_t>((hardDisk + 1) * (1 + kRamChoices) + (ram + 1));
    const auto column = static_cast<std::size_t>(priceRange + 1);
    return cellLines(kSearchTable[row][column]);
}

} // namespace catalog
