// A focused memo or list keeps its focus ring at its edge while it scrolls:
// by the wheel, the arrow keys, Page Down, or lines the program adds. What
// the window shows once it has scrolled (a scroll moves what the window
// showed and paints only what comes into view) is what a paint of the whole
// window shows: no copy of the ring is left across the text, and no edge of
// it is missing.
#include "application_style.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "support/widgets/high_contrast_palette.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMargins>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

QPalette fusionsOwn()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))
        ->standardPalette();
}

QStringList lines(int count)
{
    QStringList all;
    for (int i = 1; i <= count; ++i)
        all << QStringLiteral("Ред %1 от описанието").arg(i);
    return all;
}

QAbstractScrollArea* memo(QWidget* window)
{
    auto* m = new controls::Memo(window);
    m->setPlainText(lines(60).join(QLatin1Char('\n')));
    m->setGeometry(20, 20, 281, 240);
    return m;
}

QAbstractScrollArea* list(QWidget* window)
{
    auto* l = new controls::ListBox(13, window);
    l->addItems(lines(60));
    l->setGeometry(20, 20, 217, 257);
    l->setCurrentRow(0);
    return l;
}

// One notch of the wheel down, over the middle of the box.
void wheelStep(QAbstractScrollArea* area)
{
    const QPointF at(area->viewport()->width() / 2.0, area->viewport()->height() / 2.0);
    QWheelEvent event(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &event);
}

void wheel(QAbstractScrollArea* area, int steps)
{
    for (int i = 0; i < steps; ++i) {
        wheelStep(area);
        QTest::qWait(20);
    }
}

// Steps of the wheel one after the other with no paint between them (a
// second scroll meets what the first one copied, before it is painted).
void wheelAtOnce(QAbstractScrollArea* area, int steps)
{
    for (int i = 0; i < steps; ++i)
        wheelStep(area);
    QTest::qWait(20);
}

// Two steps of the wheel with a paint of the box between them, before what
// the first step left is painted again.
void wheelWithAPaintBetween(QAbstractScrollArea* area)
{
    wheelStep(area);
    area->viewport()->repaint();
    wheelStep(area);
    QTest::qWait(20);
}

// Two steps of the wheel, each from a call the event loop runs (as from a
// queued signal).
void wheelFromPostedCalls(QAbstractScrollArea* area)
{
    for (int i = 0; i < 2; ++i)
        QMetaObject::invokeMethod(
            area, [area] { wheelStep(area); }, Qt::QueuedConnection);
    QTest::qWait(20);
}

// The box polished again by the style while it has the focus (as when its
// style sheet is set), then scrolled.
void polishedAgain(QAbstractScrollArea* area)
{
    QApplication::style()->unpolish(area);
    QApplication::style()->polish(area);
    wheel(area, 3);
}

void keys(QAbstractScrollArea* area, Qt::Key key, int count)
{
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(area, key);
        QTest::qWait(20);
    }
}

void linesAdded(QAbstractScrollArea* area)
{
    auto* m = static_cast<controls::Memo*>(area);
    m->verticalScrollBar()->setValue(m->verticalScrollBar()->maximum());
    QTest::qWait(20);
    for (int i = 0; i < 5; ++i) {
        m->appendPlainText(QStringLiteral("Добавен ред"));
        QTest::qWait(20);
    }
}

struct Scroll {
    const char* name;
    QAbstractScrollArea* (*make)(QWidget*);
    std::function<void(QAbstractScrollArea*)> scroll;
};

const Scroll kScrolls[] = {
    {"MemoByTheWheel", memo, [](QAbstractScrollArea* a) { wheel(a, 3); }},
    {"MemoByWheelStepsAtOnce", memo, [](QAbstractScrollArea* a) { wheelAtOnce(a, 3); }},
    {"MemoByWheelStepsWithAPaintBetween", memo, wheelWithAPaintBetween},
    {"MemoByWheelStepsFromPostedCalls", memo, wheelFromPostedCalls},
    {"MemoPolishedAgainByTheWheel", memo, polishedAgain},
    {"MemoByTheArrowKeys", memo, [](QAbstractScrollArea* a) { keys(a, Qt::Key_Down, 30); }},
    {"MemoByPageDown", memo, [](QAbstractScrollArea* a) { keys(a, Qt::Key_PageDown, 2); }},
    {"MemoByLinesAdded", memo, linesAdded},
    {"ListByTheWheel", list, [](QAbstractScrollArea* a) { wheel(a, 3); }},
    {"ListByWheelStepsAtOnce", list, [](QAbstractScrollArea* a) { wheelAtOnce(a, 3); }},
    {"ListByWheelStepsWithAPaintBetween", list, wheelWithAPaintBetween},
    {"ListByWheelStepsFromPostedCalls", list, wheelFromPostedCalls},
    {"ListByTheArrowKeys", list, [](QAbstractScrollArea* a) { keys(a, Qt::Key_Down, 30); }},
    {"ListByPageDown", list, [](QAbstractScrollArea* a) { keys(a, Qt::Key_PageDown, 2); }},
};

const Scheme kSchemes[] = {{"FusionsOwn", fusionsOwn}, {"BlackAndYellow", blackAndYellow}};

const char* const kBases[] = {"Fusion", "Adwaita", "Breeze"};

void PrintTo(const Scroll& s, std::ostream* os) { *os << s.name; }

// The window as it stands on the screen, once two reads in a row agree (a
// style may fade its focus in).
QImage shownOnScreen(QWidget& window)
{
    return settledImage([&] { return window.screen()->grabWindow(window.winId()).toImage(); });
}

class ScrolledRingTest : public StyledWindowTest<Scroll> {
protected:
    void SetUp() override
    {
        StyledWindowTest::SetUp();
        if (IsSkipped())
            return;
        window_.resize(400, 320);
        area_ = testCase().make(&window_);
        // Clear of the box: a control over it would make every scroll a
        // paint of the whole box.
        away_ = new QPushButton(QStringLiteral("away"), &window_);
        away_->setGeometry(320, 280, 60, 30);
        ASSERT_TRUE(shownActive(window_));
        area_->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return area_->hasFocus(); }));
        shown();
    }

    QImage shown() { return shownOnScreen(window_); }

    QAbstractScrollArea* area_ = nullptr;
    QPushButton* away_ = nullptr;
};

// Where what the window shows round `area` (a few pixels round the box: a
// style may animate a button beside it) differs from the window painted
// afresh: how many pixels, and within what rectangle.
std::pair<int, QRect> leftBehind(QWidget& window, const QAbstractScrollArea& area,
                                 const QImage& shown)
{
    const QImage whole = window.grab().toImage().convertToFormat(shown.format());
    if (shown.size() != whole.size())
        return {-1, QRect()};
    const QRect box = area.geometry().adjusted(-4, -4, 4, 4);
    int differing = 0;
    QRect where;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (shown.pixel(x, y) != whole.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    return {differing, where};
}

// What the window shows round `area` is what a paint of the whole window
// shows.
::testing::AssertionResult nothingLeftBehind(QWidget& window, const QAbstractScrollArea& area,
                                             const QImage& shown)
{
    const auto [differing, where] = leftBehind(window, area, shown);
    if (differing == 0)
        return ::testing::AssertionSuccess();
    if (differing < 0)
        return ::testing::AssertionFailure()
               << "the screen's image and the window painted afresh differ in size";
    return ::testing::AssertionFailure()
           << differing << " pixels differ from the window painted afresh, within (" << where.x()
           << ", " << where.y() << ") " << where.width() << " x " << where.height();
}

TEST_P(ScrolledRingTest, LeavesNoCopyOfTheRingAcrossTheText)
{
    const int before = area_->verticalScrollBar()->value();
    testCase().scroll(area_);
    ASSERT_NE(area_->verticalScrollBar()->value(), before) << "it did not scroll";
    ASSERT_TRUE(area_->hasFocus());
    EXPECT_TRUE(nothingLeftBehind(window_, *area_, shown()));
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, ScrolledRingTest,
                         ScrolledRingTest::rows(kScrolls, kSchemes, kBases),
                         ScrolledRingTest::rowName);

// A memo whose viewport leaves room beside it, as one with line numbers
// would.
class MemoWithMargins final : public controls::Memo {
public:
    using controls::Memo::Memo;
    using QAbstractScrollArea::setViewportMargins;
};

// The viewport's margins before and after: the viewport moves within its
// box and keeps its size.
struct ViewportMove {
    const char* name;
    QMargins from;
    QMargins to;
};

const ViewportMove kViewportMoves[] = {
    {"ToTheRight", {0, 0, 10, 0}, {10, 0, 0, 0}},
    {"Down", {0, 0, 0, 10}, {0, 10, 0, 0}},
};

void PrintTo(const ViewportMove& m, std::ostream* os) { *os << m.name; }

// A focused memo whose viewport moves within it: the ring stays at the
// box's edge, and no side of it is carried inside the box.
class MovedViewportTest : public StyledWindowTest<ViewportMove> {};

TEST_P(MovedViewportTest, KeepsTheRingAtTheBoxsEdge)
{
    window_.resize(400, 320);
    auto* box = new MemoWithMargins(&window_);
    box->setPlainText(lines(60).join(QLatin1Char('\n')));
    box->setGeometry(20, 20, 281, 240);
    box->setViewportMargins(testCase().from);
    (new QPushButton(QStringLiteral("away"), &window_))->setGeometry(320, 280, 60, 30);
    ASSERT_TRUE(shownActive(window_));
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    ASSERT_TRUE(nothingLeftBehind(window_, *box, shownOnScreen(window_))) << "before the move";

    const QRect before = box->viewport()->geometry();
    box->setViewportMargins(testCase().to);
    QTest::qWait(20);
    ASSERT_EQ(box->viewport()->size(), before.size());
    ASSERT_NE(box->viewport()->pos(), before.topLeft()) << "the viewport did not move";
    EXPECT_TRUE(nothingLeftBehind(window_, *box, shownOnScreen(window_)));
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, MovedViewportTest,
                         MovedViewportTest::rows(kViewportMoves, kSchemes, kBases),
                         MovedViewportTest::rowName);

// The application's style replaced while a box has the focus (as when the
// desktop's style changes while the program runs): nothing the old style
// left in the box is touched once it is gone, and under the new style the
// ring stays at the box's edge as the box scrolls.
TEST(ScrolledRingStyleChangeTest, KeepsTheRingAtTheEdgeUnderTheNewStyle)
{
    ApplicationStyle first(QStringLiteral("Fusion"));
    QWidget window;
    window.setPalette(fusionsOwn());
    window.resize(400, 320);
    QAbstractScrollArea* area = memo(&window);
    (new QPushButton(QStringLiteral("away"), &window))->setGeometry(320, 280, 60, 30);
    ASSERT_TRUE(shownActive(window));
    area->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->hasFocus(); }));
    wheel(area, 1);

    QApplication::setStyle(new desktop::ProgramStyle(QStringLiteral("Fusion")));
    QTest::qWait(20);
    ASSERT_TRUE(area->hasFocus());
    const int before = area->verticalScrollBar()->value();
    wheel(area, 3);
    ASSERT_NE(area->verticalScrollBar()->value(), before) << "it did not scroll";
    EXPECT_TRUE(nothingLeftBehind(window, *area, shownOnScreen(window)));
}

} // namespace
