#pragma once

// Where the keyboard is: the focus ring of a control, worked out from the
// control alone, and its drawing.
//
// The control with the focus gets a ring kFocusRingWidth thick just inside
// its edge (a choice item: round its circle and caption, drawn by its group,
// within the group's frame), in the palette's highlight colour where that
// stands out by 3:1 from what the ring covers and borders at rest, else
// blended toward the window-text colour by the least that does. What the
// control shows at rest is the base style's drawing of it, tried offscreen
// (base_style_trials.h), so the ring's colour is worked out once per
// control's look and palette, not on each paint.
#include "desktop/base_style_trials.h"
#include "desktop/style_parts.h"
#include "desktop/style_sizes.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QRegion>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

class QAbstractScrollArea;
class QPaintEvent;
class QFontMetrics;
class QGroupBox;
class QPainter;
class QRadioButton;
class QStyle;
class QWidget;

namespace desktop {

// A control's focus ring: the rectangle it runs just inside, in the
// control's own coordinates, and its colour.
struct FocusRing {
    QRect around;
    QColor colour;
};

// Paints `ring` moved by `offset` (from the control's coordinates to the
// painter's), `width` pixels thick.
void drawFocusRing(QPainter* painter, const FocusRing& ring, QPoint offset = {},
                   int width = kFocusRingWidth);

// Where a choice item's or check box's caption `text` stands among its
// `contents`.
QRect captionRect(const QFontMetrics& metrics, const QRect& contents, const QString& text);

// The group a choice item belongs to, if any: it draws the item's ring.
const QGroupBox* groupOf(const QWidget& item);

// The rings of the controls drawn by one program style (`style`, over the
// base style whose drawing `trials` tries).
class FocusRings {
public:
    FocusRings(const QStyle& style, BaseStyleTrials& trials) : style_(style), trials_(trials) {}

    // The ring `control` shows while it has the focus: an edit box's, a text
    // or list box's (over its frame, on over its viewport's edge), a push
    // button's, a choice item's in a group (drawn by its group). None for a
    // control that gets none.
    std::optional<FocusRing> ringOf(const QWidget& control);

    // The rectangle of a choice item's ring, round its circle and caption,
    // in the item's coordinates.
    QRect choiceItemMark(const QRadioButton& item) const;

private:
    // The ring's colour over a control whose look at rest is `atRest`, on
    // its `ground` colour.
    QColor colourOver(const Finding* atRest, const QPalette& palette, QPalette::ColorRole ground);
    // The ring of a control drawn as `part` with `option`.
    FocusRing ringOver(Part part, const QStyleOption& option, const QWidget& control,
                       QPalette::ColorRole ground);

    const QStyle& style_;
    BaseStyleTrials& trials_;
    // Ring colours by the look at rest (none: a choice item's ground alone)
    // and the palette colours that decide them.
    using ColourKey = std::tuple<const Finding*, QRgb, QRgb, QRgb, QRgb>;
    std::map<ColourKey, QRgb> colours_;
};

// Keeps the rings of text and list boxes and choice items drawn where their
// own paint does not reach: a box's viewport covers the inner part of the
// box's ring, so the ring's sides there are drawn over each paint of the
// viewport while the box has the focus (the viewport's own paint leaves them
// out), and painted again, with where a scroll copied them, once the
// viewport has scrolled; a box that takes or loses the focus repaints its
// frame and viewport, and a choice item its ring's place in its group.
class FocusRingPainter : public QObject {
public:
    // Events it leaves alone go on to `forwardTo` (the base style, which
    // watches widgets of its own).
    FocusRingPainter(FocusRings& rings, QObject& forwardTo) : rings_(rings), forwardTo_(forwardTo)
    {
    }

    // Starts or stops watching `widget` (a box, a choice item; anything else
    // is left alone).
    void watch(QWidget* widget);
    void forget(QWidget* widget);

    // After `area`'s viewport scrolled by `moves` (in their order): its
    // ring's sides over the viewport, and the copies of them the scrolls
    // left, are painted again.
    void repaintScrolledRing(QAbstractScrollArea& area, const std::vector<QPoint>& moves);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where `ring` (of `area`) runs over `area`'s viewport, in the viewport's
    // coordinates.
    QRegion ringOverViewport(const QAbstractScrollArea& area,
                             const std::optional<FocusRing>& ring) const;
    bool paintViewport(QWidget& viewport, QAbstractScrollArea& area, QPaintEvent& event);

    FocusRings& rings_;
    QObject& forwardTo_;
};

} // namespace desktop
