#pragma once

#include "desktop/base_style_trials.h"
#include "desktop/focus_ring.h"
#include "desktop/style_parts.h"

#include <QColor>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

#include <array>
#include <map>
#include <utility>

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
//   for the palette in use, side by side (desktop/base_style_trials.h says
//   how). The boundary of what takes input (an edit box, a memo, a list, a
//   choice circle or check box) must stand out from the window colour by 3:1
//   on each of its four sides; any other frame must merely show on each side
//   (desktop/style_parts.h lists the parts and what each wants). Where the
//   base style's drawing falls short on a side, the element gets an outline
//   over the base style's own outermost line, in the lightest blend of the
//   window and window-text colours that stands out by 3:1.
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
// - Where the keyboard is: the focus ring (desktop/focus_ring.h), in place of
//   the base style's own mark for a choice item. A text or list box's ring
//   runs over its frame and on over the edge of its viewport. A focus frame
//   the base style lays over the control (Breeze) gets the control's ring
//   again on top, none round a choice item. A list's current row shows,
//   while the list has the focus, by a fill under its text that keeps the
//   text at 4.5:1, in place of the base style's focus frame.
// - The menu bar from the keyboard, whatever the base style allows: Alt and
//   F10 put the keyboard on it, the arrow keys, Return and Space work there,
//   and the title it is on shows (desktop/menu_title_mark.h).
// - Room inside a group's frame: a choice item's ring stops at the inside of
//   its group's frame lines, which the style also tells the group, with what
//   an item shows, ring included (desktop/group_room.h): some styles draw
//   the frame well inside the contents rectangle they give.
// - The menu bar's extension icon (desktop/extension_icon.h).
//
// Each drawing override is a switch over the elements the program adds to,
// each into a function named for what it draws; every other element is the
// base style's alone. Nothing is remembered from one paint to the next but
// what depends on its key alone: the trials, and colours by the palette
// colours they are worked out from.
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
    // Also what desktop/group_room.h names: the inside of a group's frame.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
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

private:
    // The base style's drawing alone.
    void drawByBase(StyleElement element, const QStyleOption* option, QPainter* painter,
                    const QWidget* widget) const;
    // Draws `part` by the base style and, where that drawing does not show as
    // its rule wants (tried offscreen), an outline over it. What the base
    // style draws of it through this style is its own and gets no outline.
    const Finding& drawOutlined(Part part, const QStyleOption& option, QPainter* painter,
                                const QWidget* widget) const;
    void drawOutline(const QStyleOption& option, const Finding& finding, QPainter* painter,
                     OutlineShape shape) const;
    void drawRingOf(const QWidget* control, QPainter* painter, QPoint offset = {}) const;

    // One function per element the program adds to.
    void drawOutlinedPrimitive(Part part, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const;
    void drawLineEditPanel(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;
    void drawShapedFrame(const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const;
    void drawPushButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawChoiceItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawListRow(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawMenuBarItem(const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const;
    void drawFocusFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawGroupBox(const QStyleOptionComplex* option, QPainter* painter,
                      const QWidget* widget) const;

    // Parts of those.
    bool drawsCurrentListRow(const QStyleOptionViewItem& item, QPainter* painter,
                             const QWidget* widget) const;
    bool drawsReadableListRow(const QStyleOptionViewItem& item, QPainter* painter,
                              const QWidget* widget) const;
    void drawGroupFrameOutline(const QStyleOptionGroupBox& box, QPainter* painter,
                               const QWidget* widget) const;
    void drawChoiceItemRing(const QStyleOptionComplex& box, QPainter* painter,
                            const QWidget* widget) const;
    Finding placedGroupFrame(const QStyleOptionGroupBox& box, const Finding& untitled,
                             const QFont& font, const QWidget* widget) const;
    QRect groupFrameInside(const QStyleOptionGroupBox& box, const QWidget* widget) const;

    // The colours of the program's own marks by the palette colours they
    // are worked out from.
    QColor circleOutlineColour(const QPalette& palette) const;
    QColor currentRowFill(const QPalette& palette) const;

    mutable BaseStyleTrials trials_;
    mutable FocusRings rings_;
    FocusRingPainter ringPainter_;
    mutable std::map<std::pair<QRgb, QRgb>, QRgb> circleOutlines_;
    mutable std::map<std::array<QRgb, 4>, QRgb> currentRowFills_;
};

// Makes the application's style a ProgramStyle over the style it would use
// otherwise. Call once, after the QApplication exists and before the first
// widget is built.
void useProgramStyle();

} // namespace desktop
