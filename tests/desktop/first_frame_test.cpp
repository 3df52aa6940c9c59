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

// Delivers every event posted so far at low priority (the priority the first
// frame's work is posted at) and returns: a marker posted now at that
// priority arrives after them.
void deliverLowPriorityEvents()
{
    class Marker final : public QObject {
    public:
        bool arrived = false;

    protected:
        bool event(QEvent* event) override
        {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            arrived = true;
            return true;
        }
    } marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
    ASSERT_TRUE(QTest::qWaitFor([&] { return marker.arrived; }));
}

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

    // Shown and exposed again, and painted: had a second call been posted
    // with that exposure, it would have arrived by now.
    const int paints = counter.paints;
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > paints; }));
    deliverLowPriorityEvents();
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
    // Deleted after its first paint, when the call is already on its way (it
    // is posted as the exposure begins, at low priority; the deletion, queued
    // at normal priority from the paint, comes first).
    auto window = std::make_unique<QWidget>();
    int calls = 0;
    desktop::callAfterFirstFrame(window.get(), [&] { ++calls; });
    class DeleteAfterPaint final : public QObject {
    public:
        explicit DeleteAfterPaint(std::unique_ptr<QWidget>& window) : window_(window) {}
        bool deleted = false;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !queued_) {
                queued_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        window_.reset();
                        deleted = true;
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }

    private:
        std::unique_ptr<QWidget>& window_;
        bool queued_ = false;
    } deleter(window);
    window->installEventFilter(&deleter);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return deleter.deleted; }));
    deliverLowPriorityEvents();
    EXPECT_EQ(calls, 0);
}

} // namespace
