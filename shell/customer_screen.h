#pragma once

#include "customer/customer_data.h"
#include "shell/screen.h"

#include <array>

class QLineEdit;

namespace toolkit {
class Memo;
}

// The customer data screen: the eight fields and the customer summary.
class CustomerScreen final : public form1::Screen {
    Q_OBJECT

public:
    CustomerScreen(const form1::CommandSink& sink, QWidget* parent);

    // Turns the eight fields into the summary and empties them; false, with
    // nothing changed, while a field is empty.
    bool enterData();
    // Empties the summary and the eight fields.
    void clearData();

    bool hasSummary() const;
    QStringList summary() const;

private:
    std::array<QLineEdit*, customer::kFieldCount> fields_{}; // first name first
    toolkit::Memo* summary_ = nullptr;
};
