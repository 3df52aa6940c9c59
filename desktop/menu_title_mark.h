#pragma once

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace desktop {

// The menu-bar title the keyboard is on (after Alt or F10, no menu open) is
// drawn by the base style as at rest, with a ring two pixels thick just
// inside its rectangle in the focus colour: the base styles mark such a
// title faintly or not at all, and mark it fully only while its menu is open.
// Returns false, having drawn nothing, for any other menu-bar title.
bool drawKeyboardMenuTitle(const QStyle& base, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget);

} // namespace desktop
