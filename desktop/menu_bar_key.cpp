#include "desktop/menu_bar_key.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace desktop {

namespace {

// Qt keeps the menu bar's keyboard mode (and the control to give the focus
// back to) to itself and enters it only on Alt pressed and released alone;
// focusing the menu bar by hand leaves that mode out, so Esc would leave the
// focus on the bar. So the key is turned into that Alt, sent to the window,
// which the menu bar watches for it.
void pressAltAlone(QMenuBar* bar)
{
    QWidget* window = bar->window();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// A command from a menu runs once the menu bar has given the focus back; a
// command on the bar itself Qt runs while the bar still holds the focus, so
// a box it opens would hand the focus back to the bar, not to the user's
// control. Such a command leaves the bar first (as Esc does), then runs.
class BarCommandKeys final : public QObject {
public:
    explicit BarCommandKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
            return false;
        QAction* command = bar_->activeAction();
        if (!command || command->menu() || !command->isEnabled())
            return false;
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_, &leave);
        command->trigger();
        return true;
    }

private:
    QMenuBar* bar_;
};

} // namespace

void addMenuBarKey(QMenuBar* bar, const QKeySequence& key)
{
    auto* shortcut = new QShortcut(key, bar->window());
    QObject::connect(shortcut, &QShortcut::activated, bar, [bar] { pressAltAlone(bar); });
    bar->installEventFilter(new BarCommandKeys(bar));
}

} // namespace desktop
