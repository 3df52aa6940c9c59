#include "shell/customer_screen.h"

#include "toolkit/memo.h"

#include <QLineEdit>

CustomerScreen::CustomerScreen(const form1::CommandSink& sink, QWidget* parent)
    : Screen("Panel1", sink, parent)
{
    const char* const fieldEdits[] = {"Edit1", "Edit2", "Edit3", "Edit4",
                                      "Edit5", "Edit6", "Edit7", "Edit8"};
    static_assert(std::size(fieldEdits) == customer::kFieldCount);
    for (size_t i = 0; i < fields_.size(); ++i)
        fields_[i] = control<QLineEdit>(fieldEdits[i]);
    summary_ = control<toolkit::Memo>("memo1");
    listTabStops();
}

bool CustomerScreen::enterData()
{
    customer::Fields fields;
    for (size_t i = 0; i < fields_.size(); ++i)
        fields[i] = fields_[i]->text();
    if (customer::firstMissingField(fields))
        return false;

    summary_->setLines(customer::customerSummary(fields));
    // setText, unlike clear(), also drops the edit's undo history, so the
    // full card number cannot be brought back with Ctrl+Z.
    for (QLineEdit* edit : fields_)
        edit->setText(QString());
    return true;
}

void CustomerScreen::clearData()
{
    summary_->clearLines();
    for (QLineEdit* edit : fields_)
        edit->setText(QString());
}

bool CustomerScreen::hasSummary() const { return !summary_->isEmpty(); }

QStringList CustomerScreen::summary() const { return summary_->lines(); }
