// The choice group, driven by real mouse and keyboard events.
#include "controls/choice_group.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using controls::ChoiceGroup;

namespace {

// Drives a ChoiceGroup on screen with mouse, keyboard and direct button calls, then compares
// itemIndex, the checked state of the buttons and the number of choiceClicked signals. Each test
// gets a fresh group of three items with nothing chosen and a spy that counts from zero. SetUp
// must have the window exposed and active before keys are sent. The rule behind the counts is that
// a user's change of choice raises one signal, while setItems and setItemIndex raise none.
class ChoiceGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        group.setTitle(QStringLiteral("Група"));
        group.setGeometry(0, 0, 200, 160);
        group.setItems({QStringLiteral("едно"), QStringLiteral("две"), QStringLiteral("три")});
        group.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
        // The arrow keys move the focus, which an inactive window does not
        // hand out.
        group.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&group));
    }

    void clickItem(int index)
    {
        // The index must be in range, since button gives null past the last item and b is
        // dereferenced on the next line.
        QAbstractButton* b = group.button(index);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }

    // Reads the buttons themselves rather than itemIndex, so a stored index and a visible mark
    // that disagree are noticed.
    std::vector<bool> checks() const
    {
        std::vector<bool> out;
        for (int i = 0; i < group.count(); ++i)
            out.push_back(group.button(i)->isChecked());
        return out;
    }

    // Declared before the spy, whose initialiser takes its address; swapping the two would attach
    // the spy to an object not yet constructed.
    ChoiceGroup group;
    QSignalSpy clicks{&group, &ChoiceGroup::choiceClicked};
};

TEST_F(ChoiceGroupTest, StartsWithNoChoice)
{
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(group.itemText(group.itemIndex()), QString());
}

TEST_F(ChoiceGroupTest, MouseClickChoosesAndRaisesClickAfterIndexIsSet)
{
    // -2 is neither an item nor the -1 of no choice, so a handler that never ran can be told from
    // one that ran too early.
    int indexSeenByHandler = -2;
    QObject::connect(&group, &ChoiceGroup::choiceClicked,
                     [&] { indexSeenByHandler = group.itemIndex(); });
    clickItem(1);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(indexSeenByHandler, 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false}));
}

TEST_F(ChoiceGroupTest, AClickAnywhereOnARowChoosesIt)
{
    QAbstractButton* b = group.button(2);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() - 2));
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ChoiceGroupTest, ClickOnTheChosenItemRaisesNothingAndKeepsIt)
{
    clickItem(2);
    clickItem(2);
    clickItem(2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_TRUE(group.button(2)->isChecked()); // the user cannot uncheck it
}

// The three clicks flip buttons five times, as the second and third also uncheck the previous one.
// Only 3 signals may come of it, so unchecking must stay silent.
TEST_F(ChoiceGroupTest, MovingTheChoiceRaisesOneClickEach)
{
    clickItem(0);
    clickItem(2);
    clickItem(1);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false}));
}

TEST_F(ChoiceGroupTest, SpaceChoosesTheFocusedItem)
{
    group.button(0)->setFocus();
    QTest::keyClick(group.button(0), Qt::Key_Space);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(group.button(0), Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
}

// The choice goes 0, 1, 2, 0, 2, 1. Each key is sent to the button that holds the choice by then,
// and the 6 signals are the first click plus one for each of the five arrows.
TEST_F(ChoiceGroupTest, ArrowKeysMoveTheChoiceAndWrap)
{
    clickItem(0);
    QTest::keyClick(group.button(0), Qt::Key_Down);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(group.button(1)->hasFocus());
    QTest::keyClick(group.button(1), Qt::Key_Right);
    EXPECT_EQ(group.itemIndex(), 2);
    QTest::keyClick(group.button(2), Qt::Key_Down);
    EXPECT_EQ(group.itemIndex(), 0);
    QTest::keyClick(group.button(0), Qt::Key_Up);
    EXPECT_EQ(group.itemIndex(), 2);
    QTest::keyClick(group.button(2), Qt::Key_Left);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(clicks.count(), 6);
}

TEST_F(ChoiceGroupTest, ArrowInAOneItemGroupRaisesNothingOnceChosen)
{
    group.setItems({QStringLiteral("само")});
    clickItem(0);
    QTest::keyClick(group.button(0), Qt::Key_Down);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_EQ(clicks.count(), 1);
}

// Assistive technology toggles a button directly rather than clicking it.
TEST_F(ChoiceGroupTest, ToggledFromOutsideCountsAsTheUsersChoice)
{
    // toggle changes the state without emitting clicked, so the group has to react to the checked
    // state itself for this to count.
    group.button(1)->toggle();
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    group.button(1)->toggle(); // cannot return to no choice
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(group.button(1)->isChecked());
    group.button(2)->setChecked(true);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ChoiceGroupTest, SettingTheIndexFromCodeRaisesNothing)
{
    clickItem(1);
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, false}));
    group.setItemIndex(2);
    EXPECT_TRUE(group.button(2)->isChecked());
    group.setItemIndex(7); // out of range is no choice
    EXPECT_EQ(group.itemIndex(), -1);
    // The one signal is from the opening click; none of the three setItemIndex calls added to it.
    EXPECT_EQ(clicks.count(), 1);
}

// What counts is the change from the current index: after the reset, item 1 is a move from -1 to 1
// and raises a second signal.
TEST_F(ChoiceGroupTest, AfterClearingFromCodeTheSameItemRaisesAgain)
{
    clickItem(1);
    group.setItemIndex(-1);
    clickItem(1);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ChoiceGroupTest, ReplacingTheItemsLeavesNoChoiceAndRaisesNothing)
{
    clickItem(2);
    group.setItems({});
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(group.count(), 0);
    group.setItems({QStringLiteral("а")});
    EXPECT_EQ(group.itemIndex(), -1);
    clickItem(0);
    group.setItems({QStringLiteral("б"), QStringLiteral("в")});
    EXPECT_EQ(group.itemIndex(), -1); // also where the chosen index still exists
    EXPECT_FALSE(group.button(0)->isChecked());
    // Two clicks, two signals: the setItems calls dropped a chosen item twice without reporting
    // it.
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ChoiceGroupTest, ReplacedItemsShowTheirTextsAndOnlyThem)
{
    group.setItems({QStringLiteral("x")});
    EXPECT_EQ(group.button(0)->text(), QStringLiteral("x"));
    EXPECT_EQ(group.button(1), nullptr);
    group.setItems(
        {QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r"), QStringLiteral("s")});
    ASSERT_NE(group.button(3), nullptr);
    EXPECT_TRUE(group.button(3)->isVisible());
    EXPECT_EQ(group.button(3)->text(), QStringLiteral("s"));
    clickItem(3);
    EXPECT_EQ(group.itemText(group.itemIndex()), QStringLiteral("s"));
}

TEST_F(ChoiceGroupTest, AnAmpersandIsShownAsItStands)
{
    group.setItems({QStringLiteral("Сапун & Гъба")});
    EXPECT_EQ(group.itemText(0), QStringLiteral("Сапун & Гъба"));
    // Qt takes a single & in button text as marking a shortcut letter and draws && as one &.
    // itemText must hand back the text without the doubling.
    EXPECT_EQ(group.button(0)->text(), QStringLiteral("Сапун && Гъба")); // no shortcut key
    EXPECT_TRUE(group.button(0)->shortcut().isEmpty());
}

TEST_F(ChoiceGroupTest, ItemsShareTheHeightInOneColumnInsideTheFrame)
{
    for (int i = 0; i < group.count(); ++i) {
        const QRect r = group.button(i)->geometry();
        EXPECT_TRUE(group.rect().contains(r)) << i;
        if (i > 0) {
            // bottom() is the last pixel row inside a QRect, so touching buttons pass: with top 20
            // and height 30 it is 49, and the next may start at 50.
            EXPECT_GT(r.top(), group.button(i - 1)->geometry().bottom()) << i;
        }
    }
}

// Tab enters the group at a single button, the first while nothing is chosen and the chosen one
// afterwards; the arrow keys move within it.
TEST_F(ChoiceGroupTest, OnlyOneButtonOfTheGroupIsATabStop)
{
    auto tabStops = [&] {
        int n = 0;
        for (int i = 0; i < group.count(); ++i)
            n += (group.button(i)->focusPolicy() & Qt::TabFocus) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(tabStops(), 1);
    EXPECT_TRUE(group.button(0)->focusPolicy() & Qt::TabFocus);
    clickItem(2);
    EXPECT_EQ(tabStops(), 1);
    EXPECT_TRUE(group.button(2)->focusPolicy() & Qt::TabFocus);
}

// A screen reader speaks the group once on the way in; an item must not also
// be labelled by the group's caption, or the caption is spoken twice.
TEST_F(ChoiceGroupTest, TheCaptionNamesTheGroupOnceAndNoItem)
{
    QAccessibleInterface* groupIface = QAccessible::queryAccessibleInterface(&group);
    EXPECT_EQ(groupIface->text(QAccessible::Name), QStringLiteral("Група"));
    for (int i = 0; i < group.count(); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(group.button(i));
        EXPECT_EQ(item->role(), QAccessible::RadioButton);
        for (const auto& [label, relation] : item->relations(QAccessible::Label))
            EXPECT_NE(label->text(QAccessible::Name), QStringLiteral("Група"));
        // Between the item and the group nothing else carries the caption.
        QAccessibleInterface* up = item->parent();
        // Walks up until it meets the group. Wrappers in between are allowed as long as they have
        // no name and no label; running past the root leaves up null.
        while (up && up->object() != &group) {
            EXPECT_EQ(up->text(QAccessible::Name), QString());
            EXPECT_TRUE(up->relations(QAccessible::Label).isEmpty());
            up = up->parent();
        }
        EXPECT_NE(up, nullptr) << "the item is not inside the group";
    }
}

} // namespace
