// The application's font: held against the fonts a platform theme sets, and
// given complete to the window so that the window takes nothing from it.
#include "desktop/application_font.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The window's font stays the application's, whatever font a platform theme
// sets later (as it does at start and when the desktop's settings change),
// and reaches the menus and boxes, which are windows of their own, those made
// before the change and after it; a widget with the complete font is not
// touched by the change at all, nor by the font coming back.
TEST(ApplicationFontTest, TheHeldFontComesBackAndReachesMenusAndBoxes)
{
    const QFont saved = QApplication::font();
    QFont design(QStringList{QStringLiteral("DejaVu Sans")});
    design.setPixelSize(11);
    QFont desktops(QStringList{QStringLiteral("DejaVu Serif")});
    desktops.setPointSize(16);
    desktops.setItalic(true);
    desktops.setHintingPreference(QFont::PreferFullHinting);
    // A theme's font for menus only, as platform themes give.
    QApplication::setFont(desktops, "QMenu");

    QObject* hold = desktop::holdApplicationFont(design);
    QWidget window;
    window.setFont(desktop::completeFont(design));
    auto* caption = new QPushButton(QStringLiteral("Търсене"), &window);
    QMenu menuBefore(&window);
    menuBefore.ensurePolished();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int fontChanges = 0;
    class FontChangeCounter final : public QObject {
    public:
        explicit FontChangeCounter(int& count) : count_(count) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::FontChange)
                ++count_;
            return false;
        }

    private:
        int& count_;
    } counter(fontChanges);
    for (QObject* watched : std::initializer_list<QObject*>{&window, caption})
        watched->installEventFilter(&counter);

    QApplication::setFont(desktops);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::font() == design; }));
    QCoreApplication::processEvents();
    QMenu menuAfter;
    QMessageBox box;
    for (QWidget* popup : std::initializer_list<QWidget*>{&menuBefore, &menuAfter, &box}) {
        popup->ensurePolished();
        EXPECT_EQ(popup->font(), design) << popup->metaObject()->className();
    }
    EXPECT_EQ(caption->font(), design);
    EXPECT_EQ(fontChanges, 0);

    delete hold;
    QApplication::setFont(saved);
}

} // namespace
