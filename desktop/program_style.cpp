#include "desktop/program_style.h"

#include "desktop/menu_title_mark.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QGroupBox>
#include <QIconEngine>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// The double chevron of the menu bar's extension button, pointing along the
// bar, drawn whenever the button paints, in the button-text colour of the
// menu bar's palette at that moment.
class ExtensionIconEngine final : public QIconEngine {
public:
    ExtensionIconEngine(const QWidget* bar, Qt::LayoutDirection direction)
        : bar_(bar), direction_(direction)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = bar_ ? bar_->palette() : QApplication::palette();
        const QColor colour = palette.color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Drawn on a 16 x 10 grid, the size of Qt's own picture.
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 10.0);
        if (direction_ == Qt::RightToLeft) {
            painter->translate(16, 0);
            painter->scale(-1, 1);
        }
        QPainterPath chevrons;
        for (const qreal x : {4.5, 9.5}) {
            chevrons.moveTo(x, 1.5);
            chevrons.lineTo(x + 3.5, 5);
            chevrons.lineTo(x, 8.5);
        }
        painter->setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawPath(chevrons);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ExtensionIconEngine(bar_, direction_); }

private:
    QPointer<const QWidget> bar_;
    Qt::LayoutDirection direction_;
};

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

// Counts, while it lives, as being inside the drawing of an element that
// may get an outline.
class InsideElement {
public:
    explicit InsideElement(int& depth) : depth_(depth) { ++depth_; }
    ~InsideElement() { --depth_; }
    InsideElement(const InsideElement&) = delete;
    InsideElement& operator=(const InsideElement&) = delete;

private:
    int& depth_;
};

} // namespace

ProgramStyle::ProgramStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

void ProgramStyle::outline(const QStyleOption& option, const Finding& finding, QPainter* painter,
                           Shape shape) const
{
    // A side without a mark of its own takes the opposite side's place.
    std::array<int, 4> insets = finding.insets;
    for (size_t side = 0; side < 4; ++side) {
        if (insets[side] < 0)
            insets[side] = std::max(finding.insets[(side + 2) % 4], 0);
    }
    const auto [left, top, right, bottom] = insets;
    const QRect rect = option.rect.adjusted(left, top, -right, -bottom);
    painter->save();
    painter->setPen(QPen(QColor::fromRgb(finding.outlineColour), 1));
    painter->setBrush(Qt::NoBrush);
    if (shape == Shape::Circle) {
        // A circle's line is smoothed into its neighbours, which takes some
        // of its contrast: it starts from as much as text has.
        painter->setPen(QPen(boundaryColour(option.palette, kTextContrast), 1));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawEllipse(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

const Finding& ProgramStyle::drawShowingAtLeast(ElementKind kind, int element, Wanted wanted,
                                                const QStyleOption& option, QPainter* painter,
                                                const BaseStyleTrials::Draw& drawBase) const
{
    {
        const InsideElement inside(insideOutlinedElement_);
        drawBase(option, painter);
    }
    const Finding& finding = trials_.readBaseDrawing(
        kind, element, wanted.contrast, option, painter->font(),
        [&](const QStyleOption& atRest, QPainter* offscreen) {
            const InsideElement inside(insideOutlinedElement_);
            drawBase(atRest, offscreen);
        });
    if (!finding.shows)
        outline(option, finding, painter, wanted.shape);
    return finding;
}

QColor ProgramStyle::focusColourOver(const Finding& atRest, const QPalette& palette,
                                     QPalette::ColorRole ground) const
{
    // What the control shows at rest: the base style's drawing, the
    // program's outline over it where it has one, the ground.
    std::vector<QRgb> replaced = atRest.edgeColours;
    if (!atRest.shows)
        replaced.push_back(atRest.outlineColour);
    replaced.push_back(palette.color(QPalette::Window).rgb());
    replaced.push_back(palette.color(ground).rgb());
    return focusColour(palette, replaced);
}

void ProgramStyle::drawControlsFocusRing(QPainter* painter, const QWidget* control, QRect around,
                                         const QColor& colour) const
{
    drawFocusRing(painter, around, colour);
    lastRing_ = {control, around, colour};
}

void ProgramStyle::drawFocusRing(QPainter* painter, QRect around, const QColor& colour) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    QRegion ring(around);
    ring -= around.adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth);
    painter->setClipRegion(ring, Qt::IntersectClip);
    painter->drawRect(around);
    painter->restore();
}

QStyleOptionFrame ProgramStyle::frameOptionOf(const QAbstractScrollArea& area)
{
    // As QFrame gives its own frame to the style.
    QStyleOptionFrame option;
    option.initFrom(&area);
    option.rect = area.frameRect();
    option.frameShape = area.frameShape();
    option.lineWidth = area.lineWidth();
    option.midLineWidth = area.midLineWidth();
    if (area.frameShadow() == QFrame::Sunken)
        option.state |= State_Sunken;
    else if (area.frameShadow() == QFrame::Raised)
        option.state |= State_Raised;
    return option;
}

const Finding& ProgramStyle::readFrame(const QStyleOption& option, QPainter* painter,
                                       const QWidget* widget) const
{
    return trials_.readBaseDrawing(ElementKind::Control, CE_ShapedFrame, kBoundaryContrast, option,
                                   painter->font(), [&](const QStyleOption& o, QPainter* p) {
                                       const InsideElement inside(insideOutlinedElement_);
                                       baseStyle()->drawControl(CE_ShapedFrame, &o, p, widget);
                                   });
}

void ProgramStyle::drawPushButtonFocus(const QStyleOption& option, QPainter* painter,
                                       const QWidget* widget) const
{
    const Finding& atRest = trials_.readBaseDrawing(
        ElementKind::Control, CE_PushButton, kBoundaryContrast, option, painter->font(),
        [&](const QStyleOption& o, QPainter* p) {
            const InsideElement inside(insideOutlinedElement_);
            baseStyle()->drawControl(CE_PushButton, &o, p, widget);
        });
    drawControlsFocusRing(painter, widget, option.rect,
                          focusColourOver(atRest, option.palette, QPalette::Button));
}

QRect ProgramStyle::choiceItemMark(const QRadioButton& item) const
{
    QStyleOptionButton option;
    option.initFrom(&item);
    option.text = item.text();
    option.rect = item.rect();
    const QRect circle = subElementRect(SE_RadioButtonIndicator, &option, &item);
    const QRect contents = subElementRect(SE_RadioButtonContents, &option, &item);
    const QRect text = option.fontMetrics.boundingRect(
        contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, item.text());
    return (circle | text)
        .adjusted(-kChoiceRingGap - kFocusRingWidth, -kChoiceRingGap - kFocusRingWidth,
                  kChoiceRingGap + kFocusRingWidth, kChoiceRingGap + kFocusRingWidth);
}

void ProgramStyle::drawChoiceItemFocus(const QStyleOptionComplex& box, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* item = qobject_cast<const QRadioButton*>(QApplication::focusWidget());
    if (!widget || !item || !widget->isAncestorOf(item) || !item->isVisible())
        return;
    const QRect ring = choiceItemMark(*item).translated(item->mapTo(widget, QPoint(0, 0)));
    painter->save();
    // Within the group's frame, never across it.
    painter->setClipRect(subControlRect(CC_GroupBox, &box, SC_GroupBoxContents, widget),
                         Qt::IntersectClip);
    const std::vector<QRgb> ground{box.palette.color(QPalette::Window).rgb()};
    drawFocusRing(painter, ring, focusColour(box.palette, ground));
    painter->restore();
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    // What takes input must stand out by 3:1; menus and buttons must show.
    Wanted wanted{kBoundaryContrast, Shape::Rectangle};
    switch (element) {
    case PE_IndicatorRadioButton:
        wanted.shape = Shape::Circle;
        break;
    case PE_IndicatorCheckBox:
    case PE_PanelLineEdit:
    case PE_FrameLineEdit:
        break;
    case PE_Frame:
    case PE_FrameMenu:
    case PE_PanelMenu:
    case PE_PanelButtonCommand:
        wanted.contrast = kVisibleContrast;
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (insideOutlinedElement_ > 0 || !option) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Finding& atRest = drawShowingAtLeast(ElementKind::Primitive, element, wanted, *option,
                                               painter, [&](const QStyleOption& o, QPainter* p) {
                                                   baseStyle()->drawPrimitive(element, &o, p,
                                                                              widget);
                                               });
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus)
        && qobject_cast<const QLineEdit*>(widget))
        drawControlsFocusRing(painter, widget, option->rect,
                              focusColourOver(atRest, option->palette, QPalette::Base));
}

// A list's rows are drawn in the palette's inactive colours whenever the
// list has not the focus; some styles' inactive text is too pale to read.
// Draws the row in the active text colour where that is so, and says whether
// it did.
bool ProgramStyle::drawsReadableListRow(const QStyleOption& option, QPainter* painter,
                                        const QWidget* widget) const
{
    const QPalette& p = option.palette;
    const QColor active = p.color(QPalette::Active, QPalette::Text);
    const QColor ground = p.color(QPalette::Inactive, QPalette::Base);
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(&option);
    if (!item || contrastRatio(p.color(QPalette::Inactive, QPalette::Text), ground) >= kTextContrast
        || contrastRatio(active, ground) < kTextContrast)
        return false;
    QStyleOptionViewItem readable(*item);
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
    if (control && qobject_cast<const QRadioButton*>(control) && findFocusGroup(*control))
        return;
    QProxyStyle::drawControl(CE_FocusFrame, option, painter, widget);
    if (!control || !option || lastRing_.control != control || !control->hasFocus())
        return;
    // The control lies in its focus frame by the frame's margins.
    const QPoint at(pixelMetric(PM_FocusFrameHMargin, option, widget),
                    pixelMetric(PM_FocusFrameVMargin, option, widget));
    drawFocusRing(painter, lastRing_.around.translated(at), lastRing_.colour);
}

// The current row of a list with the focus: a fill under its text in place
// of the base style's focus frame, which in a row of 13 pixels would run
// over the text or its neighbours'. A chosen row shows by its own fill.
bool ProgramStyle::drawsCurrentListRow(const QStyleOption& option, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(&option);
    if (!item || !(option.state & State_HasFocus) || (option.state & State_Selected))
        return false;
    QStyleOptionViewItem current(*item);
    current.state &= ~State_HasFocus;
    painter->fillRect(option.rect, currentRowColour(option.palette));
    drawControl(CE_ItemViewItem, &current, painter, widget);
    return true;
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    if (element == CE_FocusFrame) {
        drawFocusFrame(option, painter, widget);
        return;
    }
    if (element == CE_MenuBarItem && drawKeyboardMenuTitle(*baseStyle(), option, painter, widget))
        return;
    if (element == CE_ItemViewItem && option && drawsCurrentListRow(*option, painter, widget))
        return;
    if (element == CE_ItemViewItem && option && drawsReadableListRow(*option, painter, widget))
        return;
    if (element == CE_PushButton && option && insideOutlinedElement_ == 0
        && (option->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        drawPushButtonFocus(*option, painter, widget);
        return;
    }
    // A choice item's focus is drawn by its group, round its circle and
    // caption (a mark of the base style's own might go round its whole row).
    if (element == CE_RadioButton && option && (option->state & State_HasFocus) && widget
        && findFocusGroup(*widget)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton unfocused(*button);
            unfocused.state &= ~(State_HasFocus | State_KeyboardFocusChange);
            QProxyStyle::drawControl(element, &unfocused, painter, widget);
            return;
        }
    }
    // Panels and the frames of text and list boxes.
    if (element != CE_ShapedFrame || insideOutlinedElement_ > 0 || !framesSomething(option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A text or list box takes input; a panel only groups.
    const Wanted wanted{qobject_cast<const QAbstractScrollArea*>(widget) ? kBoundaryContrast
                                                                         : kVisibleContrast,
                        Shape::Rectangle};
    const Finding& atRest = drawShowingAtLeast(ElementKind::Control, element, wanted, *option,
                                               painter, [&](const QStyleOption& o, QPainter* p) {
                                                   baseStyle()->drawControl(element, &o, p, widget);
                                               });
    // The frame's share of a text or list box's focus ring (the viewport
    // draws the rest, see eventFilter).
    if ((option->state & State_HasFocus) && qobject_cast<const QAbstractScrollArea*>(widget))
        drawControlsFocusRing(painter, widget, option->rect,
                              focusColourOver(atRest, option->palette, QPalette::Base));
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_GroupBox || insideOutlinedElement_ > 0 || !option
        || !(option->subControls & SC_GroupBoxFrame))
        return;
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        drawWithOutlinedGroupFrame(*box, painter, widget);
    drawChoiceItemFocus(*option, painter, widget);
}

// The outline of a group's frame, over the base style's drawing of it, where
// that does not show.
void ProgramStyle::drawWithOutlinedGroupFrame(const QStyleOptionGroupBox& box, QPainter* painter,
                                              const QWidget* widget) const
{
    // Whether the frame shows is tried without the title: a text in the
    // trial would load a font of its own, a cost at start-up. Where the
    // frame must be outlined, a second trial with a title finds its place.
    auto tryGroup = [&](const QStyleOptionGroupBox& drawn) -> const Finding& {
        return trials_.readBaseDrawing(
            ElementKind::Complex, CC_GroupBox, kVisibleContrast, drawn, painter->font(),
            [&](const QStyleOption& o, QPainter* p) {
                const InsideElement inside(insideOutlinedElement_);
                baseStyle()->drawComplexControl(
                    CC_GroupBox, qstyleoption_cast<const QStyleOptionComplex*>(&o), p, widget);
            });
    };
    QStyleOptionGroupBox untitled(box);
    untitled.text.clear();
    const Finding& finding = tryGroup(untitled);
    if (!finding.shows)
        outlineGroupBox(box, box.text.isEmpty() ? finding : tryGroup(box), painter, widget);
}

// A group's outline runs over the base style's own frame, broken where the
// title (and its check box) stand.
void ProgramStyle::outlineGroupBox(const QStyleOptionComplex& option, const Finding& finding,
                                   QPainter* painter, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(&option);
    QRegion clip(option.rect);
    Finding placed = finding;
    if (box && !box->text.isEmpty()) {
        const QRect title = subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, widget);
        clip -= title.adjusted(-2, 0, 2, 0);
        // Where the base style leaves no trace of its frame, the top edge
        // runs through the middle of the title.
        if (placed.insets[1] < 0)
            placed.insets[1] = title.center().y() - option.rect.top();
    }
    if (box && (box->subControls & SC_GroupBoxCheckBox))
        clip -= subControlRect(CC_GroupBox, &option, SC_GroupBoxCheckBox, widget);
    painter->save();
    painter->setClipRegion(clip, Qt::IntersectClip);
    outline(option, placed, painter, Shape::Rectangle);
    painter->restore();
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const
{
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
        const QRect text = option->fontMetrics.boundingRect(
            contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button->text);
        // A style whose focus mark does not reach the text (one round the
        // circle alone, say) still gets a mark: round the text.
        const QRect aroundText = text.adjusted(-2, -1, 2, 1);
        const QRect within = given & aroundText;
        return within.isEmpty() ? aroundText : within;
    }
    default:
        return given;
    }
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
    return box && box->frameShape() == QFrame::StyledPanel ? 1 : given;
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
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection()
                                                 : QApplication::layoutDirection();
    return QIcon(new ExtensionIconEngine(widget, direction));
}

const QGroupBox* ProgramStyle::findFocusGroup(const QWidget& item)
{
    for (const QWidget* w = item.parentWidget(); w; w = w->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            return group;
    }
    return nullptr;
}

void ProgramStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A text or list box's focus ring runs on over its viewport; a choice
    // item's round it is drawn by its group, which must repaint it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->installEventFilter(this);
        if (area->viewport())
            area->viewport()->installEventFilter(this);
    } else if (qobject_cast<QRadioButton*>(widget)) {
        widget->installEventFilter(this);
    }
}

void ProgramStyle::unpolish(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->removeEventFilter(this);
        if (area->viewport())
            area->viewport()->removeEventFilter(this);
    } else if (qobject_cast<QRadioButton*>(widget)) {
        widget->removeEventFilter(this);
    }
    QProxyStyle::unpolish(widget);
}

bool ProgramStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return QProxyStyle::eventFilter(watched, event);
    const bool focusChange = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (focusChange && qobject_cast<QRadioButton*>(widget)) {
        if (QWidget* parent = widget->parentWidget())
            parent->update(
                choiceItemMark(*static_cast<QRadioButton*>(widget)).translated(widget->pos()));
        return false;
    }
    // A text box repaints only its text on taking the focus; the ring runs
    // over its frame as well.
    if (focusChange && qobject_cast<QAbstractScrollArea*>(widget)) {
        // This style's filter first on the viewport, before the one that
        // hands its paint to the box (a box may have set that one up again
        // after the style was applied).
        if (QWidget* viewport = static_cast<QAbstractScrollArea*>(widget)->viewport()) {
            viewport->removeEventFilter(this);
            viewport->installEventFilter(this);
            viewport->update();
        }
        widget->update();
        return false;
    }
    auto* area = widget->parentWidget() ? qobject_cast<QAbstractScrollArea*>(widget->parentWidget())
                                        : nullptr;
    if (event->type() != QEvent::Paint || paintingViewport_ || !area || area->viewport() != widget
        || !area->hasFocus())
        return QProxyStyle::eventFilter(watched, event);
    // The viewport paints itself first; the ring goes over its edge.
    paintingViewport_ = true;
    QCoreApplication::sendEvent(widget, event);
    paintingViewport_ = false;
    QPainter painter(widget);
    const QStyleOptionFrame frame = frameOptionOf(*area);
    const Finding& atRest = readFrame(frame, &painter, area);
    drawFocusRing(&painter, frame.rect.translated(-widget->pos()),
                  focusColourOver(atRest, frame.palette, QPalette::Base));
    return true;
}

void useProgramStyle() { QApplication::setStyle(new ProgramStyle(QApplication::style()->name())); }

} // namespace desktop
