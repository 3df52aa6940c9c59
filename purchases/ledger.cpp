#include "purchases/ledger.h"

#include <QtNumeric>

#include <array>
#include <cstddef>

using namespace Qt::StringLiterals;

namespace purchases {

namespace {

struct Entry {
    qint32 amount;
    QStringList hardware;
    QString priceLine;
};

// The entry table, "Компютър 1" first. The hardware lines are this table's own
// texts; they are not the lines of the catalog descriptions.
const std::array<Entry, catalog::Article::count>& entryTable()
{
    static const std::array<Entry, catalog::Article::count> table = {{
        /* 1 */ {50,  {u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"или с рам 256"_s}, u"На цената от 50 лв"_s},
        /* 2 */ {130, {u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"или с рам 256"_s}, u"На цената от 130 лв"_s},
        /* 3 */ {240, {u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s},                      u"На цената от 240 лв"_s},
        /* 4 */ {70,  {u"40 гб "_s, u"80 гб "_s, u"120 гб "_s, u"с рам 512"_s},         u"На цената от 70 лв"_s},
        /* 5 */ {270, {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s},                    u"На цената от 270 лв"_s},
        /* 6 */ {370, {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s},                    u"На цената от 370 лв"_s},
        /* 7 */ {120, {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s},                    u"На цената от 120 лв"_s},
        /* 8 */ {390, {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s},                    u"На цената от 390 лв"_s},
    }};
    return table;
}

const Entry& entryOf(catalog::Article article)
{
    return entryTable()[static_cast<std::size_t>(article.number() - 1)];
}

} // namespace

QStringList entryLines(catalog::Article article, int chosenIndex)
{
    const bool praisedAsArticle = article == *catalog::Article::fromNumber(5) && chosenIndex == 0;
    const Entry& entry = entryOf(article);

    QStringList lines;
    lines.append(u"*****************"_s);
    lines.append(catalog::name(article));
    lines.append(u" "_s);
    lines.append(praisedAsArticle ? u"Много добър артикул"_s : u"Много добър Компютър"_s);
    lines.append(entry.hardware);
    lines.append(entry.priceLine);
    return lines;
}

qint32 amount(catalog::Article article)
{
    return entryOf(article).amount;
}

std::optional<QStringList> Ledger::add(std::optional<catalog::Article> article, int chosenIndex)
{
    if (!article)
        return std::nullopt;

    qint32 newTotal = 0;
    if (qAddOverflow(PurchaseTotal, amount(*article), &newTotal))
        return std::nullopt;

    QStringList entry = entryLines(*article, chosenIndex);
    lines_.append(entry);
    PurchaseTotal = newTotal;
    return entry;
}

QString Ledger::bill() const
{
    return QString::number(PurchaseTotal);
}

void Ledger::returnAll()
{
    PurchaseTotal = 0;
    lines_.clear();
}

} // namespace purchases
