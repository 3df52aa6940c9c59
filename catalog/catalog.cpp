/*
 * Answers questions about an article from two constant tables, prices and hardware lines, both
 * indexed through slot(). Names are built from the number, and articleNamed reverses that by
 * comparing a text with each built name. A chosen list item therefore goes from index to text to
 * Article, and the Article then gives the remark, description and price.
 */
#include "catalog/catalog.h"

#include <cstddef>

using namespace Qt::StringLiterals;

namespace catalog {

namespace {

// Articles count from 1 and the tables from 0: article 8 reads element 7.
std::size_t slot(Article article) { return static_cast<std::size_t>(article.number() - 1); }

// Prices in leva, "Компютър 1" first.
constexpr std::array<int, Article::count> kPrices = {50, 130, 240, 70, 270, 370, 120, 390};

// Description lines from the second to the one before the price line,
// "Компютър 1" first; every line exactly as the memo shows it, trailing blanks
// included.
const std::array<QStringList, Article::count>& descriptionTable()
{
    // Built once, on the first call; the reference handed out stays valid afterwards.
    static const std::array<QStringList, Article::count> table = {{
        /* 1 */ {u"40 гб "_s, u"или 120 гб"_s, u"с рам 128"_s, u"или 256"_s},
        /* 2 */ {u"80 гб "_s, u"или 120 гб"_s, u"с рам 256"_s, u"или 512"_s},
        /* 3 */ {u"40 гб "_s, u"или 120 гб"_s, u"с рам 256"_s},
        /* 4 */ {u"40 гб "_s, u"или 80 гб"_s, u"или 120 гб"_s, u"с рам 256"_s},
        /* 5 */ {u"80 гб "_s, u"с рам 128"_s, u"с рам 512"_s},
        /* 6 */ {u"80 гб "_s, u"120 гб "_s, u"с рам 256"_s},
        /* 7 */ {u"40 гб "_s, u"или 80 гб "_s, u"с рам 128"_s},
        /* 8 */ {u"80 гб "_s, u"с рам 128"_s, u"или с рам 256"_s},
    }};
    return table;
}

} // namespace

std::array<Article, Article::count> allArticles()
{
    // Article has no default constructor, so the array must be filled here; 1 to 8 are all valid,
    // so no optional is empty.
    std::array<Article, Article::count> articles = {
        *Article::fromNumber(1), *Article::fromNumber(2), *Article::fromNumber(3),
        *Article::fromNumber(4), *Article::fromNumber(5), *Article::fromNumber(6),
        *Article::fromNumber(7), *Article::fromNumber(8),
    };
    return articles;
}

QString name(Article article) { return u"Компютър "_s + QString::number(article.number()); }

QStringList fullArticleList()
{
    QStringList names;
    names.reserve(Article::count);
    for (const Article article : allArticles())
        names.append(name(article));
    return names;
}

std::optional<Article> articleNamed(const QString& text)
{
    for (const Article article : allArticles()) {
        if (text == name(article))
            return article;
    }
    return std::nullopt;
}

std::optional<Article> chosenArticle(const QStringList& items, int chosenIndex)
{
    // Checked first because at() needs an index inside the list; this also covers -1 and an empty
    // list.
    if (chosenIndex < 0 || chosenIndex >= items.size())
        return std::nullopt;
    return articleNamed(items.at(chosenIndex));
}

QString remark(Article article, int chosenIndex, RemarkPlace place)
{
    // The index counts in the list as shown: article 5 is at index 4 of the full list and gets the
    // usual remark, but comes first after a search that gives "5, 7, 8".
    const bool fifthFirst = article == *Article::fromNumber(5) && chosenIndex == 0;
    // After a search that gives "1, 3, 4, 7", article 7 is at index 3: its description says
    // "артикул", its purchase entry "Компютър".
    const bool seventhFourth = article == *Article::fromNumber(7) && chosenIndex == 3;
    const bool praisedAsArticle = fifthFirst
                                  || (seventhFourth && place == RemarkPlace::Description);
    return praisedAsArticle ? u"Много добър артикул"_s : u"Много добър Компютър"_s;
}

QStringList descriptionLines(Article article, int chosenIndex)
{
    QStringList lines;
    lines.append(remark(article, chosenIndex, RemarkPlace::Description));
    // Appends each hardware line as its own item, so article 1 gets six lines in all and article 3
    // five.
    lines.append(descriptionTable()[slot(article)]);
    lines.append(priceLine(article));
    return lines;
}

int price(Article article) { return kPrices[slot(article)]; }

QString priceLine(Article article) { return u"На цената от %1 лв"_s.arg(price(article)); }

} // namespace catalog
