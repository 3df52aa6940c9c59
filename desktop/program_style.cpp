#include "desktop/program_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// Below this contrast with the window colour a line of one pixel does not
// show: Fusion's faintest mark on its own light palette, the group frame,
// stands at 1.34; its outlines on a black window at 1.0 to 1.26.
constexpr double kVisibleContrast = 1.3;
// A frame that shows must show on every side, if only as a bevel's light
// edge (Fusion's raised panel on its light palette: 1.13).
constexpr double kVisibleSide = 1.1;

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

double relativeLuminance(QColor c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
        + 0.0722 * channel(c.blueF());
}

// How far into a control, from its edge, its boundary is looked for (a
// group's frame runs lower, under its title, so it is looked for anywhere).
constexpr int kBoundaryDepth = 4;

// The boundary, what identifies a control that takes input, stands out from
// its ground by 3:1 (text by 4.5); from the window colour by a little more,
// as a group box may lay a shade of its own under its items.
constexpr double kBoundaryContrast = 3.3;
constexpr double kTextContrast = 4.5;

struct Sides {
    double weakest; // the weakest side's strongest contrast
    std::array<int, 4> insets;
};

// The strongest contrast of any pixel of `image` with `ground`.
double strongestContrast(const QImage& image, QColor ground)
{
    double strongest = 1;
    QRgb last = ground.rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == last)
                continue;
            last = line[x];
            strongest = std::max(strongest, contrastRatio(QColor::fromRgb(last), ground));
        }
    }
    return strongest;
}

// How the drawing in `image` stands out from `ground` on each of its four
// sides, looked at along the middle line from the edge inwards, at most
// `deepest` pixels: the weakest side's strongest contrast, and per side the
// distance of the first mark from the edge (of the faintest where none is
// plain; -1 where there is none).
Sides sideContrasts(const QImage& image, QColor ground, int deepest)
{
    const int w = image.width();
    const int h = image.height();
    // Left, top, right, bottom: where each scan starts and its step.
    const std::array<QPoint, 4> starts{QPoint(0, h / 2), QPoint(w / 2, 0), QPoint(w - 1, h / 2),
                                       QPoint(w / 2, h - 1)};
    const std::array<QPoint, 4> steps{QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)};
    double weakest = 21;
    std::array<int, 4> insets{-1, -1, -1, -1};
    for (size_t side = 0; side < 4; ++side) {
        const int depth = std::min(deepest, (side % 2 == 0 ? w : h) / 2);
        double strongest = 1;
        int strongestAt = -1;
        for (int i = 0; i < depth; ++i) {
            const QPoint at = starts[side] + steps[side] * i;
            const double c = contrastRatio(QColor::fromRgb(image.pixel(at)), ground);
            if (c >= 1.1 && insets[side] < 0)
                insets[side] = i;
            if (c > strongest) {
                strongest = c;
                strongestAt = i;
            }
        }
        if (insets[side] < 0)
            insets[side] = strongestAt;
        weakest = std::min(weakest, strongest);
    }
    return {weakest, insets};
}

// A copy of `option`, of its own kind, at rest (not pressed, hovered,
// focused or checked) in `rect`, handed to `draw`. A group box keeps only its
// frame where the base style puts it for a title: the title is a blank, in
// the window colour (it is text, which shows anyway).
template <typename Draw>
void drawAtRest(const QStyleOption& option, QRect rect, Draw draw)
{
    const QStyle::State busy = QStyle::State_On | QStyle::State_NoChange | QStyle::State_MouseOver
        | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Selected;
    auto run = [&](auto copy) {
        copy.rect = rect;
        copy.state &= ~busy;
        draw(static_cast<const QStyleOption&>(copy));
    };
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(&option)) {
        QStyleOptionGroupBox copy(*box);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            copy.palette.setColor(role, copy.palette.color(QPalette::Window));
        copy.textColor = copy.palette.color(QPalette::Window);
        copy.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (!copy.text.isEmpty())
            copy.text = QStringLiteral(" ");
        run(copy);
    } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
        QStyleOptionButton copy(*button);
        copy.text.clear();
        copy.icon = QIcon();
        // A button held down is drawn darker; the rest state is what counts.
        copy.state &= ~QStyle::State_Sunken;
        run(copy);
    } else if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
        run(QStyleOptionFrame(*frame));
    } else if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(&option)) {
        run(QStyleOptionMenuItem(*item));
    } else {
        QStyleOption copy(option);
        copy.state &= ~QStyle::State_Sunken;
        run(copy);
    }
}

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

// The element kinds, primitive, control and complex, kept apart in a trial.
constexpr int kControl = 0x100000;
constexpr int kComplex = 0x200000;

} // namespace

double contrastRatio(QColor a, QColor b)
{
    double la = relativeLuminance(a);
    double lb = relativeLuminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QColor boundaryColour(const QPalette& palette, double wanted)
{
    const QColor ground = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // A little above the mark, so that the blend's rounding to whole
    // channel values cannot fall under it.
    constexpr int kSteps = 64;
    for (int i = 1; i < kSteps; ++i) {
        const double t = double(i) / kSteps;
        const QColor blend = QColor::fromRgbF(
            float(ground.redF() + (text.redF() - ground.redF()) * t),
            float(ground.greenF() + (text.greenF() - ground.greenF()) * t),
            float(ground.blueF() + (text.blueF() - ground.blueF()) * t));
        if (contrastRatio(blend, ground) >= wanted + 0.05)
            return blend;
    }
    return text;
}

QColor visibleLineColour(const QPalette& palette)
{
    const QColor dark = palette.color(QPalette::Dark);
    return contrastRatio(dark, palette.color(QPalette::Window)) >= kVisibleContrast
        ? dark
        : palette.color(QPalette::WindowText);
}

ProgramStyle::ProgramStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

template <typename Draw>
ProgramStyle::Finding ProgramStyle::tryBase(int element, double wanted, const QStyleOption& option,
                                            const QPainter& onScreen, Draw draw) const
{
    const QPalette& p = option.palette;
    // A group's frame stands where its title leaves room; a frame is drawn
    // by its shape (a panel's raised edges, a text box's sunken ones).
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(&option);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    const int titleHeight = box && !box->text.isEmpty() ? option.fontMetrics.height() : 0;
    const int variant = frame ? (int(frame->frameShape) << 8) | int(option.state & (State_Sunken | State_Raised))
                              : titleHeight;
    // Drawn once at a modest size: a frame's lines and fill are the same at
    // any size, and an indicator is small anyway.
    const QSize size(std::clamp(option.rect.width(), 1, 40),
                     std::clamp(option.rect.height(), 1, 40 + titleHeight));
    const Trial trial{element,
                      (option.state & State_Enabled) != 0,
                      variant,
                      wanted,
                      size.width(),
                      size.height(),
                      {p.color(QPalette::Window).rgba(), p.color(QPalette::WindowText).rgba(),
                       p.color(QPalette::Base).rgba(), p.color(QPalette::Text).rgba(),
                       p.color(QPalette::Button).rgba(), p.color(QPalette::ButtonText).rgba(),
                       p.color(QPalette::Light).rgba(), p.color(QPalette::Dark).rgba(),
                       p.color(QPalette::Mid).rgba()}};
    if (const auto known = findings_.find(trial); known != findings_.end())
        return known->second;

    QImage image(size, QImage::Format_RGB32);
    const QColor ground = p.color(QPalette::Window);
    image.fill(ground.rgb());
    {
        QPainter painter(&image);
        painter.setFont(onScreen.font());
        ++outlining_;
        drawAtRest(option, image.rect(), [&](const QStyleOption& atRest) { draw(atRest, &painter); });
        --outlining_;
    }
    const Sides sides = sideContrasts(image, ground, box ? size.height() : kBoundaryDepth);
    // A boundary stands out on each side; any other frame shows somewhere
    // and on each side.
    const bool shows = wanted >= kBoundaryContrast
        ? sides.weakest >= wanted
        : sides.weakest >= kVisibleSide && strongestContrast(image, ground) >= wanted;
    const Finding finding{shows, sides.insets, boundaryColour(p, kBoundaryContrast).rgb()};
    findings_.emplace(trial, finding);
    return finding;
}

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
    painter->setPen(QPen(QColor::fromRgb(finding.colour), 1));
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

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    Shape shape = Shape::Rectangle;
    double wanted = kBoundaryContrast;
    switch (element) {
    case PE_IndicatorRadioButton:
        shape = Shape::Circle;
        break;
    case PE_IndicatorCheckBox:
    case PE_PanelLineEdit:
    case PE_FrameLineEdit:
        break;
    case PE_Frame:
    case PE_FrameMenu:
    case PE_PanelMenu:
    case PE_PanelButtonCommand:
        wanted = kVisibleContrast;
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (outlining_ > 0 || !option) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    ++outlining_;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    --outlining_;
    const Finding finding = tryBase(element, wanted, *option, *painter, [&](const QStyleOption& o, QPainter* p) {
        baseStyle()->drawPrimitive(element, &o, p, widget);
    });
    if (!finding.shows)
        outline(*option, finding, painter, shape);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    // A list's rows are drawn in the palette's inactive colours whenever the
    // list has not the focus; some styles' inactive text is too pale to read.
    if (element == CE_ItemViewItem && option) {
        const QPalette& p = option->palette;
        const QColor active = p.color(QPalette::Active, QPalette::Text);
        if (contrastRatio(p.color(QPalette::Inactive, QPalette::Text), p.color(QPalette::Inactive, QPalette::Base))
                < kTextContrast
            && contrastRatio(active, p.color(QPalette::Inactive, QPalette::Base)) >= kTextContrast) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                QStyleOptionViewItem readable(*item);
                readable.palette.setColor(QPalette::Inactive, QPalette::Text, active);
                QProxyStyle::drawControl(element, &readable, painter, widget);
                return;
            }
        }
    }
    // Panels and the frames of text and list boxes.
    if (element != CE_ShapedFrame || outlining_ > 0 || !framesSomething(option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    ++outlining_;
    QProxyStyle::drawControl(element, option, painter, widget);
    --outlining_;
    // A text or list box takes input; a panel only groups.
    const double wanted = qobject_cast<const QAbstractScrollArea*>(widget) ? kBoundaryContrast
                                                                           : kVisibleContrast;
    const Finding finding = tryBase(kControl + element, wanted, *option, *painter,
                                    [&](const QStyleOption& o, QPainter* p) {
                                        baseStyle()->drawControl(element, &o, p, widget);
                                    });
    if (!finding.shows)
        outline(*option, finding, painter, Shape::Rectangle);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_GroupBox || outlining_ > 0 || !option
        || !(option->subControls & SC_GroupBoxFrame))
        return;
    // Whether the frame shows is tried without the title: a text in the
    // trial would load a font of its own, a cost at start-up. Where the
    // frame must be outlined, a second trial with a title finds its place.
    auto tryGroup = [&](const QStyleOptionGroupBox& box) {
        return tryBase(kComplex + control, kVisibleContrast, box, *painter,
                       [&](const QStyleOption& o, QPainter* p) {
                           baseStyle()->drawComplexControl(
                               control, qstyleoption_cast<const QStyleOptionComplex*>(&o), p, widget);
                       });
    };
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box)
        return;
    QStyleOptionGroupBox untitled(*box);
    untitled.text.clear();
    const Finding finding = tryGroup(untitled);
    if (!finding.shows)
        outlineGroupBox(*option, box->text.isEmpty() ? finding : tryGroup(*box), painter, widget);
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

// The rectangle of a line of text of `option`'s font (and `margins` pixels
// above and below it that the widget keeps clear) inside `room`, centred,
// where `given` is shorter than that.
static QRect roomForLine(QRect given, QRect room, const QStyleOption& option, int margins = 0)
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

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection()
                                                 : QApplication::layoutDirection();
    return QIcon(new ExtensionIconEngine(widget, direction));
}

void useProgramStyle()
{
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

} // namespace desktop
