// What a keyboard or screen reader user meets: names, roles and keys.
#include "support/window_fixture.h"

#include "toolkit/picture_box.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

namespace {

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QAccessible::Role accessibleRole(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->role() : QAccessible::NoRole;
}

TEST_F(WindowTest, EveryOperableControlHasARoleAndAName)
{
    QList<QWidget*> operable;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().startsWith(QLatin1String("qt_"))) // Qt's own parts
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
            || qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w)
            || qobject_cast<toolkit::PictureBox*>(w) || qobject_cast<toolkit::ChoiceGroup*>(w))
            operable << w;
    }
    ASSERT_GT(operable.size(), 60);
    for (QWidget* w : operable) {
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        EXPECT_FALSE(accessibleName(w).trimmed().isEmpty());
        EXPECT_NE(accessibleRole(w), QAccessible::NoRole);
        EXPECT_NE(accessibleRole(w), QAccessible::Client);
    }
}

TEST_F(WindowTest, LabelsNameTheirControls)
{
    EXPECT_EQ(accessibleName(ui.Edit1), QStringLiteral("Име"));
    EXPECT_EQ(accessibleName(ui.Edit7), QStringLiteral("Номер на кредитна карта"));
    EXPECT_EQ(accessibleName(ui.Edit8), QStringLiteral("Пощенска кутия номер"));
    EXPECT_EQ(accessibleName(ui.memo9), QStringLiteral("Данни за потребителя"));
    EXPECT_EQ(accessibleName(ui.ListBox1), QStringLiteral("Покупки"));
}

TEST_F(WindowTest, AdvertMemosNameTheirShop)
{
    EXPECT_EQ(accessibleName(ui.Memo3), QStringLiteral("Описание на магазин Vadar"));
    EXPECT_EQ(accessibleName(ui.Memo5), QStringLiteral("Описание на магазин Сапун & Гъба"));
    EXPECT_EQ(accessibleName(ui.memo8), QStringLiteral("Описание на магазин Блясък"));
}

TEST_F(WindowTest, ChoiceItemsAreRadioButtonsNamedByTheirText)
{
    EXPECT_EQ(accessibleRole(ui.RadioGroup4->button(0)), QAccessible::RadioButton);
    EXPECT_EQ(accessibleName(ui.RadioGroup4->button(0)), QStringLiteral("Компютър 1"));
    EXPECT_EQ(accessibleName(ui.RadioGroup5), QStringLiteral("Русе"));
}

TEST_F(WindowTest, ArrowKeysChooseLikeAMouseClick)
{
    ui.RadioGroup5->button(0)->setFocus();
    QTest::keyClick(ui.RadioGroup5->button(0), Qt::Key_Space);
    EXPECT_FALSE(ui.Memo3->isHidden());
    QTest::keyClick(ui.RadioGroup5->button(0), Qt::Key_Down);
    EXPECT_TRUE(ui.Memo3->isHidden());
    EXPECT_FALSE(ui.Memo4->isHidden());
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
         QTest::keyPress(focused, Qt::Key_Alt, Qt::AltModifier);
         QTest::keyRelease(focused, Qt::Key_Alt);
     }},
};

class MenuBarFromTheKeyboard : public WindowTest, public ::testing::WithParamInterface<MenuBarKey> {};

TEST_P(MenuBarFromTheKeyboard, OpensTheMenuBar)
{
    ui.Button12->setFocus();
    GetParam().press(ui.Button12);
    EXPECT_EQ(ui.MainMenu1->activeAction(), ui.N1->menuAction());
    QTest::keyClick(ui.MainMenu1, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuBarFromTheKeyboard, ::testing::ValuesIn(kMenuBarKeys),
                         [](const ::testing::TestParamInfo<MenuBarKey>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
