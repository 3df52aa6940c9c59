/*
 * Holds the fixed table of shops and looks things up in it by linear scan. The table is built on
 * the first call of shops(), each description joining the shop's own lines to the shared closing
 * ones. shopNames() then goes by row order, shopAt() by the stored index.
 */
#include "adverts/shops.h"

using namespace Qt::StringLiterals;

namespace adverts {

namespace {

// Every description ends with these lines.
QStringList closingLines()
{
    return {
        u"Персонал:общителни и любезни те правят "_s,
        u"атмосферата"_s,
        u"                 Прекрасна за пазаруване"_s,
        u"Продукти от наи-висока качество на "_s,
        u"най-ниски цени"_s,
    };
}

Shop shop(City city, int index, QString name, QStringList ownLines, bool trailingEmptyLine = false)
{
    QStringList description = std::move(ownLines) + closingLines();
    if (trailingEmptyLine)
        description << QString();
    return {city, index, std::move(name), std::move(description)};
}

} // namespace

const std::array<Shop, kShopCount>& shops()
{
    using enum City;
    // Within a city, rows must stand in rising index from 0, since shopNames() lists them in row
    // order while shopAt() matches the index. With fewer rows than kShopCount, the rest would be
    // value-initialized and count as nameless Ruse shops at index 0.
    static const std::array<Shop, kShopCount> table = {
        shop(Ruse, 0, u"Vadar"_s,
             {u"Vadar е Магазин в Русе"_s, u"Адрес: улица СОлун 43 "_s,
              u"            Блок Равда"_s}),
        shop(Ruse, 1, u"Vavader"_s,
             {u"Vavader е Магазин в Русе"_s, u"Адрес: Улица мадара 2"_s,
              u"             Срещо колизелма"_s},
             true),
        shop(Varna, 0, u"Сапун & Гъба"_s,
             {u"Сапун & гъба е Магазин в Варна"_s, u"Адрес: улица Тоник 43 "_s}),
        shop(Sofia, 0, u"Чистота"_s,
             {u"Чистота е Магазин в София"_s, u"Адрес: Улица Пиняда 12"_s,
              u"             блок Добруджа "_s, u"             вх Б"_s}),
        shop(Sofia, 1, u"Пяна"_s, {u"Пяна е Магазин в София"_s, u"Адрес: Улица Вик 44"_s}),
        shop(Sofia, 2, u"Блясък "_s,
             {u"Блясък е Магазин в София"_s, u"Адрес: Квартал Младост 3 "_s,
              u"            Блок Солун вж Б "_s}),
    };
    return table;
}

QStringList shopNames(City city)
{
    QStringList names;
    for (const Shop& s : shops()) {
        if (s.city == city)
            names << s.name;
    }
    return names;
}

std::optional<std::size_t> shopAt(City city, int index)
{
    // Sofia with index 1 gives position 4, while -1 matches no row.
    for (std::size_t i = 0; i < shops().size(); ++i) {
        if (shops()[i].city == city && shops()[i].index == index)
            return i;
    }
    return std::nullopt;
}

} // namespace adverts
