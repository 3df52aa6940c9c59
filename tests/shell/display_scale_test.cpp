// The window at any display scale: run by CTest at scale factors 1, 1.5 and 2.
#include "support/window/window_fixture.h"

#include "controls/picture_box.h"

#include <cmath>

namespace {

// Checks that pictures are decoded for the real pixels of their boxes while the layout stays the
// same in logical pixels. devicePixels scales a widget's size and rounds up: at 1.5 a box of 233
// by 169 gives 349.5 by 253.5, so 350 by 254.
QSize devicePixels(QWidget* w)
{
    const qreal dpr = w->devicePixelRatioF();
    return QSize(static_cast<int>(std::ceil(w->width() * dpr)),
                 static_cast<int>(std::ceil(w->height() * dpr)));
}

using DisplayScaleTest = WindowTest;

TEST_F(DisplayScaleTest, PicturesAreDecodedForTheDevicePixelsOfTheirBox)
{
    ASSERT_TRUE(picturesDecoded());
    for (auto* box : {ui.adverts.picture1, ui.adverts.picture2}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_FALSE(box->decoded().isNull());
        EXPECT_EQ(box->decoded().size(), devicePixels(box));
        // The picture must carry the box's ratio too, or it would be drawn larger than the box.
        EXPECT_EQ(box->decoded().devicePixelRatio(), box->devicePixelRatioF());
    }
}

TEST_F(DisplayScaleTest, LayoutIsTheSameInLogicalPixelsAtAnyScale)
{
    EXPECT_EQ(ui.screens.adverts->geometry(), QRect(8, 8, 841, 521));
    EXPECT_EQ(ui.adverts.picture1->geometry(), QRect(600, 24, 233, 169));
    EXPECT_EQ(ui.adverts.picture2->geometry(), QRect(600, 200, 185, 137));
    EXPECT_EQ(ui.catalog.articles->geometry(), QRect(232, 32, 305, 457));
}

} // namespace
