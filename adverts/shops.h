#pragma once

#include <QStringList>

#include <array>
#include <optional>

namespace adverts {

// One shop of the adverts screen: the city group it stands in, its item text
// there, and the memo that describes it.
struct Shop {
    const char* group; // the city's choice group
    int item;          // the shop's index in that group
    const char* name;  // the item text (UTF-8)
    const char* memo;  // the memo with its description
};

// The shops in the order their memos are stacked on the screen.
extern const std::array<Shop, 6> kShops;

// The three city groups, in the order their handlers are named.
extern const std::array<const char*, 3> kCityGroups;

// The item texts of a city group, in order.
QStringList shopNames(const char* group);

// The lines of a shop's description memo (its own lines, then the closing
// lines every shop shares).
QStringList descriptionLines(const char* memo);

// The memo to show for the item chosen in a city group; none for no choice.
std::optional<const char*> memoFor(const char* group, int chosenIndex);

} // namespace adverts
