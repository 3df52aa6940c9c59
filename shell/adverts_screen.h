#pragma once

#include "adverts/shops.h"
#include "shell/screen.h"

#include <array>

namespace toolkit {
class ChoiceGroup;
class Memo;
} // namespace toolkit

// The adverts screen: the shops of three cities, the description of the
// chosen shop and two pictures.
class AdvertsScreen final : public form1::Screen {
    Q_OBJECT

public:
    AdvertsScreen(const form1::CommandSink& sink, QWidget* parent);

    // After a choice in the city list `city`: that city's shop is the only one
    // chosen, and its description the only one shown.
    void showShopChosenIn(const QObject* city);

private:
    std::array<toolkit::ChoiceGroup*, adverts::kCityCount> cities_{}; // in adverts::City order
    std::array<toolkit::Memo*, adverts::kShopCount> descriptions_{};   // in adverts::shops() order
};
