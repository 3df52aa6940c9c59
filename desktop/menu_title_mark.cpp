/*
 * Draws the menu-bar title that is current by keyboard: the base style paints it as at rest, then
 * a ring is filled over its edge. The ring's colour is chosen against the pixels it covers, which
 * are found by drawing the same resting title into an image. Both drawings share one option with
 * its state flags cleared, so the sampled colours stand for what the ring lies on.
 */
#include "desktop/menu_title_mark.h"

#include "desktop/colours.h"

#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {

namespace {

constexpr int kRingWidth = 2;

// Only the keyboard gives the menu bar the focus: a title the pointer is
// over leaves it where it is.
bool isKeyboardCurrent(const QStyleOptionMenuItem& title, const QWidget* widget)
{
    // The cast gives null for a null widget or one that is no menu bar, and the title is then left
    // to the caller.
    const auto* bar = qobject_cast<const QMenuBar*>(widget);
    return bar && bar->hasFocus() && (title.state & QStyle::State_Selected)
           && !(title.state & QStyle::State_Sunken) && (title.state & QStyle::State_Enabled);
}

// The colours the title shows at rest where its ring goes: the bar's ground
// and whatever line the base style draws along the bar's edge.
std::vector<QRgb> coloursUnderRing(const QStyle& base, const QStyleOptionMenuItem& atRest,
                                   const QWidget* widget)
{
    const QRect around = atRest.rect;
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    // Sized in device pixels: a title of 60 by 20 at a ratio of 1.5 gives 90 by 30.
    QImage image((QSizeF(around.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(atRest.palette.color(QPalette::Window));
    {
        QPainter painter(&image);
        // The title's rectangle is placed within the bar, so its corner is moved to the image's
        // origin.
        painter.translate(-around.topLeft());
        base.drawControl(QStyle::CE_MenuBarItem, &atRest, &painter, widget);
    }
    // Rounded up to take in partly covered pixels: at 1.25, 2.5 becomes 3.
    const int band = int(std::ceil(kRingWidth * ratio));
    std::vector<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inBand = x < band || y < band || x >= image.width() - band
                                || y >= image.height() - band;
            const QRgb pixel = image.pixel(x, y);
            if (inBand && std::find(colours.begin(), colours.end(), pixel) == colours.end())
                colours.push_back(pixel);
        }
    }
    return colours;
}

} // namespace

bool drawKeyboardMenuTitle(const QStyle& base, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget)
{
    const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!title || !isKeyboardCurrent(*title, widget))
        return false;
    QStyleOptionMenuItem atRest(*title);
    atRest.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    base.drawControl(QStyle::CE_MenuBarItem, &atRest, painter, widget);

    const QColor colour = focusColour(title->palette, coloursUnderRing(base, atRest, widget));
    const QRect around = title->rect;
    QRegion ring(around);
    // A title of 60 by 20 loses its inner 56 by 16; one at most 4 pixels high or wide is filled
    // whole.
    ring -= around.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
    painter->save();
    // Intersecting keeps the painter's own clip in force.
    painter->setClipRegion(ring, Qt::IntersectClip);
    painter->fillRect(around, colour);
    painter->restore();
    return true;
}

} // namespace desktop
