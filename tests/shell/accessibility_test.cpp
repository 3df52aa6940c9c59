// What a keyboard or screen reader user meets: names, roles and keys.
#include "support/window/window_fixture.h"

#include "controls/picture_box.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

namespace {

// Reads the name from Qt's accessibility interface, as a screen reader would, not from a widget
// property. A widget with no interface gives an empty string, so the name checks fail instead of
// dereferencing null.
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A missing interface becomes NoRole, which the role checks below reject.
QAccessible::Role accessibleRole(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->role() : QAccessible::NoRole;
}

using AccessibilityTest = WindowTest;

TEST_F(AccessibilityTest, EveryOperableControlHasARoleAndAName)
{
    QList<QWidget*> operable;
    // The search is recursive and takes hidden widgets too, so controls on screens that are not
    // showing are checked as well.
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().startsWith(QLatin1String("qt_"))) // Qt's own parts
            continue;
        // Each cast also accepts subclasses, so QAbstractButton covers radio buttons too. A
        // control derived from none of these classes goes unchecked until its type is added here.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
            || qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w)
            || qobject_cast<controls::PictureBox*>(w) || qobject_cast<controls::ChoiceGroup*>(w))
            operable << w;
    }
    // Without a minimum the loop below would pass on an empty list; at least 61 controls must be
    // found.
    ASSERT_GT(operable.size(), 60);
    for (QWidget* w : operable) {
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        EXPECT_FALSE(accessibleName(w).trimmed().isEmpty());
        EXPECT_NE(accessibleRole(w), QAccessible::NoRole);
        // Client is the role QAccessibleWidget reports by default, so it means that no specific
        // role was given.
        EXPECT_NE(accessibleRole(w), QAccessible::Client);
    }
}

TEST_F(AccessibilityTest, LabelsNameTheirControls)
{
    EXPECT_EQ(accessibleName(ui.customer.firstName), QStringLiteral("Име"));
    EXPECT_EQ(accessibleName(ui.customer.cardNumber), QStringLiteral("Номер на кредитна карта"));
    EXPECT_EQ(accessibleName(ui.customer.postBox), QStringLiteral("Пощенска кутия номер"));
    EXPECT_EQ(accessibleName(ui.account.summary), QStringLiteral("Данни за потребителя"));
    EXPECT_EQ(accessibleName(ui.account.purchases), QStringLiteral("Покупки"));
}

TEST_F(AccessibilityTest, AdvertMemosNameTheirShop)
{
    EXPECT_EQ(accessibleName(ui.adverts.vadar), QStringLiteral("Описание на магазин Vadar"));
    EXPECT_EQ(accessibleName(ui.adverts.sapunAndGaba),
              QStringLiteral("Описание на магазин Сапун & Гъба"));
    EXPECT_EQ(accessibleName(ui.adverts.blyasak), QStringLiteral("Описание на магазин Блясък"));
}

TEST_F(AccessibilityTest, ChoiceItemsAreRadioButtonsNamedByTheirText)
{
    EXPECT_EQ(accessibleRole(ui.catalog.articles->button(0)), QAccessible::RadioButton);
    EXPECT_EQ(accessibleName(ui.catalog.articles->button(0)), QStringLiteral("Компютър 1"));
    EXPECT_EQ(accessibleName(ui.adverts.ruse), QStringLiteral("Русе"));
}

TEST_F(AccessibilityTest, ArrowKeysChooseLikeAMouseClick)
{
    ui.adverts.ruse->button(0)->setFocus();
    QTest::keyClick(ui.adverts.ruse->button(0), Qt::Key_Space);
    // isHidden() reads the memo's own state, whether or not its parents are on screen.
    EXPECT_FALSE(ui.adverts.vadar->isHidden());
    // Down moves the choice from item 0 to item 1 of the same group, so vadar gives way to
    // vavader.
    QTest::keyClick(ui.adverts.ruse->button(0), Qt::Key_Down);
    EXPECT_TRUE(ui.adverts.vadar->isHidden());
    EXPECT_FALSE(ui.adverts.vavader->isHidden());
}

// The bill shows bare digits; what they are is heard from the frame that
// holds them, the label's parent on the accessibility tree.
TEST_F(AccessibilityTest, TheBillIsHeardWithItsName)
{
    ui.account.billButton->click(); // "Изходна сметка"
    QAccessibleInterface* bill = QAccessible::queryAccessibleInterface(ui.account.bill);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->text(QAccessible::Name), QStringLiteral("0"));
    QAccessibleInterface* frame = bill->parent();
    ASSERT_NE(frame, nullptr);
    // The frame must be the direct accessible parent; a named widget in between would be heard
    // instead.
    EXPECT_EQ(frame->object(), ui.account.billFrame);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Сметка"));
}

// Alt alone and F10 open the menu bar from the keyboard, with its first menu
// highlighted.
struct MenuBarKey {
    const char* name;
    void (*press)(QWidget* focused);
};

const MenuBarKey kMenuBarKeys[] = {
    {"F10", [](QWidget* focused) { QTest::keyClick(focused, Qt::Key_F10); }},
    {"Alt",
     [](QWidget* focused) {
         // QMenuBar arms itself on an Alt press that carries the Alt modifier and reacts on the
         // release, so both events are sent, with no other key between them.
         QTest::keyPress(focused, Qt::Key_Alt, Qt::AltModifier);
         QTest::keyRelease(focused, Qt::Key_Alt);
     }},
};

class MenuBarFromTheKeyboard : public WindowTest,
                               public ::testing::WithParamInterface<MenuBarKey> {};

TEST_P(MenuBarFromTheKeyboard, OpensTheMenuBar)
{
    ui.adverts.registrationButton->setFocus();
    GetParam().press(ui.adverts.registrationButton);
    EXPECT_EQ(ui.menu.bar->activeAction(), ui.menu.start->menuAction());
    // Escape takes the menu bar out of keyboard mode before the window is torn down.
    QTest::keyClick(ui.menu.bar, Qt::Key_Escape);
}

// The names become part of the test names, so each must be unique and hold only letters, digits or
// underscores, as in Keys/MenuBarFromTheKeyboard.OpensTheMenuBar/F10.
INSTANTIATE_TEST_SUITE_P(Keys, MenuBarFromTheKeyboard, ::testing::ValuesIn(kMenuBarKeys),
                         [](const ::testing::TestParamInfo<MenuBarKey>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
