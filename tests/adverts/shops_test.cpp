// The shops model of the adverts screen, without a window.
#include "adverts/shops.h"

#include "support/facts/shop_facts.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// The last test pairs this array with facts::cityGroups() by index, so the two must keep the same
// order.
constexpr adverts::City kCities[] = {adverts::City::Ruse, adverts::City::Varna,
                                     adverts::City::Sofia};

const QStringList& closingLines() { return facts::closingLines(); }

} // namespace

TEST(AdvertsShops, EachCityListsItsShopsFromZeroWithoutGaps)
{
    for (const adverts::City city : kCities) {
        const QStringList names = adverts::shopNames(city);
        ASSERT_FALSE(names.isEmpty());
        for (int i = 0; i < names.size(); ++i) {
            // shopAt() answers with a subscript into shops(), not with the shop, so the result is
            // checked first and then used to look the shop up.
            const auto at = adverts::shopAt(city, i);
            ASSERT_TRUE(at.has_value()) << i;
            EXPECT_EQ(adverts::shops()[*at].name, names[i]);
            EXPECT_EQ(adverts::shops()[*at].index, i);
        }
        // The first index past the list must be refused: a city with three shops answers for 0, 1
        // and 2 but not for 3.
        EXPECT_FALSE(adverts::shopAt(city, static_cast<int>(names.size())).has_value());
    }
}

TEST(AdvertsShops, NoChoiceOrAPlaceOutsideTheListNamesNoShop)
{
    for (const adverts::City city : kCities) {
        EXPECT_FALSE(adverts::shopAt(city, -1).has_value());
        EXPECT_FALSE(adverts::shopAt(city, 99).has_value());
    }
}

TEST(AdvertsShops, EveryShopIsInOneCityAtOnePlace)
{
    std::set<std::pair<adverts::City, int>> places;
    for (const adverts::Shop& shop : adverts::shops())
        EXPECT_TRUE(places.insert({shop.city, shop.index}).second) << shop.name.toStdString();
    EXPECT_EQ(places.size(), adverts::kShopCount);
}

TEST(AdvertsShops, EveryDescriptionNamesItsShopAndCityAndEndsWithTheSharedLines)
{
    // Subscripted below with the numeric value of City, so the names must follow the enumerators'
    // values.
    const QString cityNames[] = {u"Русе"_s, u"Варна"_s, u"София"_s};
    for (const adverts::Shop& shop : adverts::shops()) {
        const QStringList& d = shop.description;
        SCOPED_TRACE(shop.name.toStdString());
        // Strictly more lines than the shared ones: this keeps first() and last() valid and
        // closingAt from going below zero.
        ASSERT_GT(d.size(), closingLines().size());
        EXPECT_TRUE(d.first().startsWith(shop.name.trimmed(), Qt::CaseInsensitive));
        EXPECT_TRUE(d.first().endsWith(cityNames[static_cast<int>(shop.city)]));
        // Only "Vavader" has an empty line after the shared ones.
        const bool trailingEmpty = d.last().isEmpty();
        EXPECT_EQ(trailingEmpty, shop.name == u"Vavader"_s);
        // With 10 lines, 3 of them shared, the shared ones start at 7, or at 6 when an empty line
        // follows them.
        const qsizetype closingAt = d.size() - closingLines().size() - (trailingEmpty ? 1 : 0);
        EXPECT_EQ(d.mid(closingAt, closingLines().size()), closingLines());
    }
}

// Each city lists its shops under the names the user reads, and each shop's
// description is every line the shop wrote, blanks and all.
TEST(AdvertsShops, EveryCityListsItsShopsAndEveryShopItsLines)
{
    for (std::size_t c = 0; c < adverts::kCityCount; ++c) {
        const facts::CityGroup& city = facts::cityGroups()[c];
        EXPECT_EQ(adverts::shopNames(kCities[c]), city.items) << city.caption.toStdString();
    }
    // The loop reads both tables with one subscript, so a difference in length has to end the test
    // here.
    ASSERT_EQ(adverts::shops().size(), facts::shopAdverts().size());
    for (std::size_t i = 0; i < adverts::kShopCount; ++i) {
        const facts::ShopAdvert& expected = facts::shopAdverts()[i];
        const adverts::Shop& shop = adverts::shops()[i];
        SCOPED_TRACE(expected.lines.value(0).toStdString());
        EXPECT_EQ(shop.index, expected.index);
        EXPECT_EQ(shop.description, expected.lines);
    }
}
