// A hidden widget moves in its parent's stacking order without a paint of
// the parent.
#include "desktop/stacking.h"
#include "paint_counter.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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
        {"by QWidget::stackUnder", [](QWidget* w, QWidget* sibling) { w->stackUnder(sibling); },
         true},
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
