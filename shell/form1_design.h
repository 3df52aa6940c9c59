#pragma once

#include "shell/control_kind.h"

#include <QStringView>

#include <span>

// The design of the main window: every control with its parent, position
// and size (pixels at 96 DPI, inside the parent's client area), caption, tab
// order among its siblings and visibility at start; the two menus; the
// labels that name controls; and the names assistive technology hears for
// controls no label names. The window is built from these tables and nothing
// else says where a control stands. What a control does is connected where
// its screen class takes it (shell/*_screen.cpp); what a menu command does is
// the window's slot its row names.
class MainWindow;

namespace form1 {

inline constexpr int kNoTabStop = -1;

struct ControlDesign {
    const char* name; // the object name, which tests and assistive technology use
    ControlKind kind;
    const char* parent; // kWindow for the four screens
    int left, top, width, height;
    QStringView caption; // a group's caption, a button's or label's text
    int tab;             // tab order among siblings, or kNoTabStop
    bool visible;        // visible at start (on its own screen)
};

// The window's slot a menu command's triggered() reaches.
using MenuCommand = void (MainWindow::*)();

struct MenuDesign {
    const char* name;
    const char* parent; // kMenuBar, kPopupMenu or a menu on the bar
    QStringView caption;
    // What the item does; none for a menu on the bar, whose items are the
    // rows that name it as their parent.
    MenuCommand command;
};

struct BuddyDesign {
    const char* label;
    const char* control; // the control the label names
};

// What a screen reader announces for a control that no label names.
struct AccessibleNameDesign {
    const char* control;
    QStringView name;
};

inline constexpr const char* kWindow = "Form1";
inline constexpr const char* kMenuBar = "MainMenu1";
inline constexpr const char* kPopupMenu = "PopupMenu1";
inline constexpr QStringView kCaption = u"Form1";
inline constexpr int kLeft = 101;
inline constexpr int kTop = 161;
// The client area of a window of the design's outer size, 874 × 588, with
// the classic frame of the design (4 pixels on each side, a 23-pixel title
// bar, a 19-pixel menu bar): the controls are laid out inside it.
inline constexpr int kClientWidth = 866;
inline constexpr int kClientHeight = 538;
// The design font: 8 points at 96 DPI, 11 pixels high.
inline constexpr int kFontPixelSize = 11;
// A list box's rows, whatever the style.
inline constexpr int kListRowHeight = 13;

std::span<const ControlDesign> controls();
std::span<const MenuDesign> menus();
std::span<const BuddyDesign> buddies();
std::span<const AccessibleNameDesign> accessibleNames();

} // namespace form1
