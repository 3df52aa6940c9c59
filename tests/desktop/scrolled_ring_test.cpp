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

void wheel(QAbstractScrollArea* area, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const QPointF at(area->viewport()->width() / 2.0, area->viewport()->height() / 2.0);
        QWheelEvent event(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &event);
        QTest::qWait(20);
    }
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
    {"MemoByTheArrowKeys", memo, [](QAbstractScrollArea* a) { keys(a, Qt::Key_Down, 30); }},
    {"MemoByPageDown", memo, [](QAbstractScrollArea* a) { keys(a, Qt::Key_PageDown, 2); }},
    {"MemoByLinesAdded", memo, linesAdded},
    {"ListByTheWheel", list, [](QAbstractScrollArea* a) { wheel(a, 3); }},
    {"ListByTheArrowKeys", list, [](QAbstractScrollArea* a) { keys(a, Qt::Key_Down, 30); }},
    {"ListByPageDown", list, [](QAbstractScrollArea* a) { keys(a, Qt::Key_PageDown, 2); }},
};

const Scheme kSchemes[] = {{"FusionsOwn", fusionsOwn}, {"BlackAndYellow", blackAndYellow}};

const char* const kBases[] = {"Fusion", "Adwaita", "Breeze"};

void PrintTo(const Scroll& s, std::ostream* os) { *os << s.name; }

class ScrolledRingTest : public ::testing::TestWithParam<std::tuple<Scroll, Scheme, const char*>> {
protected:
    void SetUp() override
    {
        const QString base = QString::fromLatin1(std::get<2>(GetParam()));
        if (!ApplicationStyle::available(base))
            GTEST_SKIP() << "no " << base.toStdString() << " style for Qt 6 on this system";
        style_.emplace(base);
        window_.setPalette(std::get<1>(GetParam()).palette());
        window_.resize(400, 320);
        area_ = std::get<0>(GetParam()).make(&window_);
        // Clear of the box: a control over it would make every scroll a
        // paint of the whole box.
        away_ = new QPushButton(QStringLiteral("away"), &window_);
        away_->setGeometry(320, 280, 60, 30);
        ASSERT_TRUE(shownActive(window_));
        area_->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return area_->hasFocus(); }));
        shown();
    }

    // The window as it stands on the screen, once two reads in a row agree
    // (a style may fade its focus in).
    QImage shown()
    {
        return settledImage(
            [this] { return window_.screen()->grabWindow(window_.winId()).toImage(); });
    }

    std::optional<ApplicationStyle> style_;
    QWidget window_;
    QAbstractScrollArea* area_ = nullptr;
    QPushButton* away_ = nullptr;
};

TEST_P(ScrolledRingTest, LeavesNoCopyOfTheRingAcrossTheText)
{
    const int before = area_->verticalScrollBar()->value();
    std::get<0>(GetParam()).scroll(area_);
    ASSERT_NE(area_->verticalScrollBar()->value(), before) << "it did not scroll";
    ASSERT_TRUE(area_->hasFocus());
    const QImage scrolled = shown();
    // The whole window painted afresh.
    const QImage whole = window_.grab().toImage().convertToFormat(scrolled.format());
    ASSERT_EQ(scrolled.size(), whole.size());
    // The box and a few pixels round it (a style may animate the button).
    const QRect box = area_->geometry().adjusted(-4, -4, 4, 4);
    int differing = 0;
    QRect where;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (scrolled.pixel(x, y) != whole.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_EQ(differing, 0) << "within (" << where.x() << ", " << where.y() << ") " << where.width()
                            << " x " << where.height();
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, ScrolledRingTest,
                         ::testing::Combine(::testing::ValuesIn(kScrolls),
                                            ::testing::ValuesIn(kSchemes),
                                            ::testing::ValuesIn(kBases)),
                         [](const ::testing::TestParamInfo<ScrolledRingTest::ParamType>& p) {
                             return std::string(std::get<0>(p.param).name) + "On"
                                    + std::get<1>(p.param).name + "Under" + std::get<2>(p.param);
                         });

} // namespace
