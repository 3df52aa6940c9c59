// The trials of a base style's drawing: the offscreen read of drawings of
// the test's own.
#include "desktop/base_style_trials.h"
#include "desktop/colours.h"

#include <QCommonStyle>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>

namespace {

using desktop::BaseStyleTrials;
using desktop::Finding;

QPalette windowAndText(QColor window, QColor text)
{
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    return p;
}

// A 20 x 20 white image with a black line round it `inset` pixels in, on
// the sides given (left, top, right, bottom).
QImage framed(int inset, std::array<bool, 4> sides)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int far = 19 - inset;
    for (int i = inset; i <= far; ++i) {
        if (sides[0])
            image.setPixel(inset, i, qRgb(0, 0, 0));
        if (sides[1])
            image.setPixel(i, inset, qRgb(0, 0, 0));
        if (sides[2])
            image.setPixel(far, i, qRgb(0, 0, 0));
        if (sides[3])
            image.setPixel(i, far, qRgb(0, 0, 0));
    }
    return image;
}

TEST(BaseStyleTrialsTest, SideScanFindsEachSidesFirstMark)
{
    const desktop::SideScan all = desktop::scanSides(framed(2, {true, true, true, true}), Qt::white,
                                                     4);
    EXPECT_NEAR(all.weakest, 21.0, 0.005);
    EXPECT_EQ(all.insets, (std::array<int, 4>{2, 2, 2, 2}));

    const desktop::SideScan noRight = desktop::scanSides(framed(1, {true, true, false, true}),
                                                         Qt::white, 4);
    EXPECT_NEAR(noRight.weakest, 1.0, 0.005);
    EXPECT_EQ(noRight.insets, (std::array<int, 4>{1, 1, -1, 1}));

    // Deeper than the scan looks: no side has a mark.
    const desktop::SideScan deep = desktop::scanSides(framed(5, {true, true, true, true}),
                                                      Qt::white, 4);
    EXPECT_NEAR(deep.weakest, 1.0, 0.005);
    EXPECT_EQ(deep.insets, (std::array<int, 4>{-1, -1, -1, -1}));
}

// Past a frame's lines, where the ground inside starts again: after a line
// one pixel thick, after a line three pixels thick in two shades.
TEST(BaseStyleTrialsTest, SideScanFindsWhereTheInsideStarts)
{
    const desktop::SideScan thin = desktop::scanSides(framed(2, {true, true, true, true}),
                                                      Qt::white, 4);
    EXPECT_EQ(thin.insides, (std::array<int, 4>{3, 3, 3, 3}));

    QImage thick = framed(1, {true, true, true, true});
    QPainter painter(&thick);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(2, 2, 15, 15);
    painter.drawRect(3, 3, 13, 13);
    painter.end();
    const desktop::SideScan two = desktop::scanSides(thick, Qt::white, 4);
    EXPECT_EQ(two.insets, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(two.insides, (std::array<int, 4>{4, 4, 4, 4}));

    const desktop::SideScan noRight = desktop::scanSides(framed(1, {true, true, false, true}),
                                                         Qt::white, 4);
    EXPECT_EQ(noRight.insides, (std::array<int, 4>{2, 2, -1, 2}));
}

TEST(BaseStyleTrialsTest, StrongestContrastIsThePlainestPixels)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(3, 4, qRgb(0xee, 0xee, 0xee));
    image.setPixel(5, 6, qRgb(0x77, 0x77, 0x77));
    EXPECT_NEAR(desktop::strongestContrast(image, Qt::white), 4.48, 0.005);
}

// A base style of the test's own: an edit box's frame is a one-pixel line in
// the window-text colour round the rectangle, drawn only where the rectangle
// is at least 30 pixels wide (as a style might leave out a frame it has no
// room for).
class NarrowFramelessStyle : public QCommonStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override
    {
        if (element != PE_FrameLineEdit)
            return QCommonStyle::drawPrimitive(element, option, painter, widget);
        ++drawn;
        drawnInside = trials && trials->drawingElement();
        if (option->rect.width() < 30)
            return;
        painter->setPen(option->palette.color(QPalette::WindowText));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    }

    mutable int drawn = 0;
    // Whether the last drawing counted as inside the element's own.
    const BaseStyleTrials* trials = nullptr;
    mutable bool drawnInside = false;
};

// Trials of that style's drawing.
class TrialTest : public ::testing::Test {
protected:
    Finding read(const QPalette& palette, QSize size, double wanted = desktop::kBoundaryContrast)
    {
        QStyleOption option;
        option.palette = palette;
        option.rect = QRect(QPoint(0, 0), size);
        option.state = QStyle::State_Enabled;
        return trials_.read(QStyle::PE_FrameLineEdit, wanted, option, QFont(), nullptr);
    }

    void SetUp() override { style_.trials = &trials_; }
    int drawn() const { return style_.drawn; }

    NarrowFramelessStyle style_;
    BaseStyleTrials trials_{&style_};
};

// What the base style draws of an element through the program's style, on
// screen or in a trial, is that element's own, and only while it draws.
TEST_F(TrialTest, TheBaseStylesDrawingCountsAsInsideTheElementWhileItLasts)
{
    QImage image(40, 21, QImage::Format_RGB32);
    QPainter painter(&image);
    QStyleOption option;
    option.rect = image.rect();
    trials_.draw(QStyle::PE_FrameLineEdit, option, &painter, nullptr);
    EXPECT_EQ(drawn(), 1);
    EXPECT_TRUE(style_.drawnInside);
    EXPECT_FALSE(trials_.drawingElement());

    style_.drawnInside = false;
    read(windowAndText(Qt::white, Qt::black), {60, 21});
    EXPECT_EQ(drawn(), 2);
    EXPECT_TRUE(style_.drawnInside);
    EXPECT_FALSE(trials_.drawingElement());
}

TEST_F(TrialTest, AFrameInTheTextColourShowsWithItsInsets)
{
    const Finding finding = read(windowAndText(Qt::white, Qt::black), {60, 21});
    EXPECT_TRUE(finding.shows);
    EXPECT_EQ(finding.insets, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(TrialTest, AFrameInTheWindowColourDoesNotShowAndGetsTheBoundaryColour)
{
    const Finding finding = read(windowAndText(Qt::black, Qt::black), {60, 21});
    EXPECT_FALSE(finding.shows);
    EXPECT_EQ(finding.insets, (std::array<int, 4>{-1, -1, -1, -1}));
    // The blend toward the text colour is the text colour itself here: the
    // window and its text are the same.
    EXPECT_EQ(QColor::fromRgb(finding.outlineColour), QColor(Qt::black));

    const Finding onYellowText = read(windowAndText(Qt::black, Qt::yellow), {60, 21});
    EXPECT_TRUE(onYellowText.shows);
}

TEST_F(TrialTest, EachPaletteAndSizeIsTriedOnceAndStandsForItselfOnly)
{
    const QPalette palette = windowAndText(Qt::white, Qt::black);
    EXPECT_TRUE(read(palette, {60, 21}).shows);
    EXPECT_EQ(drawn(), 1);
    EXPECT_TRUE(read(palette, {60, 21}).shows);
    EXPECT_EQ(drawn(), 1) << "the same trial drawn twice";
    // Drawn at its own size (too narrow for the frame), not taken from the
    // wider one; and the wider one again is not taken from the narrow one.
    EXPECT_FALSE(read(palette, {20, 21}).shows);
    EXPECT_EQ(drawn(), 2);
    EXPECT_TRUE(read(palette, {60, 21}).shows);
    // Sizes past the largest trial are drawn at that size: one trial.
    EXPECT_TRUE(read(palette, {300, 21}).shows);
    EXPECT_EQ(drawn(), 2);
    // Another scheme, another trial.
    EXPECT_TRUE(read(windowAndText(Qt::black, Qt::yellow), {60, 21}).shows);
    EXPECT_EQ(drawn(), 3);
}

TEST_F(TrialTest, AFrameThatOnlyGroupsNeedsOnlyToShow)
{
    QPalette faint = windowAndText(Qt::white, QColor(0xd0, 0xd0, 0xd0)); // 1.5 on white
    EXPECT_FALSE(read(faint, {60, 21}).shows);
    EXPECT_TRUE(read(faint, {60, 21}, desktop::kVisibleContrast).shows);
}

} // namespace
