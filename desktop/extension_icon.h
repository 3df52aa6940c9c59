#pragma once

#include <QIcon>

class QWidget;

namespace desktop {

// The menu bar's extension icon (shown only when the menus do not fit): a
// double chevron pointing along the bar, drawn whenever the button paints,
// in the button-text colour of `bar`'s palette at that moment (the
// application's where there is no bar), so it follows a palette change and
// needs no image file.
QIcon menuBarExtensionIcon(const QWidget* bar);

} // namespace desktop
