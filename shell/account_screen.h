#pragma once

#include "catalog/catalog.h"
#include "shell/screen.h"

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace purchases {
class Ledger;
}
namespace controls {
class Memo;
}

// The account screen: a copy of the customer summary, the purchase list and
// the bill.
class AccountScreen final : public Screen {
    Q_OBJECT

public:
    // `ledger` holds the total; it must outlive the screen.
    AccountScreen(purchases::Ledger& ledger, QWidget* parent);

    // The copy of the customer summary, renewed each time the gate lets the
    // customer in.
    void takeCustomerSummary(const QStringList& summary) override;

    // One purchase of `article` chosen at `chosenIndex` of the article list:
    // its entry joins the purchase list. Nothing for no article, or for one
    // the total cannot take.
    void addPurchase(std::optional<catalog::Article> article, int chosenIndex);

Q_SIGNALS:
    // "Каталог": the catalog, behind the registration gate.
    void catalogRequested();
    // "Грешка по Регистрацията?": the customer data screen, emptied.
    void registrationResetRequested();
    // "Изход": the question whether to end the program.
    void exitRequested();

private Q_SLOTS:
    // "Изходна сметка": the total into the frame.
    void showBill();
    // "Върни покупки": the total back to 0, the purchase list emptied.
    void returnPurchases();

private:
    purchases::Ledger& ledger_;
    controls::Memo* summary_ = nullptr;
    QListWidget* purchases_ = nullptr;
    QLabel* bill_ = nullptr;
    QPushButton* billButton_ = nullptr;              // "Изходна сметка"
    QPushButton* returnButton_ = nullptr;            // "Върни покупки"
    QPushButton* exitButton_ = nullptr;              // "Изход"
    QPushButton* registrationErrorButton_ = nullptr; // "Грешка по Регистрацията?"
    QPushButton* catalogButton_ = nullptr;           // "Каталог"
};
