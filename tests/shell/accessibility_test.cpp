// What a keyboard or screen reader user meets: names, roles and keys.
#include "window_fixture.h"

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
    EXPECT_EQ(accessibleName(form.Edit1), QStringLiteral("Име"));
    EXPECT_EQ(accessibleName(form.Edit7), QStringLiteral("Номер на кредитна карта"));
    EXPECT_EQ(accessibleName(form.Edit8), QStringLiteral("Пощенска кутия номер"));
    EXPECT_EQ(accessibleName(form.memo9), QStringLiteral("Данни за потребителя"));
    EXPECT_EQ(accessibleName(form.ListBox1), QStringLiteral("Покупки"));
}

TEST_F(WindowTest, AdvertMemosNameTheirShop)
{
    EXPECT_EQ(accessibleName(form.Memo3), QStringLiteral("Описание на магазин Vadar"));
    EXPECT_EQ(accessibleName(form.Memo5), QStringLiteral("Описание на магазин Сапун & Гъба"));
    EXPECT_EQ(accessibleName(form.memo8), QStringLiteral("Описание на магазин Блясък"));
}

TEST_F(WindowTest, ChoiceItemsAreRadioButtonsNamedByTheirText)
{
    EXPECT_EQ(accessibleRole(form.RadioGroup4->button(0)), QAccessible::RadioButton);
    EXPECT_EQ(accessibleName(form.RadioGroup4->button(0)), QStringLiteral("Компютър 1"));
    EXPECT_EQ(accessibleName(form.RadioGroup5), QStringLiteral("Русе"));
}

TEST_F(WindowTest, ArrowKeysChooseLikeAMouseClick)
{
    form.RadioGroup5->button(0)->setFocus();
    QTest::keyClick(form.RadioGroup5->button(0), Qt::Key_Space);
    EXPECT_FALSE(form.Memo3->isHidden());
    QTest::keyClick(form.RadioGroup5->button(0), Qt::Key_Down);
    EXPECT_TRUE(form.Memo3->isHidden());
    EXPECT_FALSE(form.Memo4->isHidden());
}

TEST_F(WindowTest, F10OpensTheMenuBar)
{
    form.Button12->setFocus();
    QTest::keyClick(&form, Qt::Key_F10);
    EXPECT_EQ(form.MainMenu1->activeAction(), form.N1->menuAction());
    QTest::keyClick(form.MainMenu1, Qt::Key_Escape);
}

} // namespace

namespace {

TEST_F(WindowTest, AltAloneOpensTheMenuBar)
{
    form.Button12->setFocus();
    QTest::keyPress(form.Button12, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(form.Button12, Qt::Key_Alt);
    EXPECT_TRUE(form.MainMenu1->hasFocus() || form.MainMenu1->activeAction() != nullptr);
    QTest::keyClick(form.MainMenu1, Qt::Key_Escape);
}

} // namespace
