// The colours: figures worked out by hand from the accessibility guidelines'
// formula.
#include "desktop/colours.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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

TEST(ColoursTest, ContrastRatiosOfKnownPairs)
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

TEST(ColoursTest, BoundaryColourIsTheLightestBlendThatStandsOut)
{
    for (const BoundaryCase& c : kBoundaries) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktop::boundaryColour(windowAndText(c.window, c.text), c.wanted).rgb(),
                  c.boundary.rgb());
    }
}

// Fusion's highlight on its light window and white boxes; the focus ring's
// colour over what it covers.
TEST(ColoursTest, FocusColourIsTheHighlightOrTheLeastBlendTowardTheText)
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
TEST(ColoursTest, CurrentRowIsTheFocusColourAsFarAsTheTextStaysReadable)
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

TEST(ColoursTest, VisibleLineIsTheDarkShadeWhereThatShows)
{
    QPalette light = windowAndText(QColor(0xef, 0xef, 0xef), Qt::black);
    light.setColor(QPalette::Dark, QColor(0xa0, 0xa0, 0xa0)); // 2.27 on the window
    EXPECT_EQ(desktop::visibleLineColour(light), QColor(0xa0, 0xa0, 0xa0));

    QPalette black = windowAndText(Qt::black, Qt::yellow);
    black.setColor(QPalette::Dark, Qt::black);
    EXPECT_EQ(desktop::visibleLineColour(black), QColor(Qt::yellow));
}

} // namespace
