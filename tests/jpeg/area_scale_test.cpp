// The decoder's last step: the area average from libjpeg's DCT-scaled
// picture to exactly the box.
#include "jpeg/area_scale.h"
#include "jpeg/jpeg_decoder.h"
#include "support/pictures/fixture_pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using jpeg::detail::areaShrunk;

namespace {

// A row of grey levels, one pixel each, `height` rows high.
QImage greyColumns(const std::vector<int>& levels, int height)
{
    QImage image(static_cast<int>(levels.size()), height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int v = levels[static_cast<size_t>(x)];
            image.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return image;
}

int largestChannelDistance(QRgb p, QRgb q)
{
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))});
}

} // namespace

TEST(AreaShrink, EveryTargetPixelIsTheMeanOfTheAreaItCovers)
{
    struct Case {
        const char* name;
        std::vector<int> levels;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"halved", {10, 30, 100, 200}, {20, 150}},
        // 1.5 source pixels each: the middle one is shared half and half.
        {"three into two", {0, 30, 60}, {10, 50}},
        {"all into one", {0, 60, 90, 250}, {100}},
        {"the same size", {7, 8, 9}, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int height = 3;
        // Across, then the same levels down (the image turned a quarter).
        const QImage across = greyColumns(c.levels, height);
        const QImage down = across.transformed(QTransform().rotate(90));
        const QImage shrunkAcross = areaShrunk(across,
                                               QSize(static_cast<int>(c.expected.size()), height));
        const QImage shrunkDown = areaShrunk(down,
                                             QSize(height, static_cast<int>(c.expected.size())));
        ASSERT_FALSE(shrunkAcross.isNull());
        ASSERT_FALSE(shrunkDown.isNull());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const int v = c.expected[i];
            const int at = static_cast<int>(i);
            EXPECT_LE(largestChannelDistance(shrunkAcross.pixel(at, 1), qRgb(v, v, v)), 0) << i;
            EXPECT_LE(largestChannelDistance(shrunkDown.pixel(1, at), qRgb(v, v, v)), 0) << i;
            EXPECT_EQ(qAlpha(shrunkAcross.pixel(at, 0)), 255);
        }
    }
}

TEST(AreaShrink, AFlatColourStaysThatColourAtAnySize)
{
    QImage flat(97, 61, QImage::Format_RGB32);
    const QRgb colour = qRgb(201, 17, 94);
    flat.fill(colour);
    for (const QSize target : {QSize(97, 61), QSize(96, 60), QSize(50, 31), QSize(13, 7),
                               QSize(1, 1), QSize(97, 1), QSize(1, 61), QSize(31, 29)}) {
        SCOPED_TRACE(std::to_string(target.width()) + "x" + std::to_string(target.height()));
        const QImage shrunk = areaShrunk(flat, target);
        ASSERT_EQ(shrunk.size(), target);
        ASSERT_EQ(shrunk.format(), QImage::Format_RGB32);
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x)
                ASSERT_EQ(shrunk.pixel(x, y), colour) << x << "," << y;
        }
    }
}

// The real pictures at their full size, shrunk to the boxes they are shown
// in (and twice those for a display scale of 2), against Qt's smooth scale,
// which averages the same areas.
TEST(AreaShrink, MatchesQtsSmoothScaleOnThePictures)
{
    struct Case {
        QByteArray data;
        QSize box;
    };
    const Case cases[] = {
        {widePicture(), QSize(233, 169)},
        {tallPicture(), QSize(185, 137)},
        {tallPicture(), QSize(370, 274)},
        {widePicture(), QSize(37, 250)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box.width()) + "x" + std::to_string(c.box.height()));
        const QImage full = jpeg::decodeJpeg(c.data);
        ASSERT_FALSE(full.isNull());
        const QImage ours = areaShrunk(full, c.box);
        const QImage qts = full.scaled(c.box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_EQ(ours.size(), c.box);
        double sum = 0;
        int worst = 0;
        for (int y = 0; y < c.box.height(); ++y) {
            for (int x = 0; x < c.box.width(); ++x) {
                const int d = largestChannelDistance(ours.pixel(x, y), qts.pixel(x, y));
                sum += d;
                worst = std::max(worst, d);
            }
        }
        // Qt rounds down where we round to nearest, and weighs in finer
        // steps: a level or two apart at most, under one on average (in the
        // channel furthest off).
        EXPECT_LT(sum / (c.box.width() * c.box.height()), 1.0);
        EXPECT_LE(worst, 3);
    }
}

TEST(AreaShrink, RefusesEnlargementsAndOtherFormats)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    EXPECT_TRUE(areaShrunk(image, QSize(41, 30)).isNull());
    EXPECT_TRUE(areaShrunk(image, QSize(40, 31)).isNull());
    EXPECT_TRUE(areaShrunk(image, QSize(0, 10)).isNull());
    EXPECT_TRUE(areaShrunk(QImage(), QSize(1, 1)).isNull());
    EXPECT_TRUE(areaShrunk(image.convertToFormat(QImage::Format_ARGB32), QSize(20, 15)).isNull());
}
