#pragma once

#include <QFont>
#include <QObject>

namespace desktop {

// `font` with every property set, so that a widget given it takes nothing
// from the application's font: when the application font changes (a
// platform theme sets its own at start and whenever the desktop's settings
// change, and holdApplicationFont() below puts `font` back), such a widget and
// its children keep their font and are neither laid out nor painted again.
QFont completeFont(QFont font);

// Makes `font` the application's font and keeps it so: whenever something
// else sets another application font (a platform theme does, at start and
// whenever the desktop's settings change), `font` is set again as soon as
// the event loop runs. Widgets that set no font of their own, the boxes and
// the menus among them, so keep the program's font whatever the desktop's.
// Call once, after the QApplication exists. The hold lasts until the object
// returned (owned by the application) is deleted.
QObject* holdApplicationFont(const QFont& font);

} // namespace desktop
