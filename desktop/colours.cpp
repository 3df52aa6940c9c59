/*
 * Measures contrast between colours and searches blends of palette colours for ones that meet a
 * required contrast. Luminance feeds the contrast ratio, which the search's conditions test step
 * by step; the order of steps decides whether the least or the greatest blend wins. Nothing is
 * kept between calls, and a failed search falls back to a palette colour that is not itself
 * tested.
 */
#include "desktop/colours.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

double relativeLuminance(QColor c)
{
    // Undoes the sRGB encoding, as luminance is a weighted sum of linear light; near black the
    // curve is a straight line.
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// `from` moved toward `to` by the share `t` (0 to 1) of the way.
QColor blended(QColor from, QColor to, double t)
{
    // Alpha is not carried over: the blend is opaque even at step 0.
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// What a colour worked out to stand out by a contrast keeps to spare.
constexpr double kRoundingMargin = 0.05;

} // namespace

double contrastRatio(QColor a, QColor b)
{
    double la = relativeLuminance(a);
    double lb = relativeLuminance(b);
    // The lighter colour goes on top, so argument order does not matter and the ratio is at least
    // 1; white on black gives 1.05 / 0.05 = 21.
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

bool standsOut(QColor a, QColor b, double wanted)
{
    return contrastRatio(a, b) >= wanted + kRoundingMargin;
}

std::optional<QColor> firstBlendThat(QColor from, QColor to, int firstStep, int lastStep,
                                     const std::function<bool(QColor)>& holds)
{
    const int direction = lastStep >= firstStep ? 1 : -1;
    // Stopping one past lastStep includes it in either direction: 64 down to 1 ends at 0.
    for (int i = firstStep; i != lastStep + direction; i += direction) {
        const QColor blend = blended(from, to, double(i) / kBlendSteps);
        if (holds(blend))
            return blend;
    }
    return std::nullopt;
}

QColor boundaryColour(const QPalette& palette, double wanted)
{
    const QColor ground = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    return firstBlendThat(ground, text, 1, kBlendSteps - 1,
                          [&](QColor c) { return standsOut(c, ground, wanted); })
        .value_or(text);
}

QColor focusColour(const QPalette& palette, const std::vector<QRgb>& replaced)
{
    const QColor to = palette.color(QPalette::WindowText);
    // Step 0 tries the highlight itself; with `replaced` empty it is returned at once.
    return firstBlendThat(palette.color(QPalette::Highlight), to, 0, kBlendSteps - 1,
                          [&](QColor c) {
                              return std::all_of(replaced.begin(), replaced.end(), [&](QRgb r) {
                                  return standsOut(c, QColor::fromRgb(r), kIndicatorContrast);
                              });
                          })
        .value_or(to);
}

QColor currentRowColour(const QPalette& palette)
{
    const QColor ground = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor mark = focusColour(palette, {ground.rgb()});
    // Runs downwards from the full mark colour, so the first hit is the strongest tint that keeps
    // the text readable.
    return firstBlendThat(ground, mark, kBlendSteps, 1,
                          [&](QColor c) { return standsOut(c, text, kTextContrast); })
        .value_or(ground);
}

QColor visibleLineColour(const QPalette& palette)
{
    const QColor dark = palette.color(QPalette::Dark);
    return contrastRatio(dark, palette.color(QPalette::Window)) >= kVisibleContrast
               ? dark
               : palette.color(QPalette::WindowText);
}

} // namespace desktop
