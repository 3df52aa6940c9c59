#include "shell/account_screen.h"

#include "toolkit/memo.h"

#include <QLabel>
#include <QListWidget>

AccountScreen::AccountScreen(const form1::CommandSink& sink, QWidget* parent)
    : Screen("Panel4", sink, parent)
{
    customer_ = control<toolkit::Memo>("memo9");
    purchases_ = control<QListWidget>("ListBox1");
    bill_ = control<QLabel>("Label12");
    listTabStops();
}

void AccountScreen::showCustomer(const QStringList& summary) { customer_->setLines(summary); }

void AccountScreen::appendPurchase(const QStringList& entry) { purchases_->addItems(entry); }

void AccountScreen::clearPurchases() { purchases_->clear(); }

void AccountScreen::showBill(const QString& bill)
{
    bill_->setText(bill);
    bill_->adjustSize();
}
