#pragma once

#include "desktop/contrast_check.h"

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

class QAbstractScrollArea;
class QGroupBox;
class QRadioButton;

namespace desktop {

// The application's style: the style the application would have used anyway
// (the one chosen by the desktop or by -style / QT_STYLE_OVERRIDE), drawing
// everything itself, with these additions:
//
// - Marks that must show. A style derives its frames and indicators from the
//   palette in its own way, and some of those ways vanish under some colour
//   schemes: Fusion draws its outlines a shade darker than the window, so on
//   a black window (a high-contrast scheme) the choice items' circles, the
//   edit boxes, buttons, menus and group frames leave no mark at all. So each
//   of those is first drawn by the base style, and its drawing is tried once
//   for the palette in use, side by side (desktop/contrast_check.h says how).
//   The boundary of what takes input (an edit box, a memo, a list, a choice
//   circle or check box) must stand out from the window colour by 3:1 on each
//   of its four sides; any other frame must merely show on each side. Where
//   the base style's drawing falls short on a side, the element gets an
//   outline over the base style's own outermost line, in the lightest blend
//   of the window and window-text colours that stands out by 3:1.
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
// - Where the keyboard is. The control with the focus gets a ring two pixels
//   thick just inside its edge (a choice item: round its circle and caption,
//   drawn by its group, within the group's frame, in place of the base
//   style's own mark), in the palette's highlight colour where that stands
//   out by 3:1 from what the ring covers and borders at rest, else blended
//   toward the window-text colour by the least that does. A text or list
//   box's ring runs over its frame and on over the edge of its viewport.
//   A focus frame the base style lays over the control (Breeze) gets the
//   control's ring again on top, none round a choice item. A list's current
//   row shows, while the list has the focus, by a fill under its text that
//   keeps the text at 4.5:1, in place of the base style's focus frame.
// - The menu bar from the keyboard, whatever the base style allows: Alt and
//   F10 put the keyboard on it, the arrow keys, Return and Space work there,
//   and the title it is on shows (desktop/menu_title_mark.h).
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
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Shape { Rectangle, Circle };
    // What the program's style wants of an element's drawing: the contrast
    // each side must reach, and the outline's shape where it falls short.
    struct Wanted {
        double contrast;
        Shape shape;
    };

    // Draws an element by the base style (`drawBase`, into the painter
    // given) and, where that drawing does not show as `wanted` (tried
    // offscreen, see contrast_check.h), an outline over it.
    const Finding& drawShowingAtLeast(ElementKind kind, int element, Wanted wanted,
                                      const QStyleOption& option, QPainter* painter,
                                      const BaseStyleTrials::Draw& drawBase) const;

    // The focus indicator: a ring kFocusRingWidth thick just inside `around`,
    // in focusColour() over what the control shows there at rest.
    static constexpr int kFocusRingWidth = 2;
    // Between a choice item's circle and caption and its ring.
    static constexpr int kChoiceRingGap = 1;
    void drawFocusRing(QPainter* painter, QRect around, const QColor& colour) const;
    // The ring of `control` (whose painter draws it), kept for its focus
    // frame.
    void drawControlsFocusRing(QPainter* painter, const QWidget* control, QRect around,
                               const QColor& colour) const;
    void drawFocusFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    QColor focusColourOver(const Finding& atRest, const QPalette& palette,
                           QPalette::ColorRole ground) const;
    void drawPushButtonFocus(const QStyleOption& option, QPainter* painter,
                             const QWidget* widget) const;
    // The ring's rectangle round a choice item's circle and caption, in the
    // item's coordinates.
    QRect choiceItemMark(const QRadioButton& item) const;
    void drawChoiceItemFocus(const QStyleOptionComplex& box, QPainter* painter,
                             const QWidget* widget) const;
    static const QGroupBox* findFocusGroup(const QWidget& item);
    static QStyleOptionFrame frameOptionOf(const QAbstractScrollArea& area);
    const Finding& readFrame(const QStyleOption& option, QPainter* painter,
                             const QWidget* widget) const;
    void drawWithOutlinedGroupFrame(const QStyleOptionGroupBox& box, QPainter* painter,
                                    const QWidget* widget) const;
    bool drawsCurrentListRow(const QStyleOption& option, QPainter* painter,
                             const QWidget* widget) const;
    bool drawsReadableListRow(const QStyleOption& option, QPainter* painter,
                              const QWidget* widget) const;
    void outline(const QStyleOption& option, const Finding& finding, QPainter* painter,
                 Shape shape) const;
    void outlineGroupBox(const QStyleOptionComplex& option, const Finding& finding,
                         QPainter* painter, const QWidget* widget) const;

    mutable BaseStyleTrials trials_;
    // Above zero while the base style draws an element that may get an
    // outline (on screen or in a trial): the parts it draws through this
    // style are that element's own and get no outline of their own.
    mutable int insideOutlinedElement_ = 0;
    // The last ring drawn for a control, in its own coordinates.
    struct Ring {
        QPointer<const QWidget> control;
        QRect around;
        QColor colour;
    };
    mutable Ring lastRing_;
    // A text or list box's viewport paints itself before its ring is drawn.
    bool paintingViewport_ = false;
};

// Makes the application's style a ProgramStyle over the style it would use
// otherwise. Call once, after the QApplication exists and before the first
// widget is built.
void useProgramStyle();

} // namespace desktop
