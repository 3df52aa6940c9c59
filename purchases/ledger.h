// The purchases: the entry that each article adds to the purchase list, and
// the ledger that holds the running total.
//
// Widget-free: the account screen, as it adds a purchase, shows the bill or
// returns the purchases, calls the ledger and copies what it returns into the
// purchase list box and the bill label; the list box itself is the only
// record of the entries.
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
// and "Компютър 4", eight for the others). The remark: catalog::remark().
QStringList entryLines(catalog::Article article, int chosenIndex);

// The purchase total while the program runs.
class Ledger {
public:
    // Total 0: the state at start.
    Ledger() = default;

    // Total `startTotal`. For tests and for restoring a total; the
    // program itself always starts from the default constructor.
    explicit Ledger(qint32 startTotal) : purchaseTotal_(startTotal) {}

    // Adds one purchase of `article` chosen at `chosenIndex`: its price to the
    // total. Returns its entry, for the caller to append to the purchase list.
    //
    // Returns std::nullopt and changes nothing when there is no article, or
    // when the total would pass the largest signed 32-bit value: such a
    // purchase is refused as a whole, with no entry to append.
    std::optional<QStringList> add(std::optional<catalog::Article> article, int chosenIndex);

    // The total as bare decimal digits: a leading '-' when negative, no
    // leading zeros, separators or currency ("0", "200"). A value: it does not
    // follow later adds or returns.
    QString bill() const;

    // Returns all purchases: the total becomes 0.
    void returnAll();

    qint32 total() const { return purchaseTotal_; }

private:
    qint32 purchaseTotal_ = 0;
};

} // namespace purchases
