#include "controls/dialogs.h"

#include "desktop/app_title.h"
#include "desktop/colours.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace controls {

namespace {

// A message box that centres itself on its screen (not on its owner) once it
// knows its final size. The window manager is told it is a dialog with a
// title and a close button only: nothing to minimise or maximise.
class CenteredBox final : public QMessageBox {
public:
    CenteredBox(QWidget* owner, const QString& text, bool drawsEdge)
        : QMessageBox(owner), drawsEdge_(drawsEdge)
    {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
        setIcon(QMessageBox::NoIcon);
        setWindowTitle(desktop::applicationTitle());
        setTextFormat(Qt::PlainText);
        setText(text);
        setWindowModality(Qt::ApplicationModal);
    }

    // A standard button with Qt's English caption and no icon, even
    // where the style gives standard buttons one.
    QPushButton* addPlainButton(QMessageBox::StandardButton which, const QString& caption)
    {
        QPushButton* button = addButton(which);
        button->setText(caption);
        button->setIcon(QIcon());
        return button;
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }

    void paintEvent(QPaintEvent* event) override
    {
        QMessageBox::paintEvent(event);
        if (drawsEdge_) {
            QPainter painter(this);
            painter.setPen(desktop::visibleLineColour(palette()));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    bool drawsEdge_;
};

} // namespace

bool QtDialogs::drawsEdge() const
{
    return edge_ == Edge::Always || QGuiApplication::platformName().startsWith(u"wayland"_s);
}

void QtDialogs::message(const QString& text)
{
    CenteredBox box(owner_, text, drawsEdge());
    QPushButton* ok = box.addPlainButton(QMessageBox::Ok, u"OK"_s);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool QtDialogs::question(const QString& text)
{
    CenteredBox box(owner_, text, drawsEdge());
    QPushButton* yes = box.addPlainButton(QMessageBox::Yes, u"&Yes"_s);
    QPushButton* no = box.addPlainButton(QMessageBox::No, u"&No"_s);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace controls
