// Article names, the chosen-article rule and the article descriptions.
#include "catalog/catalog.h"

#include "support/facts/catalog_facts.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Unwraps fromNumber() for the description tests. It throws because GoogleTest's ASSERT macros
// work only in functions that return void; the exception fails the running test before an empty
// optional could be dereferenced.
catalog::Article article(int number)
{
    const std::optional<catalog::Article> a = catalog::Article::fromNumber(number);
    if (!a)
        throw std::invalid_argument("no such article");
    return *a;
}

// --- Names -----------------------------------------------------------------

TEST(CatalogArticles, FullListIsTheEightNamesInOrder)
{
    const QStringList names = catalog::fullArticleList();
    EXPECT_EQ(names, facts::articleNames());
    // QString::size() counts UTF-16 units, and each Cyrillic letter here is one: 8 letters, a
    // blank and a digit make 10.
    for (const QString& name : names)
        EXPECT_EQ(name.size(), 10) << "word, one blank, one digit";
}

TEST(CatalogArticles, EveryNameLeadsBackToItsArticle)
{
    // A round trip for each article: name to article, article to number, and article back to the
    // same name.
    for (int number = 1; number <= 8; ++number) {
        const std::optional<catalog::Article> found = catalog::articleNamed(
            facts::articleName(number));
        ASSERT_TRUE(found.has_value()) << number;
        EXPECT_EQ(found->number(), number);
        EXPECT_EQ(catalog::name(*found), facts::articleName(number));
    }
}

TEST(CatalogArticles, OnlyTheExactNamesAreArticles)
{
    // Each text misses a real name by one trait, such as case, blanks, alphabet or number.
    // "Компютър 10" begins with the valid "Компютър 1", so a match on the beginning alone would
    // wrongly accept it. The last three are the no-match lines that the chosenArticle cases use as
    // list items.
    const QStringList notNames = {
        u""_s,
        u"Компютър"_s,
        u"компютър 1"_s,  // letter case matters
        u"Компютър 1 "_s, // so does a trailing blank
        u" Компютър 1"_s,
        u"Компютър  1"_s,
        u"Компютър 0"_s,
        u"Компютър 9"_s,
        u"Компютър 10"_s,
        u"Kompyutar 1"_s,
        u"няма такива Компютър"_s,
        u"Няма такижа Компютър"_s,
        u"Няма такива Компютър"_s,
    };
    for (const QString& text : notNames)
        EXPECT_FALSE(catalog::articleNamed(text).has_value()) << text.toStdString();
}

TEST(CatalogArticles, OnlyNumbersOneToEightMakeAnArticle)
{
    for (const int number :
         {std::numeric_limits<int>::min(), -1, 0, 9, std::numeric_limits<int>::max()})
        EXPECT_FALSE(catalog::Article::fromNumber(number).has_value()) << number;
    for (int number = 1; number <= 8; ++number) {
        const std::optional<catalog::Article> a = catalog::Article::fromNumber(number);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->number(), number);
    }
}

// --- chosenArticle ---------------------------------------------------------

struct ChosenCase {
    // Printed when a case fails and also turned into the test's name, so it must stay unique even
    // after its punctuation and blanks have become underscores.
    const char* what;
    QStringList items;
    int chosenIndex;
    // An empty optional means that no article may come back, which is different from an article
    // with a wrong number.
    std::optional<int> expected; // article number, or none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the same namespace as
// ChosenCase. Without it a failure would show the bytes of the struct.
void PrintTo(const ChosenCase& c, std::ostream* os) { *os << c.what; }

class CatalogChosenArticle : public ::testing::TestWithParam<ChosenCase> {};

TEST_P(CatalogChosenArticle, IsToldByTheChosenItemsText)
{
    const ChosenCase& c = GetParam();
    // The article must follow from the item's text, not from the index: index 0 gives article 1 in
    // the full list but article 6 in the narrowed one.
    const std::optional<catalog::Article> chosen = catalog::chosenArticle(c.items, c.chosenIndex);
    if (c.expected) {
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->number(), *c.expected);
    } else {
        // The number is read only inside this branch, where an article exists, so that the failure
        // can say which one came back.
        if (chosen)
            ADD_FAILURE() << "expected no article, got " << chosen->number();
    }
}

// Valid indexes into the full list run from 0 to 7, so 8 is the first one past it. Both -1 and -2
// must give no article, and so must any index into an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogChosenArticle,
    ::testing::Values(
        ChosenCase{"full list, first item", facts::articleNames(), 0, 1},
        ChosenCase{"full list, fifth item", facts::articleNames(), 4, 5},
        ChosenCase{"full list, last item", facts::articleNames(), 7, 8},
        // After a search the same index holds another article.
        ChosenCase{
            "narrowed list, index 0", {u"Компютър 6"_s, u"Компютър 1"_s, u"Компютър 2"_s}, 0, 6},
        ChosenCase{
            "narrowed list, index 1", {u"Компютър 6"_s, u"Компютър 1"_s, u"Компютър 2"_s}, 1, 1},
        ChosenCase{"single item", {u"Компютър 5"_s}, 0, 5},
        ChosenCase{"reordered pair", {u"Компютър 8"_s, u"Компютър 6"_s}, 1, 6},
        ChosenCase{"nothing chosen", facts::articleNames(), -1, std::nullopt},
        ChosenCase{"nothing chosen in narrowed list", {u"Компютър 5"_s}, -1, std::nullopt},
        ChosenCase{"no-match line", {u"няма такива Компютър"_s}, 0, std::nullopt},
        ChosenCase{"other no-match line", {u"Няма такижа Компютър"_s}, 0, std::nullopt},
        ChosenCase{"third no-match line", {u"Няма такива Компютър"_s}, 0, std::nullopt},
        ChosenCase{"index past the items", {u"Компютър 5"_s}, 1, std::nullopt},
        ChosenCase{"index far past the items", facts::articleNames(), 8, std::nullopt},
        ChosenCase{"index below -1", facts::articleNames(), -2, std::nullopt},
        ChosenCase{"empty list", {}, 0, std::nullopt},
        ChosenCase{"empty list, nothing chosen", {}, -1, std::nullopt}),
    [](const ::testing::TestParamInfo<ChosenCase>& caseInfo) {
        // Test names may hold only ASCII letters, digits and underscores: "full list, first item"
        // becomes "full_list__first_item". The cast below is needed because isalnum() is undefined
        // for negative char values.
        std::string name = caseInfo.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// --- Descriptions ----------------------------------------------------------

TEST(CatalogDescription, FifthArticleFromTheFullListShowsItsFiveLines)
{
    // The comparison is exact, so the blank that ends the second line is part of the expected
    // text.
    const QStringList expected = {
        u"Много добър Компютър"_s, u"80 гб "_s, u"с рам 128"_s, u"с рам 512"_s,
        u"На цената от 270 лв"_s,
    };
    // Article 5 stands at index 4 in the full list, since numbers start at 1 and indexes at 0.
    EXPECT_EQ(catalog::descriptionLines(article(5), 4), expected);
}

// Every article chosen at every position a list of eight can give it (and
// with nothing chosen): all its lines, the first depending on the position.
class CatalogDescriptionOf : public ::testing::TestWithParam<int> {};

TEST_P(CatalogDescriptionOf, IsItsLinesAtEveryPosition)
{
    const int number = GetParam();
    // Nine positions for each of the eight articles make 72 comparisons in all. The position is
    // passed independently of the article, so combinations that the full list never produces are
    // covered too.
    for (int index = -1; index <= 7; ++index) {
        EXPECT_EQ(catalog::descriptionLines(article(number), index),
                  facts::description(number, index))
            << "at " << index;
    }
}

TEST_P(CatalogDescriptionOf, PriceIsTheOneItsLastLineNames)
{
    const int number = GetParam();
    // The table starts at 0 and the articles at 1, so article 1 takes entry 0 and article 8 entry
    // 7.
    EXPECT_EQ(catalog::price(article(number)), facts::kPrices[number - 1]);
    // Ties the price line to the description: it must equal the last of the article's expected
    // lines, trailing blanks included.
    EXPECT_EQ(catalog::priceLine(article(number)), facts::descriptionRest().at(number - 1).last());
}

// Range() leaves out its end, so this runs articles 1 to 8 and names them Computer1 to Computer8.
INSTANTIATE_TEST_SUITE_P(Articles, CatalogDescriptionOf, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "Computer" + std::to_string(p.param);
                         });

struct FirstLineCase {
    int article;
    int chosenIndex;
    // Held as narrow text and decoded with fromUtf8() when compared, so the literals in the cases
    // must reach the program as UTF-8.
    const char* firstLine;
};

void PrintTo(const FirstLineCase& c, std::ostream* os)
{
    *os << "Компютър " << c.article << " at " << c.chosenIndex;
}

class CatalogDescriptionFirstLine : public ::testing::TestWithParam<FirstLineCase> {};

TEST_P(CatalogDescriptionFirstLine, DependsOnArticleAndPosition)
{
    const FirstLineCase& c = GetParam();
    const QStringList lines = catalog::descriptionLines(article(c.article), c.chosenIndex);
    // first() must not be called on an empty list, so an empty description ends the test here.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QString::fromUtf8(c.firstLine));
}

// Praise needs both the article and its position: 5 at 0 and 7 at 3 get it, while the swapped
// pairs, 5 at 3 and 7 at 0, do not. In the full list these articles stand at 4 and 6, so there
// they get the ordinary line.
INSTANTIATE_TEST_SUITE_P(
    Positions, CatalogDescriptionFirstLine,
    ::testing::Values(
        // The two positions that praise the article.
        FirstLineCase{5, 0, "Много добър артикул"}, FirstLineCase{7, 3, "Много добър артикул"},
        // The same articles elsewhere, and in the full list.
        FirstLineCase{5, 4, "Много добър Компютър"}, FirstLineCase{5, 3, "Много добър Компютър"},
        FirstLineCase{5, 1, "Много добър Компютър"}, FirstLineCase{7, 6, "Много добър Компютър"},
        FirstLineCase{7, 1, "Много добър Компютър"}, FirstLineCase{7, 0, "Много добър Компютър"},
        FirstLineCase{7, 2, "Много добър Компютър"},
        // Other articles at the two special positions.
        FirstLineCase{1, 0, "Много добър Компютър"}, FirstLineCase{6, 0, "Много добър Компютър"},
        FirstLineCase{4, 3, "Много добър Компютър"}, FirstLineCase{8, 3, "Много добър Компютър"},
        FirstLineCase{1, 1, "Много добър Компютър"}),
    [](const ::testing::TestParamInfo<FirstLineCase>& p) {
        // Article 5 at index 0 becomes "Computer5At0". Each pair may appear once only, as test
        // names must be unique, and a negative index would put a minus sign into the name, which
        // GoogleTest does not accept.
        return "Computer" + std::to_string(p.param.article) + "At"
               + std::to_string(p.param.chosenIndex);
    });

} // namespace
