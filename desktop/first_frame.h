#pragma once

#include <functional>

class QWidget;

namespace desktop {

// Calls `function` once, as soon as the first frame of `window` (a top-level
// widget) is on screen: after the paint of its first exposure has been
// handed to the display, behind whatever that paint left to do. Work that
// the first frame does not show can so wait without delaying it. Nothing is
// called if the window is deleted first.
void callAfterFirstFrame(QWidget* window, std::function<void()> function);

} // namespace desktop
