#include "adverts/shops.h"

#include <cstring>

namespace adverts {

namespace {

bool same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Every description ends with these lines.
const char* const kClosingLines[] = {
    "Персонал:общителни и любезни те правят ",
    "атмосферата",
    "                 Прекрасна за пазаруване",
    "Продукти от наи-висока качество на ",
    "най-ниски цени",
};

struct Description {
    const char* memo;
    std::array<const char*, 4> ownLines; // unused slots are null
    bool trailingEmptyLine;
};

const Description kDescriptions[] = {
    {"Memo3", {"Vadar е Магазин в Русе", "Адрес: улица СОлун 43 ", "            Блок Равда"}, false},
    {"Memo4", {"Vavader е Магазин в Русе", "Адрес: Улица мадара 2", "             Срещо колизелма"}, true},
    {"Memo5", {"Сапун & гъба е Магазин в Варна", "Адрес: улица Тоник 43 "}, false},
    {"Memo6", {"Чистота е Магазин в София", "Адрес: Улица Пиняда 12", "             блок Добруджа ",
               "             вх Б"}, false},
    {"Memo7", {"Пяна е Магазин в София", "Адрес: Улица Вик 44"}, false},
    {"memo8", {"Блясък е Магазин в София", "Адрес: Квартал Младост 3 ",
               "            Блок Солун вж Б "}, false},
};

} // namespace

const std::array<const char*, 3> kCityGroups = {"RadioGroup5", "RadioGroup6", "RadioGroup7"};

const std::array<Shop, 6> kShops = {{
    {"RadioGroup5", 0, "Vadar", "Memo3"},
    {"RadioGroup5", 1, "Vavader", "Memo4"},
    {"RadioGroup6", 0, "Сапун & Гъба", "Memo5"},
    {"RadioGroup7", 0, "Чистота", "Memo6"},
    {"RadioGroup7", 1, "Пяна", "Memo7"},
    {"RadioGroup7", 2, "Блясък ", "memo8"},
}};

QStringList shopNames(const char* group)
{
    QStringList names;
    for (const Shop& shop : kShops) {
        if (same(shop.group, group))
            names << QString::fromUtf8(shop.name);
    }
    return names;
}

QStringList descriptionLines(const char* memo)
{
    QStringList lines;
    for (const Description& d : kDescriptions) {
        if (!same(d.memo, memo))
            continue;
        for (const char* line : d.ownLines) {
            if (line)
                lines << QString::fromUtf8(line);
        }
        for (const char* line : kClosingLines)
            lines << QString::fromUtf8(line);
        if (d.trailingEmptyLine)
            lines << QString();
    }
    return lines;
}

std::optional<const char*> memoFor(const char* group, int chosenIndex)
{
    for (const Shop& shop : kShops) {
        if (same(shop.group, group) && shop.item == chosenIndex)
            return shop.memo;
    }
    return std::nullopt;
}

} // namespace adverts
