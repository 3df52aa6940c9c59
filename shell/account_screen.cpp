/*
 * Connects the account panel to the running total in the ledger. Purchases arrive through
 * addPurchase(), and the list gets only the entries the ledger returns. The bill label is a
 * snapshot, written by showBill() alone.
 */
#include "shell/account_screen.h"

#include "controls/memo.h"
#include "purchases/ledger.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

AccountScreen::AccountScreen(purchases::Ledger& ledger, QWidget* parent)
    : Screen("Panel4", parent), ledger_(ledger)
{
    summary_ = control<controls::Memo>("memo9");
    purchases_ = control<QListWidget>("ListBox1");
    bill_ = control<QLabel>("Label12");
    billButton_ = control<QPushButton>("Button8");
    returnButton_ = control<QPushButton>("Button9");
    exitButton_ = control<QPushButton>("Button10");
    registrationErrorButton_ = control<QPushButton>("Button11");
    catalogButton_ = control<QPushButton>("Button13");

    connect(billButton_, &QPushButton::clicked, this, &AccountScreen::showBill);
    connect(returnButton_, &QPushButton::clicked, this, &AccountScreen::returnPurchases);
    connect(catalogButton_, &QPushButton::clicked, this, &AccountScreen::catalogRequested);
    connect(registrationErrorButton_, &QPushButton::clicked, this,
            &AccountScreen::registrationResetRequested);
    connect(exitButton_, &QPushButton::clicked, this, &AccountScreen::exitRequested);
    listTabStops();
}

void AccountScreen::takeCustomerSummary(const QStringList& summary) { summary_->setLines(summary); }

void AccountScreen::addPurchase(std::optional<catalog::Article> article, int chosenIndex)
{
    // addItems() takes a string list, so one purchase may fill several rows; a row number is not a
    // purchase number.
    if (const auto entry = ledger_.add(article, chosenIndex))
        purchases_->addItems(*entry);
}

void AccountScreen::showBill()
{
    bill_->setText(ledger_.bill());
    // setText() leaves the size alone, and the design makes this empty label 3 pixels wide, so the
    // total would be cut off.
    bill_->adjustSize();
}

void AccountScreen::returnPurchases()
{
    // Total and list are emptied together, so that they keep describing the same purchases.
    ledger_.returnAll();
    purchases_->clear();
}
