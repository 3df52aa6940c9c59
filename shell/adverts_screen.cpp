#include "shell/adverts_screen.h"

#include "adverts/pictures.h"
#include "toolkit/choice_group.h"
#include "toolkit/memo.h"
#include "toolkit/picture_box.h"

using namespace Qt::StringLiterals;

AdvertsScreen::AdvertsScreen(const form1::CommandSink& sink, QWidget* parent)
    : Screen("Panel3", sink, parent)
{
    // First, so that the pictures decode beside the rest of the window's
    // construction.
    control<toolkit::PictureBox>("Image1")->setPicture(adverts::firstPicture(), adverts::decodePicture);
    control<toolkit::PictureBox>("Image2")->setPicture(adverts::secondPicture(), adverts::decodePicture);
    cities_ = {control<toolkit::ChoiceGroup>("RadioGroup5"),  // Ruse
               control<toolkit::ChoiceGroup>("RadioGroup6"),  // Varna
               control<toolkit::ChoiceGroup>("RadioGroup7")}; // Sofia
    descriptions_ = {control<toolkit::Memo>("Memo3"), control<toolkit::Memo>("Memo4"),
                     control<toolkit::Memo>("Memo5"), control<toolkit::Memo>("Memo6"),
                     control<toolkit::Memo>("Memo7"), control<toolkit::Memo>("memo8")};

    for (size_t c = 0; c < cities_.size(); ++c)
        cities_[c]->setItems(adverts::shopNames(static_cast<adverts::City>(c)));
    for (size_t s = 0; s < descriptions_.size(); ++s) {
        const adverts::Shop& shop = adverts::shops()[s];
        descriptions_[s]->setLines(shop.description);
        descriptions_[s]->setAccessibleName(u"Описание на магазин "_s + shop.name.trimmed());
    }

    listTabStops();
}

void AdvertsScreen::showShopChosenIn(const QObject* city)
{
    std::optional<std::size_t> chosenShop;
    for (size_t c = 0; c < cities_.size(); ++c) {
        if (cities_[c] == city)
            chosenShop = adverts::shopAt(static_cast<adverts::City>(c), cities_[c]->itemIndex());
        else
            cities_[c]->setItemIndex(-1);
    }
    for (toolkit::Memo* memo : descriptions_)
        memo->hide();
    if (chosenShop)
        descriptions_[*chosenShop]->show();
}
