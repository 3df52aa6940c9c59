#pragma once

class QString;

namespace desktop {

// Gives every window of the program the icon `iconName` of the desktop's
// icon theme (the installed icon, or the theme's own for it), or the
// renderings built into the program where no theme has it, as in a build run
// from its tree. Under X11 the window manager reads it from _NET_WM_ICON.
// Qt's first read of the icon theme costs more than building the first
// frame: call this after that frame (callAfterFirstFrame).
void useWindowIcon(const QString& iconName);

} // namespace desktop
