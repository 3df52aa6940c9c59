#pragma once

// How far colours stand apart, and how far a base style's drawing of an
// element stands out from the window it is drawn on.
//
// How the check works: an element (an edit box's frame, a choice circle, a
// group's frame...) is drawn by the base style into an offscreen image filled
// with the palette's window colour, at rest (not pressed, hovered, focused or
// checked; a group box with a blank title and a button without its caption)
// and at a modest size (at most 40 x 40, a titled group a title's height
// taller). The image is then read along its middle lines, from each of its
// four sides inwards: how strongly the strongest pixel near each side stands
// out from the window colour, and how far in from the side the drawing's
// outermost mark stands. The result (a Finding) says whether the drawing
// shows enough on every side, and where an outline of the program's own would
// go over it.
//
// The colours the drawing leaves within three pixels of its edge are kept
// with the finding: a focus indicator drawn there must stand out from them.
//
// Findings are kept, one per trial key: the element, its enabled state, a
// frame's shape and relief or a group's title height, the contrast wanted,
// the size drawn, and the palette colours a style draws frames with. So a
// trial runs once per element and palette (again after a scheme change), and
// a trial drawn at one size never stands for another.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStyleOption>

#include <array>
#include <compare>
#include <functional>
#include <map>
#include <vector>

class QImage;
class QPainter;

namespace desktop {

// How far apart two colours stand, as the ratio of their relative luminances
// (1 for the same, 21 for black and white), as the accessibility guidelines
// (WCAG 2.1) count contrast.
double contrastRatio(QColor a, QColor b);

// The lightest blend of the palette's window and window-text colours that
// stands out from the window colour by `wanted` (the window-text colour where
// none does).
QColor boundaryColour(const QPalette& palette, double wanted);

// The colour of a focus indicator: the palette's highlight colour where that
// stands out by 3:1 from every colour it covers or borders (`replaced`), else
// that colour blended toward the window-text colour by the least amount that
// does (the window-text colour where none does).
QColor focusColour(const QPalette& palette, const std::vector<QRgb>& replaced);

// The fill of a list's current row while the list has the focus: the list's
// ground blended toward the focus colour on that ground by the most that
// keeps the row's text at 4.5:1 from it (the ground where no blend does).
QColor currentRowColour(const QPalette& palette);

// A colour for a line of the program's own that must show on the palette's
// window colour: the palette's dark shade where that stands out, its
// window-text colour otherwise.
QColor visibleLineColour(const QPalette& palette);

// Below this contrast with the window colour a line of one pixel does not
// show: Fusion's faintest mark on its own light palette, the group frame,
// stands at 1.34; its outlines on a black window at 1.0 to 1.26.
inline constexpr double kVisibleContrast = 1.3;
// A frame that shows must show on every side, if only as a bevel's light
// edge (Fusion's raised panel on its light palette: 1.13).
inline constexpr double kVisibleSide = 1.1;
// The boundary, what identifies a control that takes input, stands out from
// its ground by 3:1 (text by 4.5); from the window colour by a little more,
// as a group box may lay a shade of its own under its items.
inline constexpr double kBoundaryContrast = 3.3;
inline constexpr double kTextContrast = 4.5;
// A focus indicator against the look it replaces and against its ground.
inline constexpr double kIndicatorContrast = 3.0;

// How a drawing stands out from its ground at its four sides (left, top,
// right, bottom).
struct SideScan {
    double weakest; // the weakest side's strongest contrast
    // Per side, how far in from the edge the first mark stands (of the
    // faintest where none is plain; -1 where there is none).
    std::array<int, 4> insets;
};

// The drawing in `image` read along its middle lines from each edge inwards,
// at most `deepest` pixels, against `ground`.
SideScan scanSides(const QImage& image, QColor ground, int deepest);

// The strongest contrast of any pixel of `image` with `ground`.
double strongestContrast(const QImage& image, QColor ground);

// Which of the base style's drawing functions draws the element.
enum class ElementKind { Primitive, Control, Complex };

// What a trial found: whether the base style's drawing shows enough on
// every side, how far in from each side (left, top, right, bottom) its
// outermost mark stands, and the colour of an outline of the program's own.
struct Finding {
    bool shows;
    std::array<int, 4> insets;
    QRgb outlineColour;
    // The colours within three pixels of the drawing's edge, the commonest
    // first (at most a few dozen).
    std::vector<QRgb> edgeColours;
};

// The trials of one style's drawing, each run once and kept.
class BaseStyleTrials {
public:
    // Draws the element with the option given (a copy of it, at rest) into
    // the painter given.
    using Draw = std::function<void(const QStyleOption&, QPainter*)>;

    // How the base style's drawing of `element` (of `kind`), drawn by
    // `draw` like `option` but at rest, stands out from the window colour:
    // by `wanted` on each side (a boundary, wanted at kBoundaryContrast or
    // more), or showing at all on each side and by `wanted` somewhere (any
    // other frame). Text in the drawing takes `font`.
    const Finding& readBaseDrawing(ElementKind kind, int element, double wanted,
                                   const QStyleOption& option, const QFont& font, const Draw& draw);

private:
    struct Key {
        ElementKind kind;
        int element;
        bool enabled;
        int frameShape;  // a frame's (QFrame::Shape), -1 for anything else
        int frameRelief; // a frame's sunken or raised state bits, 0 otherwise
        int titleHeight; // a titled group's, 0 otherwise
        double wanted;
        int width; // the size drawn
        int height;
        std::array<QRgb, 9> colours; // the palette's that frames are drawn with
        auto operator<=>(const Key&) const = default;
    };

    std::map<Key, Finding> findings_;
};

} // namespace desktop
