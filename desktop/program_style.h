#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

#include <array>
#include <map>

namespace desktop {

// The application's style: the style the application would have used anyway
// (the one chosen by the desktop or by -style / QT_STYLE_OVERRIDE), drawing
// everything itself, with two things added.
//
// - Marks that must show. A style derives its frames and indicators from the
//   palette in its own way, and some of those ways vanish under some colour
//   schemes: Fusion draws its outlines a shade darker than the window, so on
//   a black window (a high-contrast scheme) the choice items' circles, the
//   edit boxes, buttons, menus and group frames leave no mark at all. So each
//   of those is first drawn by the base style, and its drawing is tried once
//   for the palette in use, side by side. The boundary of what takes input
//   (an edit box, a memo, a list, a choice circle or check box) must stand
//   out from the window colour by 3:1 on each of its four sides; any other
//   frame must merely show on each side. Where the base style's drawing
//   falls short on a side, the element gets an outline over the base style's
//   own outermost line, in the lightest blend of the window and window-text
//   colours that stands out by 3:1.
//   A style may also leave a text or list box no room for a frame at all
//   (Breeze draws them flat, the box's ground right up to its edge); such a
//   box gets one pixel of frame, the room its outline needs.
// - Readable list rows: a list without the focus is drawn in the palette's
//   inactive colours; where that text colour is too pale on the list's
//   ground (under 4.5:1), the rows keep the active text colour.
// - Room for text. Where the base style pads an edit box's or a list row's
//   text so that a line of the font no longer fits the control's design
//   size, the text gets the line's height back from the padding; a choice
//   item's focus frame goes round its text, not round its whole row.
// - The menu bar's extension icon (shown only when the menus do not fit),
//   drawn at paint time in the palette's button-text colour, so it follows a
//   palette change and needs no image file.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps a new instance of the style named `baseStyle`.
    explicit ProgramStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    // Which element of the base style, drawn at rest, in which palette.
    struct Trial {
        int element;
        bool enabled;
        int variant; // the frame's shape, or the height of the group's title
        double wanted;
        // The size drawn: a trial at a size too small for the style's whole
        // drawing (a control squeezed for a moment) speaks for that size only.
        int width;
        int height;
        std::array<QRgb, 9> colours;
        auto operator<=>(const Trial&) const = default;
    };
    enum class Shape { Rectangle, Circle };
    // What a trial found: whether the base style's drawing shows enough on
    // every side, how far in from each side (left, top, right, bottom) its
    // outermost mark stands, and the outline's colour.
    struct Finding {
        bool shows;
        std::array<int, 4> insets;
        QRgb colour; // the outline's, where one is drawn
    };

    // How the base style's own drawing of the element stands out from the
    // window colour; `draw` draws it with the option given, and `wanted` is
    // the contrast each side must reach. `onScreen` is the real drawing's
    // painter.
    template <typename Draw>
    Finding tryBase(int element, double wanted, const QStyleOption& option, const QPainter& onScreen,
                    Draw draw) const;
    void outline(const QStyleOption& option, const Finding& finding, QPainter* painter,
                 Shape shape) const;
    void outlineGroupBox(const QStyleOptionComplex& option, const Finding& finding,
                         QPainter* painter, const QWidget* widget) const;

    mutable std::map<Trial, Finding> findings_;
    // Above zero while the base style draws an element that gets an outline,
    // so that the parts it draws through this style get none of their own.
    mutable int outlining_ = 0;
};

// A colour for a line of the program's own that must show on the palette's
// window colour: the palette's dark shade where that stands out, its
// window-text colour otherwise.
QColor visibleLineColour(const QPalette& palette);

// The lightest blend of the palette's window and window-text colours that
// stands out from the window colour by `wanted` (the window-text colour where
// none does).
QColor boundaryColour(const QPalette& palette, double wanted);

// How far apart two colours stand, as the ratio of their relative luminances
// (1 for the same, 21 for black and white).
double contrastRatio(QColor a, QColor b);

// Makes the application's style a ProgramStyle over the style it would use
// otherwise. Call once, after the QApplication exists and before the first
// widget is built.
void useProgramStyle();

} // namespace desktop
