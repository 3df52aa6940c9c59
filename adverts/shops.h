// The shops of the adverts screen: each stands in one city, at one place in
// that city's list, with a name and a description.
//
// Widget-free: the adverts screen gives each city a choice group and each
// shop a description box, and asks this model which shop a choice names.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

namespace adverts {

enum class City { Ruse, Varna, Sofia };
inline constexpr std::size_t kCityCount = 3;

struct Shop {
    City city;
    int index;               // the shop's place in its city's list, from 0
    QString name;            // as the city's list shows it
    QStringList description; // every line, the closing lines they share included
};

inline constexpr std::size_t kShopCount = 6;

// The shops in the order their descriptions are stacked on the screen.
const std::array<Shop, kShopCount>& shops();

// The names of a city's shops, in the order of its list.
QStringList shopNames(City city);

// The position in shops() of the shop at `index` of the city's list; none for
// no choice or a place the list does not have.
std::optional<std::size_t> shopAt(City city, int index);

} // namespace adverts
