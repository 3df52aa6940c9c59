// The purchases: the entry that each article adds to the purchase list, and
// the ledger that holds the running total and the list's lines.
//
// Widget-free: the add, bill and return handlers call the ledger and copy what
// it returns into the purchase list box and the bill label.
#pragma once

#include "catalog/catalog.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace purchases {

// The lines of one purchase entry of `article` chosen at `chosenIndex` of the
// article list: the separator, the name, a blank line, the remark, the
// hardware lines and the price line (nine lines for "Компютър 1", "Компютър 2"
// and "Компютър 4", eight for the others). The remark is "Много добър
// артикул" only for "Компютър 5" at index 0, otherwise "Много добър Компютър".
QStringList entryLines(catalog::Article article, int chosenIndex);

// The purchase total and the purchase list while the program runs.
class Ledger {
public:
    // Total 0, no lines: the state at start.
    Ledger() = default;

    // Total `startTotal`, no lines. For tests and for restoring a total; the
    // program itself always starts from the default constructor.
    explicit Ledger(qint32 startTotal) : PurchaseTotal(startTotal) {}

    // Adds one purchase of `article` chosen at `chosenIndex`: its price to the
    // total and its entry to the end of the lines. Returns the appended lines,
    // so that the caller appends exactly these to the purchase list.
    //
    // Returns std::nullopt and changes nothing when there is no article, or
    // when the total would pass the largest signed 32-bit value: such a
    // purchase is refused as a whole, neither total nor lines change.
    std::optional<QStringList> add(std::optional<catalog::Article> article, int chosenIndex);

    // The total as bare decimal digits: a leading '-' when negative, no
    // leading zeros, separators or currency ("0", "200"). A value: it does not
    // follow later adds or returns.
    QString bill() const;

    // Returns all purchases: the total becomes 0 and the lines are emptied.
    void returnAll();

    qint32 total() const { return PurchaseTotal; }
    const QStringList& lines() const { return lines_; }

private:
    qint32 PurchaseTotal = 0;
    QStringList lines_;
};

} // namespace purchases
