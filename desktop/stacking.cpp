/*
 * Restacks a visible widget directly, a hidden one with its geometry emptied.
 */
#include "desktop/stacking.h"

#include <QWidget>

namespace desktop {

void stackUnderQuietly(QWidget* widget, QWidget* sibling)
{
    if (widget->isVisible()) {
        widget->stackUnder(sibling);
        return;
    }
    const QRect geometry = widget->geometry();
    widget->setGeometry(QRect());
    widget->stackUnder(sibling);
    // Restored last, because stackUnder() must still see the empty rectangle.
    widget->setGeometry(geometry);
}

} // namespace desktop
