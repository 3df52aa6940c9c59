#pragma once

// The pixel sizes of what the program's style draws of its own.
namespace desktop {

// How far into a control, from its edge, its boundary is looked for, and so
// the deepest the program's outline over it stands.
inline constexpr int kBoundaryDepth = 4;
// The focus ring's thickness, just inside the control's edge.
inline constexpr int kFocusRingWidth = 2;
static_assert(kFocusRingWidth <= kBoundaryDepth);
// Between a choice item's circle and caption and its ring.
inline constexpr int kChoiceRingGap = 1;
// Round a choice item's or check box's caption, its focus frame's room:
// across and up and down.
inline constexpr int kCaptionFocusMarginX = 2;
inline constexpr int kCaptionFocusMarginY = 1;
// The outline the program draws over a base style's frame.
inline constexpr int kOutlineWidth = 1;
// On each side of a group's title (and its check box), where the group's
// outline breaks.
inline constexpr int kTitleGap = 2;
// The frame given to a text or list box that a base style draws flat: the
// room its outline needs.
inline constexpr int kFlatBoxFrameWidth = 1;

} // namespace desktop
