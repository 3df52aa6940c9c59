// The real message and question boxes, driven while they are open.
#include "controls/dialogs.h"
#include "desktop/enter_on_buttons.h"
#include "support/widgets/box_driver.h"
#include "support/widgets/high_contrast_palette.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* b : box->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

TEST(RealDialogs, MessageBoxHasOneOkNoIconAndTheApplicationTitle)
{
    controls::QtDialogs dialogs;
    QString caption, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::Information;
    bool modal = false;
    BoxDriver driver([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        buttons = buttonTexts(box);
        icon = box->icon();
        modal = box->isModal();
        QTest::keyClick(box, Qt::Key_Return);
    });
    dialogs.message(kSomeMessage);
    ASSERT_TRUE(driver.sawBox());
    // The title of this test program: the name of its executable.
    EXPECT_EQ(caption, QStringLiteral("controls_tests"));
    EXPECT_EQ(text, kSomeMessage);
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_TRUE(modal);
}

TEST(RealDialogs, QuestionDefaultsToYes)
{
    controls::QtDialogs dialogs;
    QStringList buttons;
    QString defaultText;
    BoxDriver driver([&](QMessageBox* box) {
        buttons = buttonTexts(box);
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_TRUE(dialogs.question(kSomeQuestion));
    ASSERT_TRUE(driver.sawBox());
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
    EXPECT_EQ(defaultText, QStringLiteral("&Yes"));
}

TEST(RealDialogs, EscapeOrClosingAnswersNo)
{
    controls::QtDialogs dialogs;
    {
        BoxDriver driver([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_FALSE(dialogs.question(QStringLiteral("?")));
        EXPECT_TRUE(driver.sawBox());
    }
    {
        BoxDriver driver([](QMessageBox* box) { box->close(); });
        EXPECT_FALSE(dialogs.question(QStringLiteral("?")));
        EXPECT_TRUE(driver.sawBox());
    }
    {
        BoxDriver driver(
            [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_N, Qt::AltModifier); });
        EXPECT_FALSE(dialogs.question(QStringLiteral("?")));
        EXPECT_TRUE(driver.sawBox());
    }
}

// A style that gives the standard buttons of boxes an icon, as desktop
// themes do.
class IconButtonsStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(RealDialogs, ButtonsCarryNoIconWhereTheStyleGivesThemOne)
{
    const QString before = QApplication::style()->name();
    QApplication::setStyle(new IconButtonsStyle); // the application owns it
    controls::QtDialogs dialogs;
    QStringList withIcon;
    openEachBox(dialogs, [&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons()) {
            if (!b->icon().isNull())
                withIcon << b->text();
        }
        box->defaultButton()->click();
    });
    QApplication::setStyle(before);
    EXPECT_TRUE(withIcon.isEmpty()) << withIcon.join(QLatin1Char(' ')).toStdString();
}

// What the window manager is asked for: a dialog with a title and a close
// button, nothing to minimise or maximise.
TEST(RealDialogs, TheWindowManagerSeesADialogWithACloseButtonOnly)
{
    QWidget owner;
    controls::QtDialogs dialogs(&owner);
    Qt::WindowFlags flags;
    BoxDriver driver([&](QMessageBox* box) {
        flags = box->windowHandle()->flags();
        box->defaultButton()->click();
    });
    dialogs.message(kSomeMessage);
    ASSERT_TRUE(driver.sawBox());
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

// A window whose push buttons answer to Enter leaves its boxes their own rule:
// Enter in a box presses the box's focused default button, and a key sent to
// the box never reaches the window's buttons.
TEST(RealDialogs, EnterInABoxOfAnEnterWindowPressesTheDefaultButton)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Изход"), &window);
    desktop::pressButtonsOnEnter(&window);
    int windowClicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++windowClicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    button->setFocus();

    controls::QtDialogs dialogs(&window);
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter};
    for (Qt::Key key : keys) {
        SCOPED_TRACE(key);
        BoxDriver driver([key](QMessageBox* box) {
            const Qt::KeyboardModifiers mods = key == Qt::Key_Enter ? Qt::KeypadModifier
                                                                    : Qt::NoModifier;
            QTest::keyClick(box->windowHandle(), key, mods);
        });
        EXPECT_TRUE(dialogs.question(kSomeQuestion));
        EXPECT_TRUE(driver.sawBox());
    }
    EXPECT_EQ(windowClicks, 0);
}

// The box's own edge: a line of the palette's dark colour along its four
// sides where it is asked for, the window's colour where the desktop frames
// the box itself (the offscreen platform stands for such a desktop here). On
// a scheme whose shades are all the window's colour (black, with yellow
// text) the edge is drawn in the text colour, which the scheme keeps
// readable.
TEST(RealDialogs, TheBoxDrawsAnEdgeThatShowsOnlyWhereTheDesktopDrawsNone)
{
    struct Case {
        const char* name;
        controls::QtDialogs::Edge edge;
        bool blackAndYellowScheme;
        QPalette::ColorRole edgeColour; // of the box's palette
    };
    const Case cases[] = {
        {"where the desktop draws none", controls::QtDialogs::Edge::WhereTheDesktopDrawsNone, false,
         QPalette::Window},
        {"always", controls::QtDialogs::Edge::Always, false, QPalette::Dark},
        {"always, on black with yellow text", controls::QtDialogs::Edge::Always, true,
         QPalette::WindowText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPalette saved = QApplication::palette();
        if (c.blackAndYellowScheme)
            QApplication::setPalette(blackAndYellow());
        controls::QtDialogs dialogs(nullptr, c.edge);
        QList<QColor> sides;
        QColor edge;
        BoxDriver driver([&](QMessageBox* box) {
            const QImage image = box->grab().toImage();
            const int w = image.width() - 1, h = image.height() - 1;
            // Away from the corners and the buttons: the middle of each side.
            for (QPoint p :
                 {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w, h / 2), QPoint(w / 2, h)})
                sides << image.pixelColor(p);
            edge = box->palette().color(c.edgeColour);
            box->defaultButton()->click();
        });
        dialogs.message(kSomeMessage);
        QApplication::setPalette(saved);
        ASSERT_TRUE(driver.sawBox());
        if (c.blackAndYellowScheme) {
            EXPECT_EQ(edge.name(), QColor(Qt::yellow).name());
        }
        for (const QColor& side : sides)
            EXPECT_EQ(side.name(), edge.name());
    }
}

} // namespace
