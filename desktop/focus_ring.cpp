#include "desktop/focus_ring.h"

#include "desktop/colours.h"
#include "desktop/style_parts.h"
#include "desktop/style_sizes.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <vector>

namespace desktop {

namespace {

// The style option a widget gives the style for its own paint (its
// initStyleOption() is its own to call alone).
template <typename Widget, typename Option>
class OptionOf : public Widget {
public:
    static Option of(const Widget& widget)
    {
        Option option;
        void (Widget::*init)(Option*) const = &OptionOf::initStyleOption;
        (widget.*init)(&option);
        return option;
    }
};

} // namespace

QRect captionRect(const QFontMetrics& metrics, const QRect& contents, const QString& text)
{
    return metrics.boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                text);
}

void drawFocusRing(QPainter* painter, const FocusRing& ring, QPoint offset, int width)
{
    // Its four sides as whole pixels, each filled once; a rectangle too
    // small for a ring inside it is filled whole.
    const QRect r = ring.around.translated(offset);
    const int w = width;
    if (r.width() <= 2 * w || r.height() <= 2 * w) {
        painter->fillRect(r, ring.colour);
        return;
    }
    painter->fillRect(QRect(r.left(), r.top(), r.width(), w), ring.colour);
    painter->fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), ring.colour);
    painter->fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), ring.colour);
    painter->fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), ring.colour);
}

const QGroupBox* groupOf(const QWidget& item)
{
    for (const QWidget* w = item.parentWidget(); w; w = w->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            return group;
    }
    return nullptr;
}

std::optional<FocusRing> FocusRings::ringOf(const QWidget& control)
{
    if (const auto* item = qobject_cast<const QRadioButton*>(&control)) {
        const QGroupBox* group = groupOf(*item);
        if (!group)
            return std::nullopt;
        // On the group's ground alone.
        return FocusRing{choiceItemMark(*item),
                         colourOver(nullptr, group->palette(), QPalette::Window)};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return ringOver(Part::EditPanel, OptionOf<QLineEdit, QStyleOptionFrame>::of(*edit), *edit,
                        QPalette::Base);
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&control))
        return ringOver(Part::BoxFrame, OptionOf<QFrame, QStyleOptionFrame>::of(*area), *area,
                        QPalette::Base);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return ringOver(Part::PushButton, OptionOf<QPushButton, QStyleOptionButton>::of(*button),
                        *button, QPalette::Button);
    return std::nullopt;
}

FocusRing FocusRings::ringOver(Part part, const QStyleOption& option, const QWidget& control,
                               QPalette::ColorRole ground)
{
    // Round the control's whole rectangle, over the base style's drawing of
    // it at rest.
    const PartRule& rule = ruleOf(part);
    const Finding& atRest = trials_.read(rule.element, rule.contrast, option, control.font(),
                                         &control);
    return FocusRing{option.rect, colourOver(&atRest, option.palette, ground)};
}

QColor FocusRings::colourOver(const Finding* atRest, const QPalette& palette,
                              QPalette::ColorRole ground)
{
    const ColourKey key{atRest, palette.color(QPalette::Window).rgb(), palette.color(ground).rgb(),
                        palette.color(QPalette::Highlight).rgb(),
                        palette.color(QPalette::WindowText).rgb()};
    if (const auto known = colours_.find(key); known != colours_.end())
        return QColor::fromRgb(known->second);
    // What the control shows at rest: the base style's drawing, the
    // program's outline over it where it has one, the ground.
    std::vector<QRgb> replaced;
    if (atRest) {
        replaced = atRest->edgeColours;
        if (!atRest->shows)
            replaced.push_back(atRest->outlineColour);
        replaced.push_back(palette.color(QPalette::Window).rgb());
    }
    replaced.push_back(palette.color(ground).rgb());
    const QColor colour = focusColour(palette, replaced);
    colours_.emplace(key, colour.rgb());
    return colour;
}

QRect FocusRings::choiceItemMark(const QRadioButton& item) const
{
    QStyleOptionButton option;
    option.initFrom(&item);
    option.text = item.text();
    option.rect = item.rect();
    const QRect circle = style_.subElementRect(QStyle::SE_RadioButtonIndicator, &option, &item);
    const QRect contents = style_.subElementRect(QStyle::SE_RadioButtonContents, &option, &item);
    const QRect text = captionRect(option.fontMetrics, contents, item.text());
    const int margin = kChoiceRingGap + kFocusRingWidth;
    return (circle | text).adjusted(-margin, -margin, margin, margin);
}

void FocusRingPainter::watch(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->installEventFilter(this);
        if (area->viewport())
            area->viewport()->installEventFilter(this);
    } else if (qobject_cast<QRadioButton*>(widget)) {
        widget->installEventFilter(this);
    }
}

void FocusRingPainter::forget(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->removeEventFilter(this);
        if (area->viewport())
            area->viewport()->removeEventFilter(this);
    } else if (qobject_cast<QRadioButton*>(widget)) {
        widget->removeEventFilter(this);
    }
}

bool FocusRingPainter::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return forwardTo_.eventFilter(watched, event);
    const bool focusChange = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (focusChange && qobject_cast<QRadioButton*>(widget)) {
        if (QWidget* parent = widget->parentWidget())
            parent->update(rings_.choiceItemMark(*static_cast<QRadioButton*>(widget))
                               .translated(widget->pos()));
        return false;
    }
    // A text box repaints only its text on taking the focus; the ring runs
    // over its frame as well.
    if (focusChange && qobject_cast<QAbstractScrollArea*>(widget)) {
        // This filter first on the viewport, before the one that hands its
        // paint to the box (a box may have set that one up again after the
        // style was applied).
        if (QWidget* viewport = static_cast<QAbstractScrollArea*>(widget)->viewport()) {
            viewport->removeEventFilter(this);
            viewport->installEventFilter(this);
            viewport->update();
        }
        widget->update();
        return false;
    }
    auto* area = widget->parentWidget() ? qobject_cast<QAbstractScrollArea*>(widget->parentWidget())
                                        : nullptr;
    if (event->type() != QEvent::Paint || paintingViewport_ || !area || area->viewport() != widget
        || !area->hasFocus())
        return forwardTo_.eventFilter(watched, event);
    return paintViewport(*widget, *area, event);
}

// The viewport paints itself first; the box's ring goes over its edge.
bool FocusRingPainter::paintViewport(QWidget& viewport, QAbstractScrollArea& area, QEvent* event)
{
    paintingViewport_ = true;
    QCoreApplication::sendEvent(&viewport, event);
    paintingViewport_ = false;
    const std::optional<FocusRing> ring = rings_.ringOf(area);
    if (ring) {
        QPainter painter(&viewport);
        drawFocusRing(&painter, *ring, -viewport.pos());
    }
    return true;
}

} // namespace desktop
