#pragma once

// What the program's style adds to the base style's drawing, part by part:
// the element the base style draws it as, the contrast its drawing must
// reach against the window colour, and the shape of the program's outline
// where it falls short (desktop/program_style.h says why).
//
// What takes input must stand out by 3:1 on each side (its boundary); a
// frame that only groups, a menu or a button must merely show.
#include "desktop/base_style_trials.h"
#include "desktop/colours.h"

#include <QStyle>

#include <iterator>

namespace desktop {

enum class OutlineShape { Rectangle, Circle };

enum class Part {
    ChoiceCircle, // a choice item's circle
    CheckBox,     // a check box's square
    EditPanel,    // an edit box, under its ring
    EditFrame,    // an edit box's frame line
    Frame,        // a frame drawn as a primitive
    MenuFrame,    // a menu's frame
    MenuPanel,    // a menu's ground
    ButtonPanel,  // a push button's bevel
    BoxFrame,     // a text or list box's frame, under its ring
    PanelFrame,   // a panel's frame
    PushButton,   // a push button as it is at rest, under its ring
    GroupFrame,   // a group's frame
};

struct PartRule {
    Part part;
    StyleElement element;
    double contrast;
    OutlineShape shape;
};

inline constexpr PartRule kPartRules[] = {
    {Part::ChoiceCircle, QStyle::PE_IndicatorRadioButton, kBoundaryContrast, OutlineShape::Circle},
    {Part::CheckBox, QStyle::PE_IndicatorCheckBox, kBoundaryContrast, OutlineShape::Rectangle},
    {Part::EditPanel, QStyle::PE_PanelLineEdit, kBoundaryContrast, OutlineShape::Rectangle},
    {Part::EditFrame, QStyle::PE_FrameLineEdit, kBoundaryContrast, OutlineShape::Rectangle},
    {Part::Frame, QStyle::PE_Frame, kVisibleContrast, OutlineShape::Rectangle},
    {Part::MenuFrame, QStyle::PE_FrameMenu, kVisibleContrast, OutlineShape::Rectangle},
    {Part::MenuPanel, QStyle::PE_PanelMenu, kVisibleContrast, OutlineShape::Rectangle},
    {Part::ButtonPanel, QStyle::PE_PanelButtonCommand, kVisibleContrast, OutlineShape::Rectangle},
    {Part::BoxFrame, QStyle::CE_ShapedFrame, kBoundaryContrast, OutlineShape::Rectangle},
    {Part::PanelFrame, QStyle::CE_ShapedFrame, kVisibleContrast, OutlineShape::Rectangle},
    {Part::PushButton, QStyle::CE_PushButton, kBoundaryContrast, OutlineShape::Rectangle},
    {Part::GroupFrame, QStyle::CC_GroupBox, kVisibleContrast, OutlineShape::Rectangle},
};

constexpr const PartRule& ruleOf(Part part) { return kPartRules[static_cast<int>(part)]; }

// Each part's row stands at its place in the list of parts.
constexpr bool rowsInPartOrder()
{
    for (int i = 0; i < int(std::size(kPartRules)); ++i) {
        if (static_cast<int>(kPartRules[i].part) != i)
            return false;
    }
    return true;
}
static_assert(rowsInPartOrder());

} // namespace desktop
