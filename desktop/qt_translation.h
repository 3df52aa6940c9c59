#pragma once

#include <QLocale>

class QCoreApplication;

namespace desktop {

// Loads Qt's own translation for `language` (the editing menus of the text
// boxes, the standard buttons) from the system's Qt translations, whatever
// the user's locale. The program's own texts are not touched. Returns false
// when the system has no such translation; Qt then keeps its English texts.
bool loadQtTranslation(QCoreApplication& app, QLocale::Language language);

} // namespace desktop
