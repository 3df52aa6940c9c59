/*
 * Fills the three city lists with shop names and shows one description at a time. A click in a
 * list passes its city to showShopChosenIn(), which clears the other lists and swaps the visible
 * memo. The descriptions may be built ahead by a caller; otherwise the first choice builds them.
 */
#include "shell/adverts_screen.h"

#include "adverts/pictures.h"
#include "controls/choice_group.h"
#include "controls/memo.h"
#include "controls/picture_box.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

AdvertsScreen::AdvertsScreen(QWidget* parent) : Screen("Panel3", parent, Build::ShownOnly)
{
    // First, so that the pictures decode beside the rest of the window's
    // construction.
    control<controls::PictureBox>("Image1")->setPicture(adverts::firstPicture(),
                                                        adverts::decodePicture);
    control<controls::PictureBox>("Image2")->setPicture(adverts::secondPicture(),
                                                        adverts::decodePicture);
    // The index here becomes the adverts::City value in the loop below, so this order must follow
    // the enum, not the design table, where Varna comes first.
    cities_ = {control<controls::ChoiceGroup>("RadioGroup5"),  // Ruse
               control<controls::ChoiceGroup>("RadioGroup6"),  // Varna
               control<controls::ChoiceGroup>("RadioGroup7")}; // Sofia
    registrationButton_ = control<QPushButton>("Button12");

    for (size_t c = 0; c < cities_.size(); ++c) {
        const auto city = static_cast<adverts::City>(c);
        cities_[c]->setItems(adverts::shopNames(city));
        connect(cities_[c], &controls::ChoiceGroup::choiceClicked, this,
                [this, city] { showShopChosenIn(city); });
    }
    connect(registrationButton_, &QPushButton::clicked, this,
            &AdvertsScreen::registrationRequested);
    listTabStops();
}

void AdvertsScreen::buildDescriptions()
{
    // The six pointers are assigned together, so the first one answers for all.
    if (descriptions_[0])
        return;
    // Must come before the lookups: the constructor asked for the shown controls only.
    buildHiddenControls();
    descriptions_ = {control<controls::Memo>("Memo3"), control<controls::Memo>("Memo4"),
                     control<controls::Memo>("Memo5"), control<controls::Memo>("Memo6"),
                     control<controls::Memo>("Memo7"), control<controls::Memo>("memo8")};
    for (size_t s = 0; s < descriptions_.size(); ++s) {
        const adverts::Shop& shop = adverts::shops()[s];
        descriptions_[s]->setLines(shop.description);
        descriptions_[s]->setAccessibleName(u"Описание на магазин "_s + shop.name.trimmed());
    }
    listTabStops();
}

void AdvertsScreen::showShopChosenIn(adverts::City city)
{
    buildDescriptions();
    const auto chosenCity = static_cast<size_t>(city);
    for (size_t c = 0; c < cities_.size(); ++c) {
        if (c != chosenCity)
            cities_[c]->setItemIndex(-1);
    }
    // The memos overlap in the design, so the previous one has to go first. With no shop for the
    // index, all stay hidden.
    for (controls::Memo* memo : descriptions_)
        memo->hide();
    if (const auto shop = adverts::shopAt(city, cities_[chosenCity]->itemIndex()))
        descriptions_[*shop]->show();
}
