// The contrast check: colour arithmetic against figures worked out by hand
// from the accessibility guidelines' formula, and the offscreen trial of a
// drawing against drawings of the test's own.
#include "desktop/contrast_check.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using desktop::BaseStyleTrials;
using desktop::ElementKind;
using desktop::Finding;

QPalette windowAndText(QColor window, QColor text)
{
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    return p;
}

struct RatioCase {
    const char* name;
    QColor a;
    QColor b;
    double ratio; // to two decimals
};

const RatioCase kRatios[] = {
    {"BlackOnWhite", Qt::black, Qt::white, 21.00},
    {"WhiteOnBlack", Qt::white, Qt::black, 21.00},
    {"TheSameGrey", QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77), 1.00},
    {"Grey77OnWhite", QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
    {"Grey76OnWhite", QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
    {"YellowOnBlack", Qt::yellow, Qt::black, 19.56},
};

TEST(ContrastCheckTest, ContrastRatiosOfKnownPairs)
{
    for (const RatioCase& c : kRatios) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(desktop::contrastRatio(c.a, c.b), c.ratio, 0.005);
    }
}

struct BoundaryCase {
    const char* name;
    QColor window;
    QColor text;
    double wanted;
    QColor boundary;
};

// The lightest of 64 steps from the window colour toward the text colour
// that stands out by a twentieth more than asked (worked out on the blend
// before its channels are rounded: 25/64 of the way from black to yellow
// stands at 3.345, under 3.35; 26/64 at 3.55).
const BoundaryCase kBoundaries[] = {
    {"GreyOnWhiteAtThree", Qt::white, Qt::black, 3.0, QColor(0x93, 0x93, 0x93)},
    {"GreyOnWhiteAtTheBoundarysMark", Qt::white, Qt::black, 3.3, QColor(0x8b, 0x8b, 0x8b)},
    {"OliveOnBlackAtThree", Qt::black, Qt::yellow, 3.0, QColor(0x60, 0x60, 0x00)},
    {"OliveOnBlackAtTheBoundarysMark", Qt::black, Qt::yellow, 3.3, QColor(0x68, 0x68, 0x00)},
    {"TheTextWhereNoBlendReaches", Qt::white, QColor(0x99, 0x99, 0x99), 3.0,
     QColor(0x99, 0x99, 0x99)},
};

TEST(ContrastCheckTest, BoundaryColourIsTheLightestBlendThatStandsOut)
{
    for (const BoundaryCase& c : kBoundaries) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktop::boundaryColour(windowAndText(c.window, c.text), c.wanted).rgb(),
                  c.boundary.rgb());
    }
}

// Fusion's highlight on its light window and white boxes; the focus ring's
// colour over what it covers.
TEST(ContrastCheckTest, FocusColourIsTheHighlightOrTheLeastBlendTowardTheText)
{
    QPalette p = windowAndText(QColor(0xef, 0xef, 0xef), Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    const struct {
        const char* name;
        std::vector<QRgb> replaced;
        QColor expected;
    } cases[] = {
        // 3.21 on the window, 3.69 on white: the highlight itself.
        {"OnTheWindowAndWhite",
         {qRgb(0xef, 0xef, 0xef), qRgb(0xff, 0xff, 0xff)},
         QColor(0x30, 0x8c, 0xc6)},
        // Over a grey outline (1.09 from the highlight): 39/64 of the way
        // to black, the first step at 3.05 from all three.
        {"AlsoOverAGreyOutline",
         {qRgb(0xef, 0xef, 0xef), qRgb(0xff, 0xff, 0xff), qRgb(0x7f, 0x7f, 0x7f)},
         QColor(0x13, 0x37, 0x4d)},
        // Nothing stands out from white, mid grey and near-black at once:
        // the text colour.
        {"NoneStandsOutFromAll",
         {qRgb(0xff, 0xff, 0xff), qRgb(0x7f, 0x7f, 0x7f), qRgb(0x10, 0x10, 0x10)},
         QColor(Qt::black)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktop::focusColour(p, c.replaced).rgb(), c.expected.rgb());
    }
}

// A list's current row: its ground toward the focus colour, as far as its
// text stays at 4.5:1.
TEST(ContrastCheckTest, CurrentRowIsTheFocusColourAsFarAsTheTextStaysReadable)
{
    auto scheme = [](QColor base, QColor text, QColor highlight) {
        QPalette p = windowAndText(base, text);
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Highlight, highlight);
        return p;
    };
    const struct {
        const char* name;
        QPalette palette;
        QColor expected;
    } cases[] = {
        // Fusion's highlight, 3.69 on white; black text on it at 5.69.
        {"TheHighlightUnderBlackText", scheme(Qt::white, Qt::black, QColor(0x30, 0x8c, 0xc6)),
         QColor(0x30, 0x8c, 0xc6)},
        // A dark scheme's highlight, 3.1 on its ground, leaves its text at
        // 4.47; 63/64 of the way, 4.55.
        {"ShortOfTheHighlightUnderLightText",
         scheme(QColor(0x1c, 0x1c, 0x1c), QColor(0xe8, 0xe8, 0xe8), QColor(0x2f, 0x65, 0xca)),
         QColor(0x2f, 0x64, 0xc7)},
        // Grey text at 4.54 on white: no fill keeps it readable.
        {"TheGroundUnderTextAtTheMark",
         scheme(Qt::white, QColor(0x76, 0x76, 0x76), QColor(0x30, 0x8c, 0xc6)), QColor(Qt::white)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktop::currentRowColour(c.palette).rgb(), c.expected.rgb());
    }
}

TEST(ContrastCheckTest, VisibleLineIsTheDarkShadeWhereThatShows)
{
    QPalette light = windowAndText(QColor(0xef, 0xef, 0xef), Qt::black);
    light.setColor(QPalette::Dark, QColor(0xa0, 0xa0, 0xa0)); // 2.27 on the window
    EXPECT_EQ(desktop::visibleLineColour(light), QColor(0xa0, 0xa0, 0xa0));

    QPalette black = windowAndText(Qt::black, Qt::yellow);
    black.setColor(QPalette::Dark, Qt::black);
    EXPECT_EQ(desktop::visibleLineColour(black), QColor(Qt::yellow));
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

TEST(ContrastCheckTest, SideScanFindsEachSidesFirstMark)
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

TEST(ContrastCheckTest, StrongestContrastIsThePlainestPixels)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(3, 4, qRgb(0xee, 0xee, 0xee));
    image.setPixel(5, 6, qRgb(0x77, 0x77, 0x77));
    EXPECT_NEAR(desktop::strongestContrast(image, Qt::white), 4.48, 0.005);
}

// Trials of a drawing of the test's own: a one-pixel frame in the window-text
// colour round the rectangle, drawn only where the rectangle is at least 30
// pixels wide (as a style might leave out a frame it has no room for).
class TrialTest : public ::testing::Test {
protected:
    Finding read(const QPalette& palette, QSize size, double wanted = desktop::kBoundaryContrast)
    {
        QStyleOption option;
        option.palette = palette;
        option.rect = QRect(QPoint(0, 0), size);
        option.state = QStyle::State_Enabled;
        return trials_.readBaseDrawing(ElementKind::Primitive, QStyle::PE_FrameLineEdit, wanted,
                                       option, QFont(),
                                       [this](const QStyleOption& o, QPainter* painter) {
                                           ++drawn_;
                                           if (o.rect.width() < 30)
                                               return;
                                           painter->setPen(o.palette.color(QPalette::WindowText));
                                           painter->drawRect(o.rect.adjusted(0, 0, -1, -1));
                                       });
    }

    BaseStyleTrials trials_;
    int drawn_ = 0;
};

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
    EXPECT_EQ(drawn_, 1);
    EXPECT_TRUE(read(palette, {60, 21}).shows);
    EXPECT_EQ(drawn_, 1) << "the same trial drawn twice";
    // Drawn at its own size (too narrow for the frame), not taken from the
    // wider one; and the wider one again is not taken from the narrow one.
    EXPECT_FALSE(read(palette, {20, 21}).shows);
    EXPECT_EQ(drawn_, 2);
    EXPECT_TRUE(read(palette, {60, 21}).shows);
    // Sizes past the largest trial are drawn at that size: one trial.
    EXPECT_TRUE(read(palette, {300, 21}).shows);
    EXPECT_EQ(drawn_, 2);
    // Another scheme, another trial.
    EXPECT_TRUE(read(windowAndText(Qt::black, Qt::yellow), {60, 21}).shows);
    EXPECT_EQ(drawn_, 3);
}

TEST_F(TrialTest, AFrameThatOnlyGroupsNeedsOnlyToShow)
{
    QPalette faint = windowAndText(Qt::white, QColor(0xd0, 0xd0, 0xd0)); // 1.5 on white
    EXPECT_FALSE(read(faint, {60, 21}).shows);
    EXPECT_TRUE(read(faint, {60, 21}, desktop::kVisibleContrast).shows);
}

} // namespace
