#pragma once

// How far colours stand apart, and the colours of the program's own marks
// worked out from a palette: pure functions of their arguments.
#include <QColor>
#include <QPalette>

#include <functional>
#include <optional>
#include <vector>

namespace desktop {

// How far apart two colours stand, as the ratio of their relative luminances
// (1 for the same, 21 for black and white), as the accessibility guidelines
// (WCAG 2.1) count contrast.
double contrastRatio(QColor a, QColor b);

// Whether `a` stands out from `b` by `wanted`, with a little to spare, so
// that a blend's rounding to whole channel values cannot fall under it.
bool standsOut(QColor a, QColor b, double wanted);

// The steps a blend is tried in: `from` moved toward `to` by step / kBlendSteps
// of the way.
inline constexpr int kBlendSteps = 64;

// The first blend of `from` toward `to`, trying the steps from `firstStep` to
// `lastStep` (either way round, both included), for which `holds` is true;
// none where no step does.
std::optional<QColor> firstBlendThat(QColor from, QColor to, int firstStep, int lastStep,
                                     const std::function<bool(QColor)>& holds);

// The lightest blend of the palette's window and window-text colours that
// stands out from the window colour by `wanted` (the window-text colour where
// none does).
QColor boundaryColour(const QPalette& palette, double wanted);

// The colour of a focus indicator: the palette's highlight colour where that
// stands out by 3:1 from every colour it covers or borders (`replaced`), else
// that colour blended toward the window-text colour by the least amount that
// does (the window-text colour where none does).
QColor focusColour(const QPalette& palette, const std::vector<QRgb>& replaced);

// The fill of a list's current row while the list has the focus: the list's
// ground blended toward the focus colour on that ground by the most that
// keeps the row's text at 4.5:1 from it (the ground where no blend does).
QColor currentRowColour(const QPalette& palette);

// A colour for a line of the program's own that must show on the palette's
// window colour: the palette's dark shade where that stands out, its
// window-text colour otherwise.
QColor visibleLineColour(const QPalette& palette);

// Below this contrast with the window colour a line of one pixel does not
// show: Fusion's faintest mark on its own light palette, the group frame,
// stands at 1.34; its outlines on a black window at 1.0 to 1.26.
inline constexpr double kVisibleContrast = 1.3;
// A frame that shows must show on every side, if only as a bevel's light
// edge (Fusion's raised panel on its light palette: 1.13).
inline constexpr double kVisibleSide = 1.1;
// The boundary, what identifies a control that takes input, stands out from
// its ground by 3:1 (text by 4.5); from the window colour by a little more,
// as a group box may lay a shade of its own under its items.
inline constexpr double kBoundaryContrast = 3.3;
inline constexpr double kTextContrast = 4.5;
// A focus indicator against the look it replaces and against its ground.
inline constexpr double kIndicatorContrast = 3.0;

} // namespace desktop
