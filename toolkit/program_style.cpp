/*
 * Wraps a base style and outlines those frames and indicators that the base style leaves invisible
 * on the window colour. A draw override first lets the base style paint, then asks baseShows(),
 * which paints the element into a small image, measures its strongest contrast and remembers the
 * verdict. Where nothing stands out, outline() or outlineGroupBox() adds the line on top. Base
 * styles call back into this style for their parts, so the counter outlining_ tells such inner
 * calls, and the trial drawings, to add nothing. The menu bar's extension icon is separate and
 * uses none of this.
 */
#include "toolkit/program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// Below this contrast with the window colour a line of one pixel does not
// show: Fusion's faintest mark on its own light palette, the group frame,
// stands at 1.34; its outlines on a black window at 1.0 to 1.26.
constexpr double kVisibleContrast = 1.3;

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
        // The QPointer turns null when the bar is deleted, and an icon that outlives it falls back
        // to the application's palette.
        const QPalette palette = bar_ ? bar_->palette() : QApplication::palette();
        const QColor colour = palette.color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Drawn on a 16 x 10 grid, the size of Qt's own picture.
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 10.0);
        // Mirrors the grid from right to left: x becomes 16 - x, so the first chevron's tip moves
        // from 8 to 8 and its open end from 4.5 to 11.5.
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
        // A new pixmap's content is undefined, so it is cleared before the strokes are drawn over
        // it.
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

// Undoes the sRGB curve of each channel, then weighs the channels by how bright they look. The
// weights add up to 1, so black gives 0 and white gives 1.
double relativeLuminance(QColor c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
        + 0.0722 * channel(c.blueF());
}

// The strongest contrast of any pixel of `image` with `ground`.
double strongestContrast(const QImage& image, QColor ground)
{
    // 1 is the lowest ratio there is, the result for an image that shows nothing but the ground.
    // `last` skips runs of one colour, starting with the ground itself, which spares the costly
    // power function for most pixels of a plain area. Reading the lines as QRgb needs a 32-bit
    // image format.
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

// A copy of `option`, of its own kind, at rest (not pressed, hovered,
// focused or checked) in `rect`, handed to `draw`. A group box keeps only its
// frame: its title is text, which shows anyway.
template <typename Draw>
void drawAtRest(const QStyleOption& option, QRect rect, Draw draw)
{
    // State_Sunken is left out on purpose: for a frame it describes the frame's lasting shape, not
    // a passing press. The button and plain branches below clear it themselves.
    const QStyle::State busy = QStyle::State_On | QStyle::State_NoChange | QStyle::State_MouseOver
        | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Selected;
    // `copy` is taken by its concrete type, so the base style can still cast the option back to
    // the kind it expects.
    auto run = [&](auto copy) {
        copy.rect = rect;
        copy.state &= ~busy;
        draw(static_cast<const QStyleOption&>(copy));
    };
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(&option)) {
        QStyleOptionGroupBox copy(*box);
        copy.text.clear();
        copy.subControls = QStyle::SC_GroupBoxFrame;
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
        // An option of any other kind is reduced to the common part: state, rect, palette and the
        // like.
        QStyleOption copy(option);
        copy.state &= ~QStyle::State_Sunken;
        run(copy);
    }
}

// Tells real frames from separator lines and frames without a shape or width. A null option fails
// the cast and gives false, so drawControl() may dereference the option after a true result.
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

// The arguments may come in either order, as the lighter one is put on top. The added 0.05 keeps
// black from dividing by zero: white on black is 1.05 / 0.05 = 21.
double contrastRatio(QColor a, QColor b)
{
    double la = relativeLuminance(a);
    double lb = relativeLuminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// On a black window with a black dark shade the ratio is 1, below 1.3, so the window-text colour
// is taken.
QColor visibleLineColour(const QPalette& palette)
{
    const QColor dark = palette.color(QPalette::Dark);
    return contrastRatio(dark, palette.color(QPalette::Window)) >= kVisibleContrast
        ? dark
        : palette.color(QPalette::WindowText);
}

ProgramStyle::ProgramStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

// The verdict is keyed by element, enabled state and nine palette colours, not by size or widget:
// the first option seen for a key decides for all later ones. A palette change that touches one of
// these colours leads to a new trial, while old verdicts stay and serve again if that palette
// returns.
template <typename Draw>
bool ProgramStyle::baseShows(int element, const QStyleOption& option, Draw draw) const
{
    const QPalette& p = option.palette;
    const Trial trial{element,
                      (option.state & State_Enabled) != 0,
                      {p.color(QPalette::Window).rgba(), p.color(QPalette::WindowText).rgba(),
                       p.color(QPalette::Base).rgba(), p.color(QPalette::Text).rgba(),
                       p.color(QPalette::Button).rgba(), p.color(QPalette::ButtonText).rgba(),
                       p.color(QPalette::Light).rgba(), p.color(QPalette::Dark).rgba(),
                       p.color(QPalette::Mid).rgba()}};
    if (const auto known = shows_.find(trial); known != shows_.end())
        return known->second;

    // Drawn once at a modest size: a frame's lines and fill are the same at
    // any size, and an indicator is small anyway.
    const QSize size(std::clamp(option.rect.width(), 1, 40), std::clamp(option.rect.height(), 1, 40));
    // Each side is held between 1 and 40: a rect of 300 by 12 is tried at 40 by 12, and an empty
    // one still gets a valid image of one pixel. The 32-bit format is what strongestContrast()
    // reads.
    QImage image(size, QImage::Format_ARGB32);
    const QColor ground = p.color(QPalette::Window);
    image.fill(ground.rgb());
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        // Parts that the base style draws through this style during the trial must stay bare; an
        // outline of ours would make every element pass as visible.
        ++outlining_;
        drawAtRest(option, image.rect(), [&](const QStyleOption& atRest) { draw(atRest, &painter); });
        --outlining_;
    }
    const bool shows = strongestContrast(image, ground) >= kVisibleContrast;
    shows_.emplace(trial, shows);
    return shows;
}

void ProgramStyle::outline(const QStyleOption& option, QPainter* painter, Shape shape) const
{
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::WindowText), 1));
    painter->setBrush(Qt::NoBrush);
    if (shape == Shape::Circle) {
        painter->setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards on each side, so the one-pixel pen stays inside: a 13-pixel box has
        // its line centred from 0.5 to 12.5.
        painter->drawEllipse(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so 20 becomes 19 to end on the last pixel inside.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    Shape shape = Shape::Rectangle;
    switch (element) {
    case PE_IndicatorRadioButton:
        shape = Shape::Circle;
        break;
    case PE_IndicatorCheckBox:
    case PE_FrameLineEdit:
    case PE_Frame:
    case PE_FrameMenu:
    case PE_PanelMenu:
    case PE_PanelButtonCommand:
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Either an outer element or trial is already being drawn, or there is no option to take a
    // rect and palette from.
    if (outlining_ > 0 || !option) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    ++outlining_;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    --outlining_;
    // The trial goes to baseStyle() directly, so this element is not judged again from within its
    // own trial.
    const bool shows = baseShows(element, *option, [&](const QStyleOption& o, QPainter* p) {
        baseStyle()->drawPrimitive(element, &o, p, widget);
    });
    if (!shows)
        outline(*option, painter, shape);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    // Panels and the frames of text and list boxes.
    if (element != CE_ShapedFrame || outlining_ > 0 || !framesSomething(option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style may draw this frame as PE_Frame through this style, which without the counter
    // could outline the same frame twice.
    ++outlining_;
    QProxyStyle::drawControl(element, option, painter, widget);
    --outlining_;
    const bool shows = baseShows(kControl + element, *option, [&](const QStyleOption& o, QPainter* p) {
        baseStyle()->drawControl(element, &o, p, widget);
    });
    if (!shows)
        outline(*option, painter, Shape::Rectangle);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    // The counter is not raised here, so a check box in the title that is drawn through this style
    // can still get its own outline.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_GroupBox || outlining_ > 0 || !option
        || !(option->subControls & SC_GroupBoxFrame))
        return;
    const bool shows = baseShows(kComplex + control, *option, [&](const QStyleOption& o, QPainter* p) {
        // drawAtRest() passes a plain reference, but a group box copy keeps its type, so the cast
        // recovers the complex option.
        baseStyle()->drawComplexControl(control, qstyleoption_cast<const QStyleOptionComplex*>(&o), p,
                                        widget);
    });
    if (!shows)
        outlineGroupBox(*option, painter, widget);
}

// A group's outline runs through the middle of its title, broken where the
// title (and its check box) stand; where each stands is the base style's.
void ProgramStyle::outlineGroupBox(const QStyleOptionComplex& option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(&option);
    QRect frame = option.rect;
    QRegion clip(option.rect);
    if (box && (!box->text.isEmpty() || (box->subControls & SC_GroupBoxCheckBox))) {
        QRect title;
        if (!box->text.isEmpty())
            title = subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, widget);
        if (box->subControls & SC_GroupBoxCheckBox)
            title |= subControlRect(CC_GroupBox, &option, SC_GroupBoxCheckBox, widget);
        // Only the top edge moves; the bottom stays. A title 16 high starting at 0 has its centre
        // at 7, so the line runs at 7. The clip then leaves a gap two pixels wider than the title
        // on either side.
        frame.setTop(title.center().y());
        clip -= title.adjusted(-2, 0, 2, 0);
    }
    // The common part is enough, since outline() reads only the rect and palette.
    QStyleOption outer(option);
    outer.rect = frame;
    painter->save();
    // Intersecting keeps whatever clip the painter already had.
    painter->setClipRegion(clip, Qt::IntersectClip);
    outline(outer, painter, Shape::Rectangle);
    painter->restore();
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection()
                                                 : QApplication::layoutDirection();
    // The direction is fixed when the icon is made, unlike the colour. QIcon takes ownership of
    // the engine.
    return QIcon(new ExtensionIconEngine(widget, direction));
}

void useProgramStyle()
{
    // The name is passed rather than the current style object, because setStyle() deletes the
    // application's old style; the wrapper builds an instance of its own. The application then
    // owns the wrapper.
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

} // namespace toolkit
