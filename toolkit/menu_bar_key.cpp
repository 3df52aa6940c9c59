#include "toolkit/menu_bar_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace toolkit {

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

} // namespace

void addMenuBarKey(QMenuBar* bar, const QKeySequence& key)
{
    auto* shortcut = new QShortcut(key, bar->window());
    QObject::connect(shortcut, &QShortcut::activated, bar, [bar] { pressAltAlone(bar); });
}

} // namespace toolkit
