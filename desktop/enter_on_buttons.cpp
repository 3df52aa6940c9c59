#include "desktop/enter_on_buttons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace desktop {

namespace {

// Watches every key event of the application (a key goes to the focused
// widget, which the window itself never sees) and hands Return and Enter on
// one of the window's push buttons to the button as Space.
class EnterAsSpace final : public QObject {
public:
    explicit EnterAsSpace(QWidget* window) : QObject(window), window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || button->window() != window_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isEnter(*key))
            return false;
        QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, u" "_s, key->isAutoRepeat(),
                        static_cast<quint16>(key->count()));
        QCoreApplication::sendEvent(button, &space);
        key->setAccepted(space.isAccepted());
        return true;
    }

private:
    static bool isEnter(const QKeyEvent& key)
    {
        const Qt::KeyboardModifiers mods = key.modifiers();
        return (key.key() == Qt::Key_Return && mods == Qt::NoModifier)
               || (key.key() == Qt::Key_Enter
                   && (mods == Qt::KeypadModifier || mods == Qt::NoModifier));
    }

    QWidget* window_;
};

} // namespace

void pressButtonsOnEnter(QWidget* window) { new EnterAsSpace(window); }

} // namespace desktop
