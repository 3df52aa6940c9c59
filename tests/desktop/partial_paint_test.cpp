// A paint of part of the window (a caret's blink repaints a few pixels of an
// edit box and of the panel under it) draws every pixel of that part as a
// paint of the whole window does: the program's style leaves out only what
// lies outside the part, the panel's frame and the edit box's outline and
// focus ring.
#include "application_style.h"
#include "desktop/program_style.h"
#include "support/widgets/high_contrast_palette.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include <tuple>

using desktop::ProgramStyle;

namespace {

struct Part {
    const char* name;
    QRect rect; // in the window
};

// The edit box stands at (40, 30, 200, 21) on a panel at (10, 10, 300, 100).
const Part kParts[] = {
    {"ACaretInTheEditBox", QRect(60, 34, 10, 13)},
    {"TheEditBoxsInside", QRect(45, 35, 190, 11)},
    {"ThePanelBesideTheEditBox", QRect(250, 40, 40, 40)},
    {"ThePanelBelowTheEditBox", QRect(20, 60, 280, 30)},
};

QPalette stylesOwn() { return QPalette(); }

const Scheme kSchemes[] = {{"StylesOwn", stylesOwn}, {"BlackAndYellow", blackAndYellow}};

const char* const kBases[] = {"Fusion", "Adwaita", "Breeze"};

void PrintTo(const Part& p, std::ostream* os) { *os << p.name; }

class PartialPaintTest : public StyledWindowTest<Part> {
protected:
    void SetUp() override
    {
        StyledWindowTest::SetUp();
        if (IsSkipped())
            return;
        window_.resize(320, 120);
        auto* panel = new QFrame(&window_);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setGeometry(10, 10, 300, 100);
        edit_ = new QLineEdit(QStringLiteral("Йордан"), panel);
        edit_->setGeometry(30, 20, 200, 21);
        ASSERT_TRUE(shownActive(window_));
        edit_->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit_->hasFocus(); }));
    }

    // The window rendered into an image of magenta, all of it or only
    // `region`.
    QImage rendered(const QRegion& region = QRegion())
    {
        QImage image(window_.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        // The part drawn where it stands in the window.
        window_.render(&image, region.boundingRect().topLeft(), region);
        return image;
    }

    QLineEdit* edit_ = nullptr;
};

TEST_P(PartialPaintTest, DrawsThePartAsThePaintOfTheWhole)
{
    const QImage whole = settledImage([this] { return rendered(); });
    const QRect part = testCase().rect;
    const QImage drawn = rendered(part);
    int differing = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            differing += drawn.pixel(x, y) != whole.pixel(x, y);
    }
    EXPECT_EQ(differing, 0) << "pixels of " << part.width() << " x " << part.height() << " at ("
                            << part.x() << ", " << part.y() << ")";
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, PartialPaintTest,
                         PartialPaintTest::rows(kParts, kSchemes, kBases),
                         PartialPaintTest::rowName);

} // namespace
