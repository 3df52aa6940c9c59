#include "desktop/focus_ring.h"

#include "desktop/colours.h"
#include "desktop/style_parts.h"
#include "desktop/style_sizes.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <utility>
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

namespace {

// A ring's four sides round `around`, `width` pixels thick.
std::array<QRect, 4> sidesOf(const QRect& r, int w)
{
    // Whole pixels, none over another; a rectangle too small for a ring
    // inside it is filled whole.
    if (r.width() <= 2 * w || r.height() <= 2 * w)
        return {r, QRect(), QRect(), QRect()};
    return {QRect(r.left(), r.top(), r.width(), w),
            QRect(r.left(), r.bottom() - w + 1, r.width(), w),
            QRect(r.left(), r.top() + w, w, r.height() - 2 * w),
            QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w)};
}

QRegion ringSides(const QRect& around, int width)
{
    QRegion region;
    for (const QRect& side : sidesOf(around, width))
        region += side;
    return region;
}

} // namespace

void drawFocusRing(QPainter* painter, const FocusRing& ring, QPoint offset, int width)
{
    for (const QRect& side : sidesOf(ring.around.translated(offset), width)) {
        if (!side.isEmpty())
            painter->fillRect(side, ring.colour);
    }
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

namespace {

// A hidden child of a box's viewport that learns of the viewport's scrolls:
// a scroll moves every child of the viewport along with what it shows, and
// copies what the viewport showed (its focus ring's sides with it) to where
// the scroll took it. Once the scrolls are done, the ring's place and where
// they copied it are painted again.
class ScrollProbe final : public QWidget {
public:
    ScrollProbe(QWidget* viewport, FocusRingPainter& painter)
        : QWidget(viewport), painter_(&painter)
    {
        setObjectName(QStringLiteral("focusRingScrollProbe"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // The probe `painter` keeps in `viewport`, if any.
    static ScrollProbe* of(const QWidget& viewport, const FocusRingPainter& painter)
    {
        for (QObject* child : viewport.children()) {
            if (auto* probe = dynamic_cast<ScrollProbe*>(child);
                probe && probe->painter_ == &painter)
                return probe;
        }
        return nullptr;
    }

    // Makes `painter`'s probe in `viewport`, unless it has one.
    static void keepIn(QWidget& viewport, FocusRingPainter& painter)
    {
        if (!of(viewport, painter))
            new ScrollProbe(&viewport, painter);
    }

    // Leaves its painter and goes once the event loop is back (a change of
    // the application's style walks a list of the widgets that would still
    // hold it).
    void retire()
    {
        painter_ = nullptr;
        deleteLater();
    }

protected:
    void moveEvent(QMoveEvent* event) override
    {
        moves_.push_back(event->pos() - event->oldPos());
        if (moves_.size() > 1)
            return;
        // After the scroll (what is marked for painting during it may be
        // scrolled too), once for all the scrolls before it runs.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::vector<QPoint> moves = std::exchange(moves_, {});
                QWidget* viewport = parentWidget();
                auto* area = viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget())
                                      : nullptr;
                if (area && painter_)
                    painter_->repaintScrolledRing(*area, moves);
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<FocusRingPainter> painter_;
    // The scrolls since the last repaint of the ring, in their order.
    std::vector<QPoint> moves_;
};

// The viewport's own paint of what the ring leaves of it: the filter hands
// it on as it is.
class PaintLessTheRing final : public QPaintEvent {
public:
    using QPaintEvent::QPaintEvent;
};

} // namespace

QRegion FocusRingPainter::ringOverViewport(const QAbstractScrollArea& area,
                                           const std::optional<FocusRing>& ring) const
{
    QWidget* viewport = area.viewport();
    if (!ring || !viewport)
        return {};
    return ringSides(ring->around.translated(-viewport->pos()), kFocusRingWidth) & viewport->rect();
}

void FocusRingPainter::repaintScrolledRing(QAbstractScrollArea& area,
                                           const std::vector<QPoint>& moves)
{
    if (!area.hasFocus() || moves.empty())
        return;
    const QRegion ring = ringOverViewport(area, rings_.ringOf(area));
    if (ring.isEmpty())
        return;
    // Each scroll takes along the copies the ones before it made, and the
    // ring drawn again where a paint came between them.
    QRegion copies;
    for (const QPoint& move : moves)
        copies = (copies + ring).translated(move);
    area.viewport()->update(ring + copies);
}

// The viewport paints itself first, all but where the ring goes; the box's
// ring goes over its edge. What the ring covers is left out of the box's own
// paint, so that after a scroll the ring's place at the top and its copy
// further down make two small paints of text, not one of every line between.
bool FocusRingPainter::paintViewport(QWidget& viewport, QAbstractScrollArea& area,
                                     QPaintEvent& event)
{
    const std::optional<FocusRing> ring = rings_.ringOf(area);
    const QRegion text = event.region() - ringOverViewport(area, ring);
    if (!text.isEmpty()) {
        PaintLessTheRing inside(text);
        QCoreApplication::sendEvent(&viewport, &inside);
    }
    if (ring) {
        QPainter painter(&viewport);
        drawFocusRing(&painter, *ring, -viewport.pos());
    }
    return true;
}

void FocusRingPainter::watch(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->installEventFilter(this);
        if (QWidget* viewport = area->viewport()) {
            viewport->installEventFilter(this);
            // A box polished again while it has the focus.
            if (area->hasFocus())
                ScrollProbe::keepIn(*viewport, *this);
        }
    } else if (qobject_cast<QRadioButton*>(widget)) {
        widget->installEventFilter(this);
    }
}

void FocusRingPainter::forget(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->removeEventFilter(this);
        if (QWidget* viewport = area->viewport()) {
            viewport->removeEventFilter(this);
            if (ScrollProbe* probe = ScrollProbe::of(*viewport, *this))
                probe->retire();
        }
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
    // over its frame and its viewport's edge as well.
    if (focusChange && qobject_cast<QAbstractScrollArea*>(widget)) {
        // This filter first on the viewport, before QAbstractScrollArea's
        // own, which hands the viewport's events to the box (a box may have
        // set that one up again after the style was applied).
        if (QWidget* viewport = static_cast<QAbstractScrollArea*>(widget)->viewport()) {
            viewport->removeEventFilter(this);
            viewport->installEventFilter(this);
            if (event->type() == QEvent::FocusIn)
                ScrollProbe::keepIn(*viewport, *this);
            viewport->update();
        }
        widget->update();
        return false;
    }
    auto* area = widget->parentWidget() ? qobject_cast<QAbstractScrollArea*>(widget->parentWidget())
                                        : nullptr;
    const bool focusedViewport = area && area->viewport() == widget && area->hasFocus();
    // A viewport moved within its box (its margins changed) takes along what
    // it showed, the ring's sides with it, and paints only what it had not
    // shown before.
    if (event->type() == QEvent::Move && focusedViewport) {
        widget->update();
        return forwardTo_.eventFilter(watched, event);
    }
    if (event->type() != QEvent::Paint || dynamic_cast<PaintLessTheRing*>(event)
        || !focusedViewport)
        return forwardTo_.eventFilter(watched, event);
    return paintViewport(*widget, *area, *static_cast<QPaintEvent*>(event));
}

} // namespace desktop
