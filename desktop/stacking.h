#pragma once

class QWidget;

namespace desktop {

// Puts `widget` just under its sibling `sibling` in their parent's stacking
// order (the order in which siblings overlap and in which assistive
// technology meets them), as QWidget::stackUnder() does, but for a hidden
// widget without painting anything. Qt (6.4 and 6.8 alike) repaints the
// part of the parent that a restacked widget covers, shown or not, so a
// hidden widget moves while it covers nothing; the stacking test checks both
// that a plain stackUnder() paints there and that this does not.
void stackUnderQuietly(QWidget* widget, QWidget* sibling);

} // namespace desktop
