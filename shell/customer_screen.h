#pragma once

#include "customer/customer_data.h"
#include "shell/screen.h"

#include <array>

class QLineEdit;

namespace toolkit {
class Dialogs;
class Memo;
} // namespace toolkit

// The customer data screen: the eight fields and the customer summary.
class CustomerScreen final : public form1::Screen {
    Q_OBJECT

public:
    // `dialogs` reports an entry with a field left empty; it must outlive
    // the screen.
    CustomerScreen(toolkit::Dialogs& dialogs, QWidget* parent);

    // Turns the eight fields into the summary and empties them. While a field
    // is empty nothing changes, and with `reportMissing` a message says so.
    void EnterCustomerData(bool reportMissing);

    bool hasSummary() const;
    QStringList summary() const;

Q_SIGNALS:
    // "Към Каталог": the catalog, behind the registration gate.
    void catalogRequested();

public Q_SLOTS:
    // "Въведи данни": the entry, with a message for a field left empty.
    void enterTypedData();
    // Empties the summary and the eight fields.
    void clearData();

private:
    toolkit::Dialogs& dialogs_;
    std::array<QLineEdit*, customer::kFieldCount> fields_{}; // first name first
    toolkit::Memo* summary_ = nullptr;
};
