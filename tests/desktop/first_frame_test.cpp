// Work that waits for a window's first frame: it runs once, after the
// window's first paint, never before the window is shown, and not at all for
// a window deleted before; a hidden widget moves in its parent's stacking
// order without a paint of the parent.
#include "desktop/first_frame.h"
#include "desktop/stacking.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(FirstFrameCall, RunsOnceAfterTheFirstPaint)
{
    QWidget window;
    PaintCounter counter;
    window.installEventFilter(&counter);
    std::vector<int> paintsAtCalls;
    desktop::callAfterFirstFrame(&window, [&] { paintsAtCalls.push_back(counter.paints); });

    QCoreApplication::processEvents();
    EXPECT_TRUE(paintsAtCalls.empty()) << "called before the window was shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paintsAtCalls.empty(); }));
    EXPECT_GE(paintsAtCalls.front(), 1);

    window.hide();
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(paintsAtCalls.size(), 1u);
}

TEST(FirstFrameCall, RunsSoonForAWindowAlreadyOnScreen)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int calls = 0;
    desktop::callAfterFirstFrame(&window, [&] { ++calls; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
}

TEST(FirstFrameCall, NothingRunsForAWindowDeletedFirst)
{
    auto window = std::make_unique<QWidget>();
    int calls = 0;
    desktop::callAfterFirstFrame(window.get(), [&] { ++calls; });
    window->show();
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

// Three labels in a shown parent; the last, hidden, goes under the first,
// quietly and, to show that the wait would see a paint, as Qt's own
// stackUnder() puts it.
TEST(QuietStacking, AHiddenWidgetMovesWithoutAPaintAndKeepsItsPlace)
{
    const struct {
        const char* how;
        void (*stackUnder)(QWidget* widget, QWidget* sibling);
        bool paints;
    } cases[] = {
        {"quietly", desktop::stackUnderQuietly, false},
        {"by QWidget::stackUnder", [](QWidget* w, QWidget* sibling) { w->stackUnder(sibling); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QWidget parent;
        parent.resize(200, 200);
        auto* first = new QLabel(QStringLiteral("Русе"), &parent);
        auto* second = new QLabel(QStringLiteral("Варна"), &parent);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        auto* late = new QLabel(QStringLiteral("София"), &parent);
        late->setGeometry(10, 20, 100, 30);
        late->hide();
        QCoreApplication::processEvents();

        PaintCounter counter;
        parent.installEventFilter(&counter);
        c.stackUnder(late, first);
        QCoreApplication::processEvents();

        EXPECT_EQ(counter.paints > 0, c.paints) << counter.paints << " paints";
        EXPECT_EQ(parent.children(), (QObjectList{late, first, second}));
        EXPECT_EQ(late->geometry(), QRect(10, 20, 100, 30));
    }
}

} // namespace
