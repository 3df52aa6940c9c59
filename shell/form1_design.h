#pragma once

#include <QStringList>

#include <span>

// The design-time description of the main window: every control with its
// parent, position and size (pixels at 96 DPI, inside the parent's client
// area), caption, tab order among its siblings and visibility at start, and
// the two menus. The window is built from these tables and nothing else.
namespace form1 {

enum class Kind { Panel, Label, Edit, Memo, Button, ChoiceGroup, ListBox, Picture };

inline constexpr int kNoTabStop = -1;

struct ControlDesign {
    const char* name;
    Kind kind;
    const char* parent; // "Form1" for the window's own client area
    int left, top, width, height;
    const char* caption; // UTF-8; a group's caption, a button's or label's text
    int tab;             // tab order among siblings, or kNoTabStop
    bool visible;        // visible at start (on its own screen)
};

struct MenuDesign {
    const char* name;
    const char* parent; // "MainMenu1", "PopupMenu1" or a submenu
    const char* caption;
};

inline constexpr const char* kCaption = "Form1";
inline constexpr int kLeft = 101;
inline constexpr int kTop = 161;
inline constexpr int kOuterWidth = 874;
inline constexpr int kOuterHeight = 588;
// The client area of a window of that outer size with the classic frame of
// the design (4 pixels on each side, a 23-pixel title bar, a 19-pixel menu
// bar): the controls are laid out inside it.
inline constexpr int kClientWidth = 866;
inline constexpr int kClientHeight = 538;
// The design font: 8 points at 96 DPI, 11 pixels high.
inline constexpr int kFontPixelSize = 11;

struct BuddyDesign {
    const char* label;
    const char* control; // the control the label names
};

// What a screen reader announces for a control that no label names.
struct AccessibleNameDesign {
    const char* control;
    const char* name;
};

std::span<const ControlDesign> controls();
std::span<const AccessibleNameDesign> accessibleNames();
std::span<const BuddyDesign> buddies();
std::span<const MenuDesign> menus();

// The items of a choice group at start (empty for other controls).
QStringList initialItems(const char* control);
// The lines of a memo at start (empty for other controls).
QStringList initialLines(const char* control);

} // namespace form1
