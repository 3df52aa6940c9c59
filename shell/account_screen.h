#pragma once

#include "shell/screen.h"

class QLabel;
class QListWidget;

namespace toolkit {
class Memo;
}

// The account screen: a copy of the customer summary, the purchase list and
// the bill.
class AccountScreen final : public form1::Screen {
    Q_OBJECT

public:
    AccountScreen(const form1::CommandSink& sink, QWidget* parent);

    void showCustomer(const QStringList& summary);
    void appendPurchase(const QStringList& entry);
    void clearPurchases();
    void showBill(const QString& bill);

private:
    toolkit::Memo* customer_ = nullptr;
    QListWidget* purchases_ = nullptr;
    QLabel* bill_ = nullptr;
};
