/*
 * Turns a chosen article into the text of a purchase entry and keeps the running total in 32 bits.
 * Ledger::add checks the sum first, then stores it and builds the entry with entryLines, so a
 * refused purchase leaves no trace. The entry is handed back and not kept here.
 */
#include "purchases/ledger.h"

#include <QtNumeric>

#include <array>
#include <cstddef>

using namespace Qt::StringLiterals;

namespace purchases {

namespace {

// The hardware lines of each purchase entry, "Компютър 1" first. They are
// this table's own texts, not the lines of the catalog descriptions.
const std::array<QStringList, catalog::Article::count>& hardwareTable()
{
    // Built once, on the first call. Rows are in order of article number, so a new article needs
    // its row at the matching place.
    static const std::array<QStringList, catalog::Article::count> table = {{
        /* 1 */ {u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"или с рам 256"_s},
        /* 2 */ {u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"или с рам 256"_s},
        /* 3 */ {u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s},
        /* 4 */ {u"40 гб "_s, u"80 гб "_s, u"120 гб "_s, u"с рам 512"_s},
        /* 5 */ {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s},
        /* 6 */ {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s},
        /* 7 */ {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s},
        /* 8 */ {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s},
    }};
    return table;
}

} // namespace

QStringList entryLines(catalog::Article article, int chosenIndex)
{
    QStringList lines;
    lines.append(u"*****************"_s);
    lines.append(catalog::name(article));
    lines.append(u" "_s);
    lines.append(catalog::remark(article, chosenIndex, catalog::RemarkPlace::PurchaseEntry));
    // Article numbers start at 1 and rows at 0: article 3 reads row 2 and appends its three lines
    // one by one.
    lines.append(hardwareTable()[static_cast<std::size_t>(article.number() - 1)]);
    lines.append(catalog::priceLine(article));
    return lines;
}

std::optional<QStringList> Ledger::add(std::optional<catalog::Article> article, int chosenIndex)
{
    if (!article)
        return std::nullopt;

    qint32 newTotal = 0;
    // The sum goes to a separate variable, so an overflow leaves the total as it was: 2147483600
    // plus 100 is refused.
    if (qAddOverflow(purchaseTotal_, qint32{catalog::price(*article)}, &newTotal))
        return std::nullopt;

    purchaseTotal_ = newTotal;
    return entryLines(*article, chosenIndex);
}

QString Ledger::bill() const { return QString::number(purchaseTotal_); }

void Ledger::returnAll() { purchaseTotal_ = 0; }

} // namespace purchases
