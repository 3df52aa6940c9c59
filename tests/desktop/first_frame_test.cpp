// Work that waits for a window's first frame: it runs once, after the
// window's first paint, never before the window is shown, and not at all for
// a window deleted before.
#include "desktop/first_frame.h"
#include "paint_counter.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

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

} // namespace
