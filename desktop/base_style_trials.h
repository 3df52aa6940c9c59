#pragma once

// How far a base style's drawing of an element stands out from the window
// it is drawn on, tried offscreen once per element and palette.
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
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <compare>
#include <map>
#include <vector>

class QImage;
class QPainter;

namespace desktop {

// How a drawing stands out from its ground at its four sides (left, top,
// right, bottom).
struct SideScan {
    double weakest; // the weakest side's strongest contrast
    // Per side, how far in from the edge the first mark stands (of the
    // faintest where none is plain; -1 where there is none).
    std::array<int, 4> insets;
    // Per side, how far in from the edge the drawing's middle colour starts
    // again after that mark: the inside of a frame's lines (-1 where there
    // is no mark).
    std::array<int, 4> insides;
};

// The drawing in `image` read along its middle lines from each edge inwards,
// at most `deepest` pixels, against `ground`.
SideScan scanSides(const QImage& image, QColor ground, int deepest);

// The strongest contrast of any pixel of `image` with `ground`.
double strongestContrast(const QImage& image, QColor ground);

// Which of a style's drawing functions draws an element.
enum class ElementKind { Primitive, Control, Complex };

// An element a style draws: a primitive, a control or a complex control.
class StyleElement {
public:
    constexpr StyleElement(QStyle::PrimitiveElement element)
        : kind_(ElementKind::Primitive), value_(element)
    {
    }
    constexpr StyleElement(QStyle::ControlElement element)
        : kind_(ElementKind::Control), value_(element)
    {
    }
    constexpr StyleElement(QStyle::ComplexControl control)
        : kind_(ElementKind::Complex), value_(control)
    {
    }

    constexpr ElementKind kind() const { return kind_; }
    constexpr int value() const { return value_; }
    constexpr auto operator<=>(const StyleElement&) const = default;

private:
    ElementKind kind_;
    int value_;
};

// What a trial found: whether the base style's drawing shows enough on
// every side, how far in from each side (left, top, right, bottom) its
// outermost mark stands, and the colour of an outline of the program's own.
struct Finding {
    bool shows;
    std::array<int, 4> insets;
    // How far in from each side the drawing's inside starts, past its
    // outermost lines; -1 where the side has no mark.
    std::array<int, 4> insides;
    QRgb outlineColour;
    // The colours within three pixels of the drawing's edge, the commonest
    // first (at most a few dozen).
    std::vector<QRgb> edgeColours;
};

// The drawing of one base style: on screen, and in trials run once each and
// kept.
class BaseStyleTrials {
public:
    explicit BaseStyleTrials(const QStyle* base) : base_(base) {}

    // Draws `element` by the base style. While it does, drawingElement() is
    // true: what the base style draws through the program's style then is
    // part of this element.
    void draw(StyleElement element, const QStyleOption& option, QPainter* painter,
              const QWidget* widget);
    bool drawingElement() const { return depth_ > 0; }

    // How the base style's drawing of `element`, drawn like `option` but at
    // rest, stands out from the window colour: by `wanted` on each side (a
    // boundary, wanted at kBoundaryContrast or more), or showing at all on
    // each side and by `wanted` somewhere (any other frame). Text in the
    // drawing takes `font`.
    const Finding& read(StyleElement element, double wanted, const QStyleOption& option,
                        const QFont& font, const QWidget* widget);

private:
    struct Key {
        StyleElement element;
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

    const QStyle* base_;
    // Above zero while the base style draws an element (on screen or in a
    // trial).
    int depth_ = 0;
    std::map<Key, Finding> findings_;
};

} // namespace desktop
