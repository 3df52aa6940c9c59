// The shop's articles: the eight computers, their descriptions and the rule by
// which the chosen article of the article list is known.
//
// Widget-free: the catalog screen's slots read the article list (items and
// chosen index), call these functions and write the results into their
// controls.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <compare>
#include <optional>

namespace catalog {

// One of the eight computers "Компютър 1" .. "Компютър 8".
//
// The name is an article's only identity; the number (1..8) is the digit at
// the end of the name and exists only so that the type is cheap to copy and
// compare. An Article can only be made for a valid number, so every function
// below may rely on it being one of the eight.
class Article {
public:
    static constexpr int count = 8;

    // The article whose name ends in `number`, or none outside 1..8.
    static constexpr std::optional<Article> fromNumber(int number)
    {
        if (number < 1 || number > count)
            return std::nullopt;
        return Article(number);
    }

    constexpr int number() const { return number_; }

    friend constexpr bool operator==(Article, Article) = default;
    friend constexpr std::strong_ordering operator<=>(Article, Article) = default;

private:
    constexpr explicit Article(int number) : number_(number) {}

    int number_;
};

// The eight articles in the order of the full article list.
std::array<Article, Article::count> allArticles();

// The article's name, "Компютър 1" .. "Компютър 8".
QString name(Article article);

// The full article list: the eight names in order, "Компютър 1" first. These
// are also the design-time items of the article list.
QStringList fullArticleList();

// The article with exactly this name (letter case and blanks included), or
// none for any other text, such as a no-match line of the search.
std::optional<Article> articleNamed(const QString& text);

// The chosen article of the article list: told by the TEXT of the chosen item,
// never by its index, since after a search the same index holds another
// article. None when nothing is chosen (-1), when the index lies outside the
// items, or when the chosen item is not an article name.
std::optional<Article> chosenArticle(const QStringList& items, int chosenIndex);

// Where an article's remark stands: first in its description, or in its
// purchase entry.
enum class RemarkPlace { Description, PurchaseEntry };

// The remark on `article` chosen at `chosenIndex` of the article list:
// "Много добър Компютър", but "Много добър артикул" for "Компютър 5" as the
// first item, and, in the description only, for "Компютър 7" as the fourth.
QString remark(Article article, int chosenIndex, RemarkPlace place);

// The lines that the description memo shows for `article` chosen at
// `chosenIndex` of the article list: the remark, the hardware lines and the
// line that names the price.
QStringList descriptionLines(Article article, int chosenIndex);

// The article's price in whole leva: what one purchase of it adds to the
// purchase total.
int price(Article article);

// The line that names the price, "На цената от 50 лв": the last line of the
// article's description and of its purchase entry.
QString priceLine(Article article);

} // namespace catalog
