#pragma once

class QWidget;

namespace desktop {

// Makes Return and keypad Enter press the focused push button of `window`
// exactly as Space does (down on the key press, clicked on its release), as
// keyboard users expect of a classic window. Boxes are windows of their own
// and keep their rule: Enter presses their default button. Installed once,
// for the life of `window`.
void pressButtonsOnEnter(QWidget* window);

} // namespace desktop
