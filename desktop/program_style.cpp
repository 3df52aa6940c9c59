#include "desktop/program_style.h"

#include "desktop/colours.h"
#include "desktop/extension_icon.h"
#include "desktop/group_room.h"
#include "desktop/menu_title_mark.h"
#include "desktop/style_sizes.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace desktop {

namespace {

bool framesSomething(const QStyleOption* option)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame || frame->lineWidth <= 0)
        return false;
    switch (frame->frameShape) {
    case QFrame::Box:
    case QFrame::Panel:
    case QFrame::StyledPanel:
    case QFrame::WinPanel:
        return true;
    default:
        return false;
    }
}

// The rectangle of a line of text of `option`'s font (and `margins` pixels
// above and below it that the widget keeps clear) inside `room`, centred,
// where `given` is shorter than that.
QRect roomForLine(QRect given, QRect room, const QStyleOption& option, int margins = 0)
{
    const int line = option.fontMetrics.height() + margins;
    if (given.height() >= line || room.height() < given.height())
        return given;
    const int height = std::min(line, room.height());
    given.setTop(std::max(room.top(), given.center().y() - height / 2));
    given.setHeight(height);
    if (given.bottom() > room.bottom())
        given.moveBottom(room.bottom());
    return given;
}

// Whether this paint may change a pixel within `depth` pixels of `rect`'s
// edge: not where all it may change (the paint engine's system clip, the
// region the widget repaints) lies further in, as under a caret's blink.
bool paintReachesEdge(const QPainter& painter, const QRect& rect, int depth)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion painted = engine ? engine->systemClip() : QRegion();
    if (painted.isEmpty())
        return true;
    const QRect inner = rect.adjusted(depth, depth, -depth, -depth);
    return !painter.deviceTransform().mapRect(inner).contains(painted.boundingRect());
}

// Where an outline goes in from each side, over a drawing whose outermost
// marks stand `found` pixels in: a side without a mark of its own takes the
// opposite side's place.
std::array<int, 4> outlineInsets(const std::array<int, 4>& found)
{
    std::array<int, 4> insets = found;
    for (size_t side = 0; side < 4; ++side) {
        if (insets[side] < 0)
            insets[side] = std::max(found[(side + 2) % 4], 0);
    }
    return insets;
}

} // namespace

ProgramStyle::ProgramStyle(const QString& baseStyle)
    : QProxyStyle(baseStyle),
      trials_(this->baseStyle()),
      rings_(*this, trials_),
      ringPainter_(rings_, *this->baseStyle())
{
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorRadioButton:
        return drawOutlinedPrimitive(Part::ChoiceCircle, option, painter, widget);
    case PE_IndicatorCheckBox:
        return drawOutlinedPrimitive(Part::CheckBox, option, painter, widget);
    case PE_PanelLineEdit:
        return drawLineEditPanel(option, painter, widget);
    case PE_FrameLineEdit:
        return drawOutlinedPrimitive(Part::EditFrame, option, painter, widget);
    case PE_Frame:
        return drawOutlinedPrimitive(Part::Frame, option, painter, widget);
    case PE_FrameMenu:
        return drawOutlinedPrimitive(Part::MenuFrame, option, painter, widget);
    case PE_PanelMenu:
        return drawOutlinedPrimitive(Part::MenuPanel, option, painter, widget);
    case PE_PanelButtonCommand:
        return drawOutlinedPrimitive(Part::ButtonPanel, option, painter, widget);
    default:
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case CE_FocusFrame:
        return drawFocusFrame(option, painter, widget);
    case CE_ItemViewItem:
        return drawListRow(option, painter, widget);
    case CE_MenuBarItem:
        return drawMenuBarItem(option, painter, widget);
    case CE_PushButton:
        return drawPushButton(option, painter, widget);
    case CE_RadioButton:
        return drawChoiceItem(option, painter, widget);
    case CE_ShapedFrame:
        return drawShapedFrame(option, painter, widget);
    default:
        return QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    switch (control) {
    case CC_GroupBox:
        return drawGroupBox(option, painter, widget);
    default:
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void ProgramStyle::drawByBase(StyleElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element.kind()) {
    case ElementKind::Primitive:
        return QProxyStyle::drawPrimitive(PrimitiveElement(element.value()), option, painter,
                                          widget);
    case ElementKind::Control:
        return QProxyStyle::drawControl(ControlElement(element.value()), option, painter, widget);
    case ElementKind::Complex:
        return QProxyStyle::drawComplexControl(
            ComplexControl(element.value()), qstyleoption_cast<const QStyleOptionComplex*>(option),
            painter, widget);
    }
}

const Finding& ProgramStyle::drawOutlined(Part part, const QStyleOption& option, QPainter* painter,
                                          const QWidget* widget) const
{
    const PartRule& rule = ruleOf(part);
    trials_.draw(rule.element, option, painter, widget);
    const Finding& finding = trials_.read(rule.element, rule.contrast, option, painter->font(),
                                          widget);
    // A rectangle's outline lies within its boundary's depth.
    if (!finding.shows
        && (rule.shape != OutlineShape::Rectangle
            || paintReachesEdge(*painter, option.rect, kBoundaryDepth)))
        drawOutline(option, finding, painter, rule.shape);
    return finding;
}

void ProgramStyle::drawOutline(const QStyleOption& option, const Finding& finding,
                               QPainter* painter, OutlineShape shape) const
{
    const auto [left, top, right, bottom] = outlineInsets(finding.insets);
    const QRect rect = option.rect.adjusted(left, top, -right, -bottom);
    if (shape == OutlineShape::Rectangle) {
        // The line round the rectangle's edge, its four sides as whole pixels.
        drawFocusRing(painter, FocusRing{rect, QColor::fromRgb(finding.outlineColour)}, {},
                      kOutlineWidth);
        return;
    }
    // A circle's line is smoothed into its neighbours, which takes some of
    // its contrast: it starts from as much as text has.
    painter->save();
    painter->setPen(QPen(circleOutlineColour(option.palette), kOutlineWidth));
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawEllipse(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

void ProgramStyle::drawRingOf(const QWidget* control, QPainter* painter, QPoint offset) const
{
    if (!control)
        return;
    if (const std::optional<FocusRing> ring = rings_.ringOf(*control))
        drawFocusRing(painter, *ring, offset);
}

// Choice circles, check boxes, frames of edit boxes, menus and the bevels of
// push buttons.
void ProgramStyle::drawOutlinedPrimitive(Part part, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const
{
    if (trials_.drawingElement() || !option)
        return drawByBase(ruleOf(part).element, option, painter, widget);
    drawOutlined(part, *option, painter, widget);
}

// An edit box: its ring goes over its panel.
void ProgramStyle::drawLineEditPanel(const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    drawOutlinedPrimitive(Part::EditPanel, option, painter, widget);
    if (!trials_.drawingElement() && option && (option->state & State_HasFocus)
        && qobject_cast<const QLineEdit*>(widget)
        && paintReachesEdge(*painter, option->rect, kFocusRingWidth))
        drawRingOf(widget, painter);
}

// Panels and the frames of text and list boxes.
void ProgramStyle::drawShapedFrame(const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (trials_.drawingElement() || !framesSomething(option))
        return QProxyStyle::drawControl(CE_ShapedFrame, option, painter, widget);
    // A text or list box takes input; a panel only groups. A panel's frame,
    // the base style's and the outline over it, lies within its frame
    // width (and the boundary's depth) of its edge: a paint further in (under
    // a caret's blink in an edit box on it) leaves it as it is.
    const bool box = qobject_cast<const QAbstractScrollArea*>(widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!box && (frame->frameShape == QFrame::Panel || frame->frameShape == QFrame::WinPanel)
        && !paintReachesEdge(*painter, option->rect,
                             std::max(kBoundaryDepth, 2 * frame->lineWidth + frame->midLineWidth)))
        return;
    drawOutlined(box ? Part::BoxFrame : Part::PanelFrame, *option, painter, widget);
    // The frame's share of a text or list box's focus ring (the viewport
    // draws the rest, see FocusRingPainter).
    if (box && (option->state & State_HasFocus))
        drawRingOf(widget, painter);
}

void ProgramStyle::drawPushButton(const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    QProxyStyle::drawControl(CE_PushButton, option, painter, widget);
    if (option && !trials_.drawingElement() && (option->state & State_HasFocus))
        drawRingOf(widget, painter);
}

// A choice item's focus is drawn by its group, round its circle and caption
// (a mark of the base style's own might go round its whole row).
void ProgramStyle::drawChoiceItem(const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || !(option->state & State_HasFocus) || !widget || !groupOf(*widget))
        return QProxyStyle::drawControl(CE_RadioButton, option, painter, widget);
    QStyleOptionButton unfocused(*button);
    unfocused.state &= ~(State_HasFocus | State_KeyboardFocusChange);
    QProxyStyle::drawControl(CE_RadioButton, &unfocused, painter, widget);
}

// A list's row: the current one while the list has the focus, else in
// colours that keep it readable where the base style's would not.
void ProgramStyle::drawListRow(const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (item
        && (drawsCurrentListRow(*item, painter, widget)
            || drawsReadableListRow(*item, painter, widget)))
        return;
    QProxyStyle::drawControl(CE_ItemViewItem, option, painter, widget);
}

// A menu-bar title: the one the keyboard is on gets a ring
// (desktop/menu_title_mark.h).
void ProgramStyle::drawMenuBarItem(const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (!drawKeyboardMenuTitle(*baseStyle(), option, painter, widget))
        QProxyStyle::drawControl(CE_MenuBarItem, option, painter, widget);
}

// The current row of a list with the focus: a fill under its text in place
// of the base style's focus frame, which in a row of 13 pixels would run
// over the text or its neighbours'. A chosen row shows by its own fill.
bool ProgramStyle::drawsCurrentListRow(const QStyleOptionViewItem& item, QPainter* painter,
                                       const QWidget* widget) const
{
    if (!(item.state & State_HasFocus) || (item.state & State_Selected))
        return false;
    QStyleOptionViewItem current(item);
    current.state &= ~State_HasFocus;
    painter->fillRect(item.rect, currentRowFill(item.palette));
    drawControl(CE_ItemViewItem, &current, painter, widget);
    return true;
}

// A list's rows are drawn in the palette's inactive colours whenever the
// list has not the focus; some styles' inactive text is too pale to read.
// Draws the row in the active text colour where that is so, and says whether
// it did.
bool ProgramStyle::drawsReadableListRow(const QStyleOptionViewItem& item, QPainter* painter,
                                        const QWidget* widget) const
{
    const QPalette& p = item.palette;
    const QColor active = p.color(QPalette::Active, QPalette::Text);
    const QColor ground = p.color(QPalette::Inactive, QPalette::Base);
    if (contrastRatio(p.color(QPalette::Inactive, QPalette::Text), ground) >= kTextContrast
        || contrastRatio(active, ground) < kTextContrast)
        return false;
    QStyleOptionViewItem readable(item);
    readable.palette.setColor(QPalette::Inactive, QPalette::Text, active);
    QProxyStyle::drawControl(CE_ItemViewItem, &readable, painter, widget);
    return true;
}

// A focus frame some styles (Breeze) lay over the control with the focus, a
// widget of its own painted after the control: the control's ring, which
// the frame would cover in part, goes over it again. A choice item's frame,
// round its whole designed rectangle, is left out: its group draws its ring
// round its circle and caption.
void ProgramStyle::drawFocusFrame(const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* frame = qobject_cast<const QFocusFrame*>(widget);
    const QWidget* control = frame ? frame->widget() : nullptr;
    if (control && qobject_cast<const QRadioButton*>(control) && groupOf(*control))
        return;
    QProxyStyle::drawControl(CE_FocusFrame, option, painter, widget);
    if (!control || !option || !control->hasFocus())
        return;
    // The control lies in its focus frame by the frame's margins.
    drawRingOf(control, painter,
               QPoint(pixelMetric(PM_FocusFrameHMargin, option, widget),
                      pixelMetric(PM_FocusFrameVMargin, option, widget)));
}

// A group: the base style's drawing, an outline of its frame where that does
// not show, and the ring of its choice item with the focus.
void ProgramStyle::drawGroupBox(const QStyleOptionComplex* option, QPainter* painter,
                                const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(CC_GroupBox, option, painter, widget);
    if (trials_.drawingElement() || !option || !(option->subControls & SC_GroupBoxFrame))
        return;
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        drawGroupFrameOutline(*box, painter, widget);
    drawChoiceItemRing(*option, painter, widget);
}

// The outline of a group's frame, over the base style's drawing of it, where
// that does not show. It runs over the base style's own frame, broken where
// the title (and its check box) stand.
void ProgramStyle::drawGroupFrameOutline(const QStyleOptionGroupBox& box, QPainter* painter,
                                         const QWidget* widget) const
{
    // Whether the frame shows is tried without the title: a text in the
    // trial would load a font of its own, a cost at start-up. Where the
    // frame must be outlined, a second trial with a title finds its place.
    const PartRule& rule = ruleOf(Part::GroupFrame);
    QStyleOptionGroupBox untitled(box);
    untitled.text.clear();
    const Finding& finding = trials_.read(rule.element, rule.contrast, untitled, painter->font(),
                                          widget);
    if (finding.shows)
        return;
    const Finding placed = placedGroupFrame(box, finding, painter->font(), widget);
    QRegion clip(box.rect);
    if (!box.text.isEmpty()) {
        const QRect title = subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
        clip -= title.adjusted(-kTitleGap, 0, kTitleGap, 0);
    }
    if (box.subControls & SC_GroupBoxCheckBox)
        clip -= subControlRect(CC_GroupBox, &box, SC_GroupBoxCheckBox, widget);
    painter->save();
    painter->setClipRegion(clip, Qt::IntersectClip);
    drawOutline(box, placed, painter, rule.shape);
    painter->restore();
}

// The ring of the group's choice item with the focus, within the group's
// frame, never across it.
void ProgramStyle::drawChoiceItemRing(const QStyleOptionComplex& box, QPainter* painter,
                                      const QWidget* widget) const
{
    const auto* item = qobject_cast<const QRadioButton*>(QApplication::focusWidget());
    if (!widget || !item || !widget->isAncestorOf(item) || !item->isVisible())
        return;
    painter->save();
    painter->setClipRect(subControlRect(CC_GroupBox, &box, SC_GroupBoxContents, widget)
                             & subControlRect(CC_GroupBox, &box, kGroupFrameInside, widget),
                         Qt::IntersectClip);
    drawRingOf(item, painter, item->mapTo(widget, QPoint(0, 0)));
    painter->restore();
}

// Where a group's outline goes: the trial of its frame `untitled`, or with a
// title, a second trial that finds the frame's place beside the title.
Finding ProgramStyle::placedGroupFrame(const QStyleOptionGroupBox& box, const Finding& untitled,
                                       const QFont& font, const QWidget* widget) const
{
    if (box.text.isEmpty())
        return untitled;
    const PartRule& rule = ruleOf(Part::GroupFrame);
    Finding placed = trials_.read(rule.element, rule.contrast, box, font, widget);
    // Where the base style leaves no trace of its frame, the top edge runs
    // through the middle of the title.
    if (placed.insets[1] < 0)
        placed.insets[1] = subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget).center().y()
                           - box.rect.top();
    return placed;
}

// Inside the lines of a group's frame: past the base style's lines where
// they show, else past the outline over them (some styles leave their frame
// to the outline, which then stands as far in from the bottom as the title's
// middle from the top).
QRect ProgramStyle::groupFrameInside(const QStyleOptionGroupBox& box, const QWidget* widget) const
{
    if (box.features & QStyleOptionFrame::Flat)
        return box.rect;
    const PartRule& rule = ruleOf(Part::GroupFrame);
    const QFont font = widget ? widget->font() : QFont();
    QStyleOptionGroupBox untitled(box);
    untitled.text.clear();
    const Finding& finding = trials_.read(rule.element, rule.contrast, untitled, font, widget);
    std::array<int, 4> insides = finding.insides;
    if (!finding.shows) {
        const Finding placed = placedGroupFrame(box, finding, font, widget);
        const std::array<int, 4> outline = outlineInsets(placed.insets);
        for (size_t side = 0; side < 4; ++side)
            insides[side] = std::max(placed.insides[side], outline[side] + kOutlineWidth);
    }
    const auto [left, top, right, bottom] = insides;
    return box.rect.adjusted(std::max(left, 0), std::max(top, 0), -std::max(right, 0),
                             -std::max(bottom, 0));
}

QColor ProgramStyle::circleOutlineColour(const QPalette& palette) const
{
    const std::pair key{palette.color(QPalette::Window).rgb(),
                        palette.color(QPalette::WindowText).rgb()};
    auto known = circleOutlines_.find(key);
    if (known == circleOutlines_.end())
        known = circleOutlines_.emplace(key, boundaryColour(palette, kTextContrast).rgb()).first;
    return QColor::fromRgb(known->second);
}

QColor ProgramStyle::currentRowFill(const QPalette& palette) const
{
    const std::array<QRgb, 4> key{
        palette.color(QPalette::Base).rgb(), palette.color(QPalette::Text).rgb(),
        palette.color(QPalette::Highlight).rgb(), palette.color(QPalette::WindowText).rgb()};
    auto known = currentRowFills_.find(key);
    if (known == currentRowFills_.end())
        known = currentRowFills_.emplace(key, currentRowColour(palette).rgb()).first;
    return QColor::fromRgb(known->second);
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const
{
    if (element == kChoiceItemShown) {
        const auto* item = qobject_cast<const QRadioButton*>(widget);
        return item ? rings_.choiceItemMark(*item) : QRect();
    }
    const QRect given = QProxyStyle::subElementRect(element, option, widget);
    if (!option)
        return given;
    switch (element) {
    case SE_LineEditContents: {
        // Inside the edit box's frame line; a style may also have set the
        // box's text margins.
        const auto* edit = qobject_cast<const QLineEdit*>(widget);
        const int margins = edit ? edit->textMargins().top() + edit->textMargins().bottom() : 0;
        return roomForLine(given, option->rect.adjusted(0, 1, 0, -1), *option, margins);
    }
    case SE_ItemViewItemText:
        return roomForLine(given, option->rect, *option);
    case SE_RadioButtonFocusRect:
    case SE_CheckBoxFocusRect: {
        // Round the item's text, not its whole row.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button || button->text.isEmpty())
            return given;
        const QRect contents = QProxyStyle::subElementRect(
            element == SE_RadioButtonFocusRect ? SE_RadioButtonContents : SE_CheckBoxContents,
            option, widget);
        const QRect text = captionRect(option->fontMetrics, contents, button->text);
        // A style whose focus mark does not reach the text (one round the
        // circle alone, say) still gets a mark: round the text.
        const QRect aroundText = text.adjusted(-kCaptionFocusMarginX, -kCaptionFocusMarginY,
                                               kCaptionFocusMarginX, kCaptionFocusMarginY);
        const QRect within = given & aroundText;
        return within.isEmpty() ? aroundText : within;
    }
    default:
        return given;
    }
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl sub, const QWidget* widget) const
{
    if (control == CC_GroupBox && sub == kGroupFrameInside) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        return box ? groupFrameInside(*box, widget) : QRect();
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    const int given = QProxyStyle::pixelMetric(metric, option, widget);
    // A text or list box's frame takes this width; where the base style
    // gives none, the box's boundary would have no room to show in.
    if (metric != PM_DefaultFrameWidth || given > 0)
        return given;
    const auto* box = qobject_cast<const QAbstractScrollArea*>(widget);
    return box && box->frameShape() == QFrame::StyledPanel ? kFlatBoxFrameWidth : given;
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    // Some base styles (Adwaita, Breeze) leave the menu bar to the mouse.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    return menuBarExtensionIcon(widget);
}

void ProgramStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A text or list box's focus ring runs on over its viewport; a choice
    // item's round it is drawn by its group, which must repaint it.
    ringPainter_.watch(widget);
}

void ProgramStyle::unpolish(QWidget* widget)
{
    ringPainter_.forget(widget);
    QProxyStyle::unpolish(widget);
}

void useProgramStyle() { QApplication::setStyle(new ProgramStyle(QApplication::style()->name())); }

} // namespace desktop
