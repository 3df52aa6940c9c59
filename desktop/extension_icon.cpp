/*
 * Builds an icon that holds no picture: its engine strokes two chevrons at each paint, reading the
 * colour from the palette afresh. Painting straight to a painter and rendering to a pixmap share
 * one drawing routine, so both look alike. The pointing direction, unlike the colour, is fixed
 * when the icon is made.
 */
#include "desktop/extension_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace desktop {

namespace {

// The double chevron of the menu bar's extension button, pointing along the
// bar, drawn whenever the button paints, in the button-text colour of the
// menu bar's palette at that moment.
class ExtensionIconEngine final : public QIconEngine {
public:
    static constexpr qreal kGridWidth = 16;
    static constexpr qreal kGridHeight = 10;

    ExtensionIconEngine(const QWidget* bar, Qt::LayoutDirection direction)
        : bar_(bar), direction_(direction)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = bar_ ? bar_->palette() : QApplication::palette();
        const QColor colour = palette.color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Drawn on a grid the size of Qt's own picture.
        painter->translate(rect.topLeft());
        // A 32 by 20 rect doubles everything, the pen's width included; a rect of other
        // proportions stretches the chevrons.
        painter->scale(rect.width() / kGridWidth, rect.height() / kGridHeight);
        if (direction_ == Qt::RightToLeft) {
            // Mirrors x to 16 - x, so a tip at 13 lands on 3; without the shift the flipped
            // drawing would fall left of the rect.
            painter->translate(kGridWidth, 0);
            painter->scale(-1, 1);
        }
        QPainterPath chevrons;
        for (const qreal x : {4.5, 9.5}) {
            chevrons.moveTo(x, 1.5);
            chevrons.lineTo(x + 3.5, 5);
            chevrons.lineTo(x, 8.5);
        }
        painter->setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawPath(chevrons);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap's pixels are undefined until filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ExtensionIconEngine(bar_, direction_); }

private:
    // Goes null when the bar is deleted; paint() then takes the application's palette.
    QPointer<const QWidget> bar_;
    Qt::LayoutDirection direction_;
};

} // namespace

QIcon menuBarExtensionIcon(const QWidget* bar)
{
    const Qt::LayoutDirection direction = bar ? bar->layoutDirection()
                                              : QApplication::layoutDirection();
    // The QIcon takes ownership of the engine.
    return QIcon(new ExtensionIconEngine(bar, direction));
}

} // namespace desktop
