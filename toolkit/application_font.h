#pragma once

#include <QFont>
#include <QObject>

namespace toolkit {

// `font` with every property set, so that a widget given it takes nothing
// from the application's font: when a platform theme sets an application
// font of its own (at start and whenever the desktop's settings change),
// such a widget and its children keep their font and are neither laid out
// nor painted again.
QFont completeFont(QFont font);

// Makes `font` the font of the windows that have none of their own: the
// menus (also the editing menus of text boxes, and the menu bar's extension)
// and the boxes. It becomes the application font, which drops the fonts a
// platform theme gives single classes; a theme may set its own application
// font later, and the program leaves it that, but the menus and boxes keep
// `font` through a font for their classes, set again as soon as the event
// loop runs (a new application font drops the fonts of classes). Call once,
// after the QApplication exists. The hold lasts until the object returned
// (owned by the application) is deleted.
QObject* holdProgramFont(const QFont& font);

} // namespace toolkit
