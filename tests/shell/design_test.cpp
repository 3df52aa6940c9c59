// The design table and the screen classes that take their controls from it.
#include "shell/form1_design.h"
#include "shell/screen.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks that the design table is consistent and that a screen class which disagrees with it stops
// the program. The table tests walk the controls, label pairs and accessible names, using
// controlNames as the set of known names. MisnamedScreen asks for one button while it is
// constructed, which serves both the mismatches and the one case that agrees.
std::set<std::string> controlNames()
{
    std::set<std::string> names;
    for (const form1::ControlDesign& d : form1::controls())
        names.insert(d.name);
    return names;
}

TEST(DesignTable, NamesAreUniqueAndEveryParentIsAControlBefore)
{
    // The window is seeded because top-level controls stand in it. Each parent is looked up before
    // the control's own name goes in, so a parent listed later, or a control standing in itself,
    // fails.
    std::set<std::string> seen{form1::kWindow};
    for (const form1::ControlDesign& d : form1::controls()) {
        EXPECT_TRUE(seen.count(d.parent)) << d.name << " stands in " << d.parent;
        EXPECT_TRUE(seen.insert(d.name).second) << d.name << " twice";
    }
}

TEST(DesignTable, LabelsAndAccessibleNamesNameControlsThatExist)
{
    const std::set<std::string> names = controlNames();
    for (const form1::BuddyDesign& b : form1::buddies()) {
        EXPECT_TRUE(names.count(b.label)) << b.label;
        EXPECT_TRUE(names.count(b.control)) << b.control;
    }
    for (const form1::AccessibleNameDesign& a : form1::accessibleNames())
        EXPECT_TRUE(names.count(a.control)) << a.control;
}

// A row that names no command is a menu on the bar, with items in the rows
// after it; every other row is an item on the bar, in the context menu or in
// a menu on the bar named before it.
TEST(DesignTable, MenusOnTheBarHoldItemsAndEveryItemHasACommand)
{
    std::set<std::string> menus;
    std::set<std::string> holdingItems;
    for (const form1::MenuDesign& m : form1::menus()) {
        const std::string parent = m.parent;
        if (!m.command) {
            EXPECT_EQ(parent, form1::kMenuBar) << m.name << " does nothing";
            menus.insert(m.name);
            continue;
        }
        EXPECT_TRUE(parent == form1::kMenuBar || parent == form1::kPopupMenu || menus.count(parent))
            << m.name << " stands in " << parent;
        holdingItems.insert(parent);
    }
    for (const std::string& menu : menus)
        EXPECT_TRUE(holdingItems.count(menu)) << menu << " holds no item";
}

// A screen class that asks for a control by a name its screen does not have,
// or for a control of another kind.
class MisnamedScreen final : public Screen {
public:
    explicit MisnamedScreen(const char* screen, const char* button) : Screen(screen, nullptr)
    {
        control<QPushButton>(button);
    }
};

TEST(DesignCheckDeathTest, AScreenTheDesignDoesNotAgreeWithStopsTheProgram)
{
    // The threadsafe style runs the test binary anew for each death check, instead of continuing
    // in a forked copy of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(MisnamedScreen("Panel1", "Button99"), "no QPushButton named Button99");
    EXPECT_DEATH(MisnamedScreen("Panel1", "Edit1"), "no QPushButton named Edit1");
    EXPECT_DEATH(MisnamedScreen("Panel1", "Button3"), "no QPushButton named Button3 on Panel1");
    EXPECT_DEATH(MisnamedScreen("Panel9", "Button1"), "no screen named Panel9");
}

TEST(DesignCheck, AScreenThatAgreesWithTheDesignIsBuilt)
{
    MisnamedScreen screen("Panel1", "Button1");
    EXPECT_EQ(screen.objectName(), QStringLiteral("Panel1"));
}

} // namespace
