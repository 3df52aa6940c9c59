#pragma once

#include "customer/customer_data.h"
#include "shell/screen.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace controls {
class Dialogs;
class Memo;
} // namespace controls

// The customer data screen: the eight fields and the customer summary.
class CustomerScreen final : public Screen {
    Q_OBJECT

public:
    // `dialogs` reports an entry with a field left empty; it must outlive
    // the screen.
    CustomerScreen(controls::Dialogs& dialogs, QWidget* parent);

    // What entering does while a field is empty: it changes nothing, and
    // either says so in a message or stays quiet.
    enum class IfFieldMissing { Report, StayQuiet };

    // Turns the eight fields into the summary and empties them. While a field
    // is empty nothing changes; `ifMissing` says whether a message tells so.
    void enterCustomerData(IfFieldMissing ifMissing);

    bool hasSummary() const;
    QStringList summary() const;

Q_SIGNALS:
    // "Към Каталог": the catalog, behind the registration gate.
    void catalogRequested();

public Q_SLOTS:
    // Empties the summary and the eight fields.
    void clearData();

private:
    controls::Dialogs& dialogs_;
    std::array<QLineEdit*, customer::kFieldCount> fields_{}; // first name first
    controls::Memo* summary_ = nullptr;
    QPushButton* enterButton_ = nullptr;   // "Въведи данни"
    QPushButton* clearButton_ = nullptr;   // "Изстии Данни"
    QPushButton* catalogButton_ = nullptr; // "Към Каталог"
};
