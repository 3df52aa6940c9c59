#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

#include <array>
#include <map>

namespace toolkit {

// The application's style: the style the application would have used anyway
// (the one chosen by the desktop or by -style / QT_STYLE_OVERRIDE), drawing
// everything itself, with two things added.
//
// - Marks that must show. A style derives its frames and indicators from the
//   palette in its own way, and some of those ways vanish under some colour
//   schemes: Fusion draws its outlines a shade darker than the window, so on
//   a black window (a high-contrast scheme) the choice items' circles, the
//   edit boxes, buttons, menus and group frames leave no mark at all. So each
//   of those is first drawn by the base style; when the base style's own
//   drawing of that element, tried once for the palette in use, stands out
//   nowhere from the window colour, the element also gets an outline in the
//   window-text colour, which a colour scheme keeps readable on its window.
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

private:
    // Which element of the base style, drawn at rest, in which palette.
    struct Trial {
        int element;
        bool enabled;
        std::array<QRgb, 9> colours;
        auto operator<=>(const Trial&) const = default;
    };
    enum class Shape { Rectangle, Circle };

    // Whether the base style's own drawing of the element leaves a visible
    // mark on the window colour; `draw` draws it with the option given.
    template <typename Draw>
    bool baseShows(int element, const QStyleOption& option, Draw draw) const;
    void outline(const QStyleOption& option, QPainter* painter, Shape shape) const;
    void outlineGroupBox(const QStyleOptionComplex& option, QPainter* painter,
                         const QWidget* widget) const;

    mutable std::map<Trial, bool> shows_;
    // Above zero while the base style draws an element that gets an outline,
    // so that the parts it draws through this style get none of their own.
    mutable int outlining_ = 0;
};

// A colour for a line of the program's own that must show on the palette's
// window colour: the palette's dark shade where that stands out, its
// window-text colour otherwise.
QColor visibleLineColour(const QPalette& palette);

// How far apart two colours stand, as the ratio of their relative luminances
// (1 for the same, 21 for black and white).
double contrastRatio(QColor a, QColor b);

// Makes the application's style a ProgramStyle over the style it would use
// otherwise. Call once, after the QApplication exists and before the first
// widget is built.
void useProgramStyle();

} // namespace toolkit
