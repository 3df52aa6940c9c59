#pragma once

// The catalog as the shop wrote it down: the eight computers, their
// descriptions, the three filter groups and the search table, each spelled
// out here line by line. Tests compare the program with these tables and
// never with the program's own, so that a slip in a table of the program
// fails a test instead of being copied into its expectation.
#include "support/facts/choice_group_facts.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace facts {

using namespace Qt::StringLiterals;

// ---- The articles ------------------------------------------------------------

// The full article list, "Компютър 1" first.
inline const QStringList& articleNames()
{
    static const QStringList names = {
        u"Компютър 1"_s, u"Компютър 2"_s, u"Компютър 3"_s, u"Компютър 4"_s,
        u"Компютър 5"_s, u"Компютър 6"_s, u"Компютър 7"_s, u"Компютър 8"_s,
    };
    return names;
}

// The name of the article whose name ends in `number` (1..8).
inline const QString& articleName(int number) { return articleNames().at(number - 1); }

// The number (1..8) of the article with exactly this name, or 0 for any other
// text, such as a no-match line.
inline int articleNumberNamed(const QString& text)
{
    return static_cast<int>(articleNames().indexOf(text)) + 1;
}

// Article names for a list of article numbers, in the order given.
inline QStringList computers(std::initializer_list<int> numbers)
{
    QStringList lines;
    for (const int n : numbers)
        lines << articleName(n);
    return lines;
}

// The price of each article in leva, "Компютър 1" first: the number its
// description's last line names.
inline constexpr int kPrices[] = {50, 130, 240, 70, 270, 370, 120, 390};

// ---- The descriptions --------------------------------------------------------

inline const QString kUsualFirstLine = u"Много добър Компютър"_s;
inline const QString kPraisedFirstLine = u"Много добър артикул"_s;

// Lines 2 to the last of each article's description, "Компютър 1" first.
inline const std::vector<QStringList>& descriptionRest()
{
    static const std::vector<QStringList> rest = {
        {u"40 гб "_s, u"или 120 гб"_s, u"с рам 128"_s, u"или 256"_s, u"На цената от 50 лв"_s},
        {u"80 гб "_s, u"или 120 гб"_s, u"с рам 256"_s, u"или 512"_s, u"На цената от 130 лв"_s},
        {u"40 гб "_s, u"или 120 гб"_s, u"с рам 256"_s, u"На цената от 240 лв"_s},
        {u"40 гб "_s, u"или 80 гб"_s, u"или 120 гб"_s, u"с рам 256"_s, u"На цената от 70 лв"_s},
        {u"80 гб "_s, u"с рам 128"_s, u"с рам 512"_s, u"На цената от 270 лв"_s},
        {u"80 гб "_s, u"120 гб "_s, u"с рам 256"_s, u"На цената от 370 лв"_s},
        {u"40 гб "_s, u"или 80 гб "_s, u"с рам 128"_s, u"На цената от 120 лв"_s},
        {u"80 гб "_s, u"с рам 128"_s, u"или с рам 256"_s, u"На цената от 390 лв"_s},
    };
    return rest;
}

// The first line of the description of article `number` chosen at
// `chosenIndex`: two positions praise the article as an "артикул".
inline const QString& descriptionFirstLine(int number, int chosenIndex)
{
    struct Praised {
        int article;
        int chosenIndex;
    };
    static constexpr Praised kPraised[] = {{5, 0}, {7, 3}};
    for (const Praised& p : kPraised) {
        if (p.article == number && p.chosenIndex == chosenIndex)
            return kPraisedFirstLine;
    }
    return kUsualFirstLine;
}

// Every line the description memo shows for article `number` chosen at
// `chosenIndex`.
inline QStringList description(int number, int chosenIndex)
{
    return QStringList{descriptionFirstLine(number, chosenIndex)}
           + descriptionRest().at(number - 1);
}

// ---- The filter groups -------------------------------------------------------

using FilterGroup = ChoiceGroupFacts;

inline const std::vector<FilterGroup>& filterGroups()
{
    static const std::vector<FilterGroup> groups = {
        {u"Хард диск"_s, {u"40 Гб"_s, u"80 ГБ"_s, u"120 ГБ"_s}},
        {u"Рам памет"_s, {u"128 мб"_s, u"256 мб"_s, u"512 мб"_s}},
        {u"Според Цени"_s, {u" 0-100 лв"_s, u"110-200 лв"_s, u"210-300 лв"_s, u"310-400 лв"_s}},
    };
    return groups;
}

// ---- The search table ----------------------------------------------------------

// The three lines a search puts alone into the article list when it names no
// computer.
inline const QString kNoSuchComputer = u"няма такива Компютър"_s;        // most cells
inline const QString kNoSuchComputerJe = u"Няма такижа Компютър"_s;      // one cell
inline const QString kNoSuchComputerCapital = u"Няма такива Компютър"_s; // one cell

inline QStringList noMatchLines()
{
    return {kNoSuchComputer, kNoSuchComputerJe, kNoSuchComputerCapital};
}

struct SearchCell {
    int hardDisk; // chosen index of each filter group, -1 for no choice
    int ram;
    int price;
    std::optional<QStringList> lines; // none: the article list is left as it is
};

// All 80 cells, one row of the table after another (hard disk, then RAM, then
// price, "no choice" first in each), every cell's lines in the order the
// search appends them.
inline const std::vector<SearchCell>& searchTable()
{
    const QStringList nm{kNoSuchComputer};
    static const std::vector<SearchCell> table = {
        // no hard disk, no RAM
        {-1, -1, -1, std::nullopt},
        {-1, -1, 0, computers({1, 4})},
        {-1, -1, 1, computers({2, 7})},
        {-1, -1, 2, computers({3, 5})},
        {-1, -1, 3, computers({6, 8})},
        // no hard disk, "128 мб"
        {-1, 0, -1, computers({1, 3, 5, 7, 8})},
        {-1, 0, 0, computers({1})},
        {-1, 0, 1, computers({7})},
        {-1, 0, 2, computers({3, 5})},
        {-1, 0, 3, computers({8})},
        // no hard disk, "256 мб"
        {-1, 1, -1, computers({1, 2, 5, 6, 8})},
        {-1, 1, 0, computers({1})},
        {-1, 1, 1, computers({2})},
        {-1, 1, 2, computers({5})},
        {-1, 1, 3, computers({6, 8})},
        // no hard disk, "512 мб"
        {-1, 2, -1, computers({2, 4, 5})},
        {-1, 2, 0, computers({4})},
        {-1, 2, 1, computers({2})},
        {-1, 2, 2, computers({5})},
        {-1, 2, 3, QStringList{kNoSuchComputerCapital}},
        // "40 Гб", no RAM
        {0, -1, -1, computers({1, 3, 4, 7})},
        {0, -1, 0, computers({1, 4})},
        {0, -1, 1, computers({7})},
        {0, -1, 2, computers({3})},
        {0, -1, 3, QStringList{kNoSuchComputerJe}},
        // "40 Гб", "128 мб"
        {0, 0, -1, computers({1, 3, 7})},
        {0, 0, 0, computers({1})},
        {0, 0, 1, computers({7})},
        {0, 0, 2, computers({3})},
        {0, 0, 3, nm},
        // "40 Гб", "256 мб"
        {0, 1, -1, computers({1})},
        {0, 1, 0, computers({1})},
        {0, 1, 1, nm},
        {0, 1, 2, nm},
        {0, 1, 3, nm},
        // "40 Гб", "512 мб"
        {0, 2, -1, computers({4})},
        {0, 2, 0, computers({4})},
        {0, 2, 1, nm},
        {0, 2, 2, nm},
        {0, 2, 3, nm},
        // "80 ГБ", no RAM
        {1, -1, -1, computers({2, 5, 4, 7, 6, 8})},
        {1, -1, 0, computers({4})},
        {1, -1, 1, computers({2, 7})},
        {1, -1, 2, computers({5})},
        {1, -1, 3, computers({6, 8})},
        // "80 ГБ", "128 мб"
        {1, 0, -1, computers({5, 7, 8})},
        {1, 0, 0, nm},
        {1, 0, 1, computers({7})},
        {1, 0, 2, computers({5})},
        {1, 0, 3, computers({8})},
        // "80 ГБ", "256 мб"
        {1, 1, -1, computers({2, 5, 6, 8})},
        {1, 1, 0, nm},
        {1, 1, 1, computers({2})},
        {1, 1, 2, computers({5})},
        {1, 1, 3, computers({8, 6})},
        // "80 ГБ", "512 мб"
        {1, 2, -1, computers({2, 4, 5})},
        {1, 2, 0, computers({4})},
        {1, 2, 1, computers({2})},
        {1, 2, 2, computers({8})},
        {1, 2, 3, computers({5})},
        // "120 ГБ", no RAM
        {2, -1, -1, computers({1, 2, 3, 4, 6})},
        {2, -1, 0, computers({1, 4})},
        {2, -1, 1, computers({2})},
        {2, -1, 2, computers({3})},
        {2, -1, 3, computers({6})},
        // "120 ГБ", "128 мб"
        {2, 0, -1, computers({1, 3})},
        {2, 0, 0, nm},
        {2, 0, 1, nm},
        {2, 0, 2, nm},
        {2, 0, 3, nm},
        // "120 ГБ", "256 мб"
        {2, 1, -1, computers({6, 1, 2})},
        {2, 1, 0, computers({1})},
        {2, 1, 1, computers({2})},
        {2, 1, 2, nm},
        {2, 1, 3, nm},
        // "120 ГБ", "512 мб"
        {2, 2, -1, computers({2, 4})},
        {2, 2, 0, computers({4})},
        {2, 2, 1, computers({2})},
        {2, 2, 2, computers({3})},
        {2, 2, 3, nm},
    };
    return table;
}

// The cell for the chosen hard disk, RAM and price items.
inline const SearchCell& searchCell(int hardDisk, int ram, int price)
{
    for (const SearchCell& c : searchTable()) {
        if (c.hardDisk == hardDisk && c.ram == ram && c.price == price)
            return c;
    }
    throw std::out_of_range("no search cell for " + std::to_string(hardDisk) + ", "
                            + std::to_string(ram) + ", " + std::to_string(price));
}

// Failure messages name a cell by its filters.
inline void PrintTo(const SearchCell& c, std::ostream* os);

// A short stable name for a combination of filter choices, as the user would
// read it: "disk80_ram256_price310", "disk40_anyRam_anyPrice".
inline std::string filterName(int hardDisk, int ram, int price)
{
    static const char* const disks[] = {"anyDisk", "disk40", "disk80", "disk120"};
    static const char* const rams[] = {"anyRam", "ram128", "ram256", "ram512"};
    static const char* const prices[] = {"anyPrice", "price0", "price110", "price210", "price310"};
    return std::string(disks[hardDisk + 1]) + "_" + rams[ram + 1] + "_" + prices[price + 1];
}

inline void PrintTo(const SearchCell& c, std::ostream* os)
{
    *os << filterName(c.hardDisk, c.ram, c.price);
}

} // namespace facts
