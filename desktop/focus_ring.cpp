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
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <array>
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

namespace {

// One side of a focused box's ring where it runs over the box's viewport: a
// child of the viewport, filled with the ring's colour. A scroll of the
// viewport moves what it shows, and its children, along; the side goes back
// to its place once the scroll is done, and only the strip it left is
// painted again.
class RingSide final : public QWidget {
public:
    RingSide(QWidget* viewport, FocusRingPainter& painter) : QWidget(viewport), painter_(&painter)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        auto* area = boxOf(*this);
        const std::optional<FocusRing> ring = area && painter_ ? painter_->rings().ringOf(*area)
                                                               : std::nullopt;
        if (ring)
            QPainter(this).fillRect(rect(), ring->colour);
    }

    void moveEvent(QMoveEvent*) override
    {
        if (!isVisible())
            return;
        // Once the scroll that moved it is done (a move during the scroll
        // would be scrolled too).
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (auto* area = boxOf(*this); area && painter_)
                    painter_->placeRing(*area);
            },
            Qt::QueuedConnection);
    }

private:
    static QAbstractScrollArea* boxOf(const QWidget& side)
    {
        QWidget* viewport = side.parentWidget();
        return viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    }

    QPointer<FocusRingPainter> painter_;
};

std::vector<RingSide*> sidesOf(const QWidget& viewport)
{
    std::vector<RingSide*> sides;
    for (QObject* child : viewport.children()) {
        if (auto* side = dynamic_cast<RingSide*>(child))
            sides.push_back(side);
    }
    return sides;
}

} // namespace

void FocusRingPainter::placeRing(QAbstractScrollArea& area)
{
    QWidget* viewport = area.viewport();
    if (!viewport)
        return;
    std::vector<RingSide*> sides = sidesOf(*viewport);
    const std::optional<FocusRing> ring = area.hasFocus() ? rings_.ringOf(area) : std::nullopt;
    if (!ring) {
        for (RingSide* side : sides)
            side->hide();
        return;
    }
    while (sides.size() < 4)
        sides.push_back(new RingSide(viewport, *this));
    // The ring's four sides, in the viewport's coordinates (a rectangle too
    // small for a ring inside it is filled whole).
    const QRect r = ring->around.translated(-viewport->pos());
    const int w = kFocusRingWidth;
    const bool whole = r.width() <= 2 * w || r.height() <= 2 * w;
    const std::array<QRect, 4> places{
        whole ? r : QRect(r.left(), r.top(), r.width(), w),
        whole ? QRect() : QRect(r.left(), r.bottom() - w + 1, r.width(), w),
        whole ? QRect() : QRect(r.left(), r.top(), w, r.height()),
        whole ? QRect() : QRect(r.right() - w + 1, r.top(), w, r.height())};
    for (size_t i = 0; i < places.size(); ++i) {
        const QRect place = places[i] & viewport->rect();
        if (place.isEmpty()) {
            sides[i]->hide();
            continue;
        }
        if (sides[i]->geometry() != place)
            sides[i]->setGeometry(place);
        if (!sides[i]->isVisible()) {
            sides[i]->show();
            sides[i]->raise();
        }
    }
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
        if (QWidget* viewport = area->viewport()) {
            viewport->removeEventFilter(this);
            for (RingSide* side : sidesOf(*viewport))
                delete side;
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
        auto* area = static_cast<QAbstractScrollArea*>(widget);
        if (QWidget* viewport = area->viewport())
            viewport->update();
        placeRing(*area);
        widget->update();
        return false;
    }
    // A viewport that changes its size takes the ring's sides along.
    auto* area = widget->parentWidget() ? qobject_cast<QAbstractScrollArea*>(widget->parentWidget())
                                        : nullptr;
    if (event->type() == QEvent::Resize && area && area->viewport() == widget)
        placeRing(*area);
    return forwardTo_.eventFilter(watched, event);
}

} // namespace desktop
