#pragma once

// What a style can tell a choice group about the room inside its frame,
// asked through QStyle itself. A style that does not know these (any but the
// program's) answers with an empty rectangle, and the group is laid out by
// its contents rectangle alone.
#include <QStyle>

namespace desktop {

// A group box's sub-control (QStyle::CC_GroupBox): the rectangle inside the
// lines of its frame as the style draws them, where the group's ground
// starts. Its top is where an untitled group's top line would stand; a title
// stands lower, over the frame, and the contents start below it.
inline constexpr auto kGroupFrameInside = QStyle::SubControl(unsigned(QStyle::SC_CustomBase) + 1);

// A choice item's sub-element: what it shows in its group (its circle, its
// caption and the focus ring round them), in the item's coordinates.
inline constexpr auto kChoiceItemShown = QStyle::SubElement(unsigned(QStyle::SE_CustomBase) + 1);

} // namespace desktop
