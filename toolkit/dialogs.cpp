/*
 * Shows message and yes/no boxes that hold up the caller: each method builds a CenteredBox on the
 * stack, waits in exec() and returns once it is closed. The box moves itself in its show event, so
 * callers never position it.
 */
#include "toolkit/dialogs.h"

#include "toolkit/app_title.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace toolkit {

namespace {

// A message box that centres itself on its screen (not on its owner) once it
// knows its final size.
class CenteredBox final : public QMessageBox {
public:
    CenteredBox(QWidget* owner, const QString& text) : QMessageBox(owner)
    {
        setIcon(QMessageBox::NoIcon);
        setWindowTitle(applicationTitle());
        // Any markup in `text` is shown as typed, not rendered.
        setTextFormat(Qt::PlainText);
        setText(text);
        setWindowModality(Qt::ApplicationModal);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // The base handler comes first because it settles the size that frameGeometry() depends
        // on.
        QMessageBox::showEvent(event);
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

} // namespace

void QtDialogs::message(const QString& text)
{
    CenteredBox box(owner_, text);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool QtDialogs::question(const QString& text)
{
    CenteredBox box(owner_, text);
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    yes->setText(QStringLiteral("&Yes"));
    no->setText(QStringLiteral("&No"));
    box.setDefaultButton(yes);
    // Esc or closing the window counts as a click on No, so the comparison below gives false.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace toolkit
