#pragma once

class QWidget;

namespace toolkit {

// Puts `widget` just under its sibling `sibling` in their parent's stacking
// order (the order in which siblings overlap and in which assistive
// technology meets them), as QWidget::stackUnder() does, but for a hidden
// widget without painting anything: Qt paints again the part of the parent
// that a moved widget covers, shown or not, so a hidden widget moves while
// it covers nothing.
void stackUnderQuietly(QWidget* widget, QWidget* sibling);

} // namespace toolkit
