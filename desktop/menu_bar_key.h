#pragma once

#include <QKeySequence>

class QMenuBar;

namespace desktop {

// Makes `key` open the menu bar from the keyboard exactly as Alt does: the
// first menu is highlighted, the focus goes to the menu bar, and leaving it
// (Esc, the key again, or a command chosen from a menu) gives the focus back
// to the control that had it. After either key, a command on the bar itself
// also runs with the focus back in place, so a box it opens returns there.
void addMenuBarKey(QMenuBar* bar, const QKeySequence& key = QKeySequence(Qt::Key_F10));

} // namespace desktop
