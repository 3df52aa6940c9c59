// The two pictures of the adverts screen as the program carries them: baseline
// JFIF JPEGs, three 8-bit colour components, of 400 x 270 and 400 x 419
// pixels, which the program's decoder reads whole.
#include "adverts/pictures.h"
#include "jpeg/jpeg_decoder.h"
#include "support/pictures/jpeg_markers.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(AdvertsPictures, AreBaselineJfifOfTheirSizes)
{
    const struct {
        const char* name;
        QByteArray data;
        QSize size;
    } pictures[] = {
        {"first", adverts::firstPicture(), QSize(400, 270)},
        {"second", adverts::secondPicture(), QSize(400, 419)},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QByteArray& data = picture.data;
        ASSERT_FALSE(data.isEmpty());
        EXPECT_TRUE(data.startsWith("\xFF\xD8\xFF\xE0"));
        EXPECT_EQ(data.mid(6, 5), QByteArray("JFIF", 5));
        const qsizetype sof = frameHeaderOffset(data);
        ASSERT_GE(sof, 0);
        EXPECT_EQ(static_cast<uchar>(data[sof + 1]), 0xC0) << "baseline frame";
        EXPECT_EQ(static_cast<uchar>(data[sof + 4]), 8) << "8-bit samples";
        EXPECT_EQ(static_cast<uchar>(data[sof + 9]), 3) << "three components";
        EXPECT_EQ(jpeg::jpegSize(data), picture.size);
        EXPECT_EQ(jpeg::decodeJpeg(data).size(), picture.size);
    }
}

} // namespace
