#pragma once

// The shops of the adverts screen as the shop wrote them down: the three city
// groups with their items, and every line of each shop's description, blanks
// and all. Tests compare the program with these and never with its own table.
#include "support/facts/choice_group_facts.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace facts {

using namespace Qt::StringLiterals;

using CityGroup = ChoiceGroupFacts;

// In the order the groups stand on the screen, top to bottom.
inline const std::vector<CityGroup>& cityGroups()
{
    static const std::vector<CityGroup> groups = {
        {u"Русе"_s, {u"Vadar"_s, u"Vavader"_s}},
        {u"Варна"_s, {u"Сапун & Гъба"_s}},
        {u"София"_s, {u"Чистота"_s, u"Пяна"_s, u"Блясък "_s}},
    };
    return groups;
}

// The five lines every description ends with.
inline const QStringList& closingLines()
{
    static const QStringList lines = {
        u"Персонал:общителни и любезни те правят "_s,  u"атмосферата"_s,
        u"                 Прекрасна за пазаруване"_s, // 17 blanks first
        u"Продукти от наи-висока качество на "_s,      u"най-ниски цени"_s,
    };
    return lines;
}

// The cities in the order of cityGroups().
enum class City { Ruse, Varna, Sofia };

struct ShopAdvert {
    City city;
    int index;         // the shop's item in its city's group
    QStringList lines; // every line of the description
};

// The six shops in the order their descriptions are stacked, bottom first.
inline const std::vector<ShopAdvert>& shopAdverts()
{
    static const std::vector<ShopAdvert> shops = {
        {City::Ruse, 0,
         QStringList{u"Vadar е Магазин в Русе"_s, u"Адрес: улица СОлун 43 "_s,
                     u"            Блок Равда"_s} // 12 blanks first
             + closingLines()},
        {City::Ruse, 1,
         QStringList{u"Vavader е Магазин в Русе"_s, u"Адрес: Улица мадара 2"_s,
                     u"             Срещо колизелма"_s} // 13 blanks first
             + closingLines() + QStringList{QString()}},
        {City::Varna, 0,
         QStringList{u"Сапун & гъба е Магазин в Варна"_s, u"Адрес: улица Тоник 43 "_s}
             + closingLines()},
        {City::Sofia, 0,
         QStringList{u"Чистота е Магазин в София"_s, u"Адрес: Улица Пиняда 12"_s,
                     u"             блок Добруджа "_s, // 13 blanks first, one at the end
                     u"             вх Б"_s}           // 13 blanks first
             + closingLines()},
        {City::Sofia, 1,
         QStringList{u"Пяна е Магазин в София"_s, u"Адрес: Улица Вик 44"_s} + closingLines()},
        {City::Sofia, 2,
         QStringList{u"Блясък е Магазин в София"_s, u"Адрес: Квартал Младост 3 "_s,
                     u"            Блок Солун вж Б "_s} // 12 blanks first, one at the end
             + closingLines()},
    };
    return shops;
}

} // namespace facts
