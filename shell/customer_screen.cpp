/*
 * Turns eight text fields into a summary and empties them once it is made. The summary memo is the
 * only place this screen keeps the entered data, so hasSummary() and summary() read it directly,
 * and clearData() makes hasSummary() false again.
 */
#include "shell/customer_screen.h"

#include "controls/dialogs.h"
#include "controls/memo.h"
#include "shell/messages.h"

#include <QLineEdit>
#include <QPushButton>

CustomerScreen::CustomerScreen(controls::Dialogs& dialogs, QWidget* parent)
    : Screen("Panel1", parent), dialogs_(dialogs)
{
    // The order matters: position i here fills position i of customer::Fields. The assertion below
    // catches a wrong count, but not two names swapped.
    const char* const fieldEdits[] = {"Edit1", "Edit2", "Edit3", "Edit4",
                                      "Edit5", "Edit6", "Edit7", "Edit8"};
    static_assert(std::size(fieldEdits) == customer::kFieldCount);
    for (size_t i = 0; i < fields_.size(); ++i)
        fields_[i] = control<QLineEdit>(fieldEdits[i]);
    summary_ = control<controls::Memo>("memo1");
    enterButton_ = control<QPushButton>("Button1");
    clearButton_ = control<QPushButton>("Button2");
    catalogButton_ = control<QPushButton>("Button7");

    // "Въведи данни": the entry, with a message for a field left empty.
    connect(enterButton_, &QPushButton::clicked, this,
            [this] { enterCustomerData(IfFieldMissing::Report); });
    connect(clearButton_, &QPushButton::clicked, this, &CustomerScreen::clearData);
    connect(catalogButton_, &QPushButton::clicked, this, &CustomerScreen::catalogRequested);
    listTabStops();
}

void CustomerScreen::enterCustomerData(IfFieldMissing ifMissing)
{
    customer::Fields fields;
    for (size_t i = 0; i < fields_.size(); ++i)
        fields[i] = fields_[i]->text();
    // Checked before anything is written, so a failed entry keeps both the typed text and an
    // earlier summary.
    if (customer::firstMissingField(fields)) {
        if (ifMissing == IfFieldMissing::Report)
            dialogs_.message(messages::kMissingData.toString());
        return;
    }

    summary_->setLines(customer::customerSummary(fields));
    // setText, unlike clear(), also drops the edit's undo history, so the
    // full card number cannot be brought back with Ctrl+Z.
    for (QLineEdit* edit : fields_)
        edit->setText(QString());
}

// Uses setText() on the edits as the entry does, so undo cannot bring the data back here either.
void CustomerScreen::clearData()
{
    summary_->clearLines();
    for (QLineEdit* edit : fields_)
        edit->setText(QString());
}

bool CustomerScreen::hasSummary() const { return !summary_->isEmpty(); }

QStringList CustomerScreen::summary() const { return summary_->lines(); }
