#include "toolkit/program_style.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace toolkit {

namespace {

// A double chevron pointing along the menu bar, at the sizes of Qt's own
// picture (16 x 10, and twice that for fine screens).
QIcon extensionIcon(QColor colour, Qt::LayoutDirection direction)
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 10 * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        if (direction == Qt::RightToLeft) {
            painter.translate(16, 0);
            painter.scale(-1, 1);
        }
        QPainterPath chevrons;
        for (const qreal x : {4.5, 9.5}) {
            chevrons.moveTo(x, 1.5);
            chevrons.lineTo(x + 3.5, 5);
            chevrons.lineTo(x, 8.5);
        }
        painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPath(chevrons);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A PNG read by Qt's built-in reader alone: no plugin is asked about it.
QPixmap builtInPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

ProgramStyle::ProgramStyle(const QString& baseStyle) : QProxyStyle(baseStyle)
{
    if (this->baseStyle()->name().compare(u"fusion"_s, Qt::CaseInsensitive) == 0)
        groupBoxFrame_ =
            builtInPng(u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"_s);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox || groupBoxFrame_.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's frame: its picture stretched by its 6-pixel border below the
    // title line (only a small gap when there is no title and no check box).
    constexpr int gap = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
        ? gap
        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + gap;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                      groupBoxFrame_);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection()
                                                 : QApplication::layoutDirection();
    return extensionIcon(palette.color(QPalette::ButtonText), direction);
}

void useProgramStyle()
{
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

} // namespace toolkit
