#pragma once

#include "adverts/shops.h"
#include "shell/screen.h"

#include <array>

class QPushButton;

namespace controls {
class ChoiceGroup;
class Memo;
} // namespace controls

// The adverts screen: the shops of three cities, the description of the
// chosen shop and two pictures. The descriptions are hidden until a shop is
// chosen, so they are built after the rest: buildDescriptions().
class AdvertsScreen final : public Screen {
    Q_OBJECT

public:
    explicit AdvertsScreen(QWidget* parent);

    // Builds the six descriptions, hidden, if they are not built yet.
    void buildDescriptions();

Q_SIGNALS:
    // "Премини към Регистрация": the customer data screen, entering the
    // data quietly.
    void registrationRequested();

private:
    // After a choice in `city`'s list: that city's shop is the only one
    // chosen, and its description the only one shown.
    void showShopChosenIn(adverts::City city);

    std::array<controls::ChoiceGroup*, adverts::kCityCount> cities_{}; // in adverts::City order
    std::array<controls::Memo*, adverts::kShopCount> descriptions_{};  // in adverts::shops() order
    QPushButton* registrationButton_ = nullptr; // "Премини към Регистрация"
};
