#include "desktop/base_style_trials.h"

#include "desktop/colours.h"
#include "desktop/style_sizes.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <algorithm>
#include <functional>

namespace desktop {

namespace {

// Where a side's drawing starts: the first pixel that shows at all.
constexpr double kFirstMark = kVisibleSide;
// A pixel this close to the drawing's middle colour is its inside.
constexpr double kInsideColour = 1.02;

// The largest size a trial is drawn at: a frame's lines and fill are the same
// at any size, and an indicator is small anyway.
constexpr int kLargestTrial = 40;

// A copy of `option`, of its own kind, at rest (not pressed, hovered,
// focused or checked) in `rect`, handed to `draw`. A group box keeps only its
// frame where the base style puts it for a title: the title is a blank, in
// the window colour (it is text, which shows anyway).
void drawAtRest(const QStyleOption& option, QRect rect,
                const std::function<void(const QStyleOption&)>& draw)
{
    const QStyle::State busy = QStyle::State_On | QStyle::State_NoChange | QStyle::State_MouseOver
                               | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange
                               | QStyle::State_Selected;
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

// The distinct colours of `image` within `depth` pixels of its edge, the
// commonest first, at most `most` of them.
std::vector<QRgb> edgeColours(const QImage& image, int depth, size_t most)
{
    std::map<QRgb, int> seen;
    for (int y = 0; y < image.height(); ++y) {
        const bool edgeRow = y < depth || y >= image.height() - depth;
        for (int x = 0; x < image.width(); ++x) {
            if (edgeRow || x < depth || x >= image.width() - depth)
                ++seen[image.pixel(x, y)];
        }
    }
    std::vector<std::pair<int, QRgb>> counted;
    for (const auto& [colour, count] : seen)
        counted.emplace_back(-count, colour);
    std::sort(counted.begin(), counted.end());
    std::vector<QRgb> colours;
    for (const auto& entry : counted) {
        if (colours.size() == most)
            break;
        colours.push_back(entry.second);
    }
    return colours;
}

// Pixels from the edge in which a focus indicator is drawn.
constexpr int kIndicatorDepth = 3;

// Counts, while it lives, as being inside the base style's drawing of an
// element.
class Depth {
public:
    explicit Depth(int& depth) : depth_(depth) { ++depth_; }
    ~Depth() { --depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    int& depth_;
};

} // namespace

void BaseStyleTrials::draw(StyleElement element, const QStyleOption& option, QPainter* painter,
                           const QWidget* widget)
{
    const Depth inside(depth_);
    switch (element.kind()) {
    case ElementKind::Primitive:
        base_->drawPrimitive(QStyle::PrimitiveElement(element.value()), &option, painter, widget);
        break;
    case ElementKind::Control:
        base_->drawControl(QStyle::ControlElement(element.value()), &option, painter, widget);
        break;
    case ElementKind::Complex:
        base_->drawComplexControl(QStyle::ComplexControl(element.value()),
                                  qstyleoption_cast<const QStyleOptionComplex*>(&option), painter,
                                  widget);
        break;
    }
}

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

SideScan scanSides(const QImage& image, QColor ground, int deepest)
{
    const int w = image.width();
    const int h = image.height();
    // Left, top, right, bottom: where each scan starts and its step.
    const std::array<QPoint, 4> starts{QPoint(0, h / 2), QPoint(w / 2, 0), QPoint(w - 1, h / 2),
                                       QPoint(w / 2, h - 1)};
    const std::array<QPoint, 4> steps{QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)};
    double weakest = 21;
    std::array<int, 4> insets{-1, -1, -1, -1};
    std::array<int, 4> insides{-1, -1, -1, -1};
    const QColor middle = QColor::fromRgb(image.pixel(w / 2, h / 2));
    for (size_t side = 0; side < 4; ++side) {
        const int depth = std::min(deepest, (side % 2 == 0 ? w : h) / 2);
        double strongest = 1;
        int strongestAt = -1;
        for (int i = 0; i < depth; ++i) {
            const QPoint at = starts[side] + steps[side] * i;
            const double c = contrastRatio(QColor::fromRgb(image.pixel(at)), ground);
            if (c >= kFirstMark && insets[side] < 0)
                insets[side] = i;
            if (c > strongest) {
                strongest = c;
                strongestAt = i;
            }
        }
        if (insets[side] < 0)
            insets[side] = strongestAt;
        weakest = std::min(weakest, strongest);
        if (insets[side] < 0)
            continue;
        // Past the mark to the middle's colour, at most half across.
        const int across = (side % 2 == 0 ? w : h) / 2;
        int inside = insets[side] + 1;
        while (inside < across
               && contrastRatio(QColor::fromRgb(image.pixel(starts[side] + steps[side] * inside)),
                                middle)
                      >= kInsideColour)
            ++inside;
        insides[side] = inside;
    }
    return {weakest, insets, insides};
}

const Finding& BaseStyleTrials::read(StyleElement element, double wanted,
                                     const QStyleOption& option, const QFont& font,
                                     const QWidget* widget)
{
    const QPalette& p = option.palette;
    // A group's frame stands where its title leaves room; a frame is drawn
    // by its shape (a panel's raised edges, a text box's sunken ones).
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(&option);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    const int titleHeight = box && !box->text.isEmpty() ? option.fontMetrics.height() : 0;
    const QSize size(std::clamp(option.rect.width(), 1, kLargestTrial),
                     std::clamp(option.rect.height(), 1, kLargestTrial + titleHeight));
    const Key key{element,
                  (option.state & QStyle::State_Enabled) != 0,
                  frame ? int(frame->frameShape) : -1,
                  frame ? int(option.state & (QStyle::State_Sunken | QStyle::State_Raised)) : 0,
                  titleHeight,
                  wanted,
                  size.width(),
                  size.height(),
                  {p.color(QPalette::Window).rgba(), p.color(QPalette::WindowText).rgba(),
                   p.color(QPalette::Base).rgba(), p.color(QPalette::Text).rgba(),
                   p.color(QPalette::Button).rgba(), p.color(QPalette::ButtonText).rgba(),
                   p.color(QPalette::Light).rgba(), p.color(QPalette::Dark).rgba(),
                   p.color(QPalette::Mid).rgba()}};
    if (const auto known = findings_.find(key); known != findings_.end())
        return known->second;

    QImage image(size, QImage::Format_RGB32);
    const QColor ground = p.color(QPalette::Window);
    image.fill(ground.rgb());
    {
        QPainter painter(&image);
        painter.setFont(font);
        drawAtRest(option, image.rect(),
                   [&](const QStyleOption& atRest) { draw(element, atRest, &painter, widget); });
    }
    // A group's frame runs lower, under its title: it is looked for anywhere.
    const SideScan sides = scanSides(image, ground, box ? size.height() : kBoundaryDepth);
    // A boundary stands out on each side; any other frame shows somewhere
    // and on each side.
    const bool shows = wanted >= kBoundaryContrast
                           ? sides.weakest >= wanted
                           : sides.weakest >= kVisibleSide
                                 && strongestContrast(image, ground) >= wanted;
    Finding finding{shows, sides.insets, sides.insides, boundaryColour(p, kBoundaryContrast).rgb(),
                    edgeColours(image, kIndicatorDepth, 32)};
    return findings_.emplace(key, std::move(finding)).first->second;
}

} // namespace desktop
