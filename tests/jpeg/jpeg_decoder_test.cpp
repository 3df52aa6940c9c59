// The JPEG decoder: two pictures of the window's picture sizes at the sizes
// the adverts screen draws them, colour and scaling quality, and clean refusal of everything
// that is not a whole sequential three-component 8-bit JPEG.
#include "jpeg/jpeg_decoder.h"
#include "jpeg/jpeg_decoder_options.h"
#include "support/pictures/fixture_pictures.h"
#include "support/pictures/jpeg_markers.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Stores the low 16 bits of value with the high byte first, the byte order JPEG uses for lengths
// and sizes: 400 is 0x0190 and becomes 0x01, 0x90. Anything above 65535 would lose its upper bits,
// so test sizes have to stay below 65536. Both at and at + 1 must lie inside the array.
void putBigEndian16(QByteArray& bytes, qsizetype at, int value)
{
    bytes[at] = static_cast<char>((value >> 8) & 0xFF);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

// The same JPEG with its frame header claiming another size.
QByteArray withDimensions(QByteArray jpeg, int width, int height)
{
    const qsizetype sof = frameHeaderOffset(jpeg);
    // A negative offset means no frame header was found. The empty result lets a test tell a
    // failed preparation from a damaged picture, provided it checks for emptiness before it
    // expects a refusal.
    if (sof < 0)
        return {};
    // Counted from the marker's 0xFF byte, the frame header holds the marker code at +1, a
    // two-byte length at +2, the sample precision at +4, the height at +5 and the width at +7. The
    // height comes before the width, the reverse of this function's parameters.
    putBigEndian16(jpeg, sof + 5, height);
    putBigEndian16(jpeg, sof + 7, width);
    return jpeg;
}

// The same JPEG with another frame marker (0xC1 extended sequential,
// 0xC9 arithmetic-coded, ...).
QByteArray withFrameMarker(QByteArray jpeg, uchar marker)
{
    const qsizetype sof = frameHeaderOffset(jpeg);
    if (sof < 0)
        return {};
    // Only the marker code after the 0xFF changes. Tables and coded data stay those of the
    // original picture, so 0xC1 leaves a stream that can still be decoded, while 0xC9 or 0xC3
    // merely claims a coding that the data does not have.
    jpeg[sof + 1] = static_cast<char>(marker);
    return jpeg;
}

QByteArray withSamplePrecision(QByteArray jpeg, int bits)
{
    const qsizetype sof = frameHeaderOffset(jpeg);
    if (sof < 0)
        return {};
    // The precision is a single byte right after the two-byte segment length. The coded samples
    // remain 8-bit, so a refusal must come from the header's claim.
    jpeg[sof + 4] = static_cast<char>(bits);
    return jpeg;
}

// The same JPEG with a few stray bytes between the quantisation tables and
// the frame header, which libjpeg only warns about.
QByteArray withStrayBytesBeforeFrame(QByteArray jpeg)
{
    const qsizetype sof = frameHeaderOffset(jpeg);
    if (sof < 0)
        return {};
    // Inserting at the offset pushes the whole frame header back by three bytes and leaves it
    // intact. None of the three bytes is 0xFF, so they cannot be mistaken for the start of a
    // marker.
    jpeg.insert(sof, "\x12\x34\x56", 3);
    return jpeg;
}

QByteArray randomBytes(qsizetype count, unsigned seed)
{
    // A fixed seed makes the bytes the same from run to run, so a failing case can be repeated.
    // The distribution draws int because the standard does not allow character types there; both
    // ends, 0 and 255, can occur.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes;
    for (qsizetype i = 0; i < count; ++i)
        bytes.append(static_cast<char>(byte(generator)));
    return bytes;
}

struct ChannelDifference {
    double red = 0;
    double green = 0;
    double blue = 0;
    double worst() const { return std::max({red, green, blue}); }
};

// Mean absolute difference per colour channel of two images of one size.
ChannelDifference meanAbsoluteDifference(const QImage& a, const QImage& b)
{
    // The loops run over the size of a and read b at the same coordinates, so callers must assert
    // equal sizes first. The images must not be empty either, since the sums are divided by the
    // number of pixels.
    ChannelDifference sum;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum.red += std::abs(qRed(p) - qRed(q));
            sum.green += std::abs(qGreen(p) - qGreen(q));
            sum.blue += std::abs(qBlue(p) - qBlue(q));
        }
    }
    const double count = double(a.width()) * a.height();
    return {sum.red / count, sum.green / count, sum.blue / count};
}

// Takes the largest of the three channel differences and ignores alpha: (255, 0, 0) against (250,
// 4, 3) gives 5. A tolerance therefore applies to each channel separately, not to their sum.
int largestChannelDistance(QRgb p, QRgb q)
{
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))});
}

// Every pixel of a Format_RGB32 image must have its top byte 0xFF.
bool allOpaque(const QImage& image)
{
    // Reads the stored 32-bit words because QImage::pixel fills in the alpha of an RGB32 image
    // itself and would hide a top byte left unset. An image without pixels passes, so the tests
    // check the size or isNull as well.
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] >> 24) != 0xFF)
                return false;
        }
    }
    return true;
}

// Used in trace messages and in names of recorded properties. An invalid QSize() comes out as
// "-1x-1", which marks the full-size case in a trace.
std::string describe(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// --- pictures of the window's sizes ----------------------------------------

// Picture 1 is 400 x 270, picture 2 400 x 419.
QByteArray sizedPicture(int number) { return number == 1 ? widePicture() : tallPicture(); }

// The number goes to sizedPicture, which returns the tall picture for any value but 1, so a new
// picture needs a change there as well as a new row here.
struct PictureCase {
    int number;
    QSize fullSize;
};

const PictureCase pictures[] = {
    {1, QSize(400, 270)},
    {2, QSize(400, 419)},
};

// Baseline JFIF pictures, three components, 4:2:0 (see make-fixtures.sh).
TEST(JpegAssets, BaselinePicturesDecodeWholeAtTheirSizes)
{
    for (const PictureCase& picture : pictures) {
        SCOPED_TRACE(picture.number);
        const QByteArray data = sizedPicture(picture.number);
        ASSERT_FALSE(data.isEmpty());
        // jpegSize returns an optional, and an empty one never equals a size. A refused header
        // thus fails this line without the optional being dereferenced.
        EXPECT_EQ(jpeg::jpegSize(data), picture.fullSize);

        const QImage image = jpeg::decodeJpeg(data);
        EXPECT_EQ(image.size(), picture.fullSize);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_TRUE(allOpaque(image));
    }
}

struct BoxCase {
    int picture;
    QSize box;
    // What libjpeg decodes to before the last step to the box: the smallest
    // of 1/8, 2/8, 4/8 and 8/8 of the picture that covers the box on both
    // sides.
    QSize dctSize;
};

// Scaled sides are rounded up: 4/8 of 419 is 209.5 and becomes 210. Only picture 2 in the 185 x
// 137 box is decoded at a reduced scale; the other rows expect 8/8 because 4/8 leaves at least one
// side short of the box.
const BoxCase boxes[] = {
    // 4/8 of 400 x 270 is 200 wide, too narrow (5/8 would do, but is not
    // taken).
    {1, QSize(233, 169), QSize(400, 270)},
    // 4/8 of 400 x 419 is 200 x 210; 2/8 is 100 wide.
    {2, QSize(185, 137), QSize(200, 210)},
    // Display scale 2: larger than the picture, so decoded at 8/8 and
    // enlarged smoothly.
    {1, QSize(466, 338), QSize(400, 270)},
    // Display scale 2: 8/8, the picture itself, shrunk.
    {2, QSize(370, 274), QSize(400, 419)},
    // Each picture in the other's box: 4/8 of picture 1 is 135 high, two short.
    {1, QSize(185, 137), QSize(400, 270)},
    {2, QSize(233, 169), QSize(400, 419)},
    // Wider but lower than the picture: 8/8, then Qt's smooth scale.
    {1, QSize(600, 100), QSize(400, 270)},
};

TEST(JpegAssets, DecodeToExactlyTheBoxAndCloseToAFullDecodeSmoothlyScaled)
{
    for (const BoxCase& box : boxes) {
        SCOPED_TRACE("picture " + std::to_string(box.picture) + " into " + describe(box.box));
        const QByteArray data = sizedPicture(box.picture);

        // The intermediate size is checked on its own because the finished image has the box's
        // size whichever scale was chosen, so a wrong choice would not show there.
        EXPECT_EQ(jpeg::jpegDecodeSize(data, box.box), box.dctSize);

        const QImage image = jpeg::decodeJpeg(data, box.box);
        // Fatal on purpose: the comparison below reads both images at the same coordinates and
        // needs them equal in size.
        ASSERT_EQ(image.size(), box.box);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_TRUE(allOpaque(image));

        // The reference goes the long way, a full decode followed by Qt's smooth scaling. The
        // aspect ratio is ignored because the decoder also fills the box exactly, for example 400
        // x 419 into 185 x 137.
        const QImage reference = jpeg::decodeJpeg(data).scaled(box.box, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
        // The three means are recorded before the limit is tested, so a passing run leaves its
        // figures in the test report too.
        const ChannelDifference difference = meanAbsoluteDifference(image, reference);
        ::testing::Test::RecordProperty(
            "mad_picture" + std::to_string(box.picture) + "_" + describe(box.box),
            std::to_string(difference.red) + " " + std::to_string(difference.green) + " "
                + std::to_string(difference.blue));
        EXPECT_LT(difference.worst(), 1.5) << "red " << difference.red << " green "
                                           << difference.green << " blue " << difference.blue;
    }
}

TEST(JpegAssets, TruncatedPictureFailsInsteadOfComingBackGreyAtTheBottom)
{
    const QByteArray data = widePicture();
    // With empty data the loop below would not run even once, and the truncations would go
    // untested.
    ASSERT_FALSE(data.isEmpty());
    ::testing::internal::CaptureStderr();
    // Cuts the file at every 97th length, starting with no bytes at all. The small picture in
    // EveryTruncationOfASmallPictureFails is cut at every length instead.
    for (qsizetype length = 0; length < data.size(); length += 97) {
        SCOPED_TRACE(length);
        // When its input ends early, libjpeg by default warns, supplies an end marker of its own
        // and fills the rest of the picture. The decoder has to turn that warning into a failure,
        // with and without a target size.
        EXPECT_TRUE(jpeg::decodeJpeg(data.left(length)).isNull());
        EXPECT_TRUE(jpeg::decodeJpeg(data.left(length), QSize(233, 169)).isNull());
    }
    // Only the end marker missing, or half of it.
    EXPECT_TRUE(jpeg::decodeJpeg(data.left(data.size() - 2)).isNull());
    EXPECT_TRUE(jpeg::decodeJpeg(data.left(data.size() - 1)).isNull());
    // libjpeg's standard error handler prints to stderr. Empty output shows that the decoder keeps
    // these messages to itself even when it refuses a picture.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// --- decoding ------------------------------------------------------------------

TEST(JpegDecode, MatchesImageMagicksDecodeOfTheSameFile)
{
    const QImage decoded = jpeg::decodeJpeg(fixture("tiny.jpg"));
    QImage reference;
    // PNG is lossless, so the file keeps the reference pixels exactly. The format is named so that
    // Qt does not have to detect it.
    ASSERT_TRUE(reference.loadFromData(fixture("tiny-decoded.png"), "PNG"));
    ASSERT_EQ(decoded.size(), QSize(21, 13));
    ASSERT_EQ(reference.size(), QSize(21, 13));
    int worst = 0;
    for (int y = 0; y < decoded.height(); ++y) {
        for (int x = 0; x < decoded.width(); ++x)
            worst = std::max(worst,
                             largestChannelDistance(decoded.pixel(x, y), reference.pixel(x, y)));
    }
    // This is a maximum over all pixels and channels, not a mean, so a single pixel that is two
    // levels off fails the test.
    EXPECT_LE(worst, 1);
}

// Four different colours in the quadrants reveal mix-ups that a mean might miss: exchanged red and
// blue channels turn the red quadrant blue, and exchanged axes swap green and blue.
TEST(JpegDecode, ColoursLandInTheirQuadrantsAtEveryScale)
{
    const QByteArray data = fixture("quadrants.jpg");
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb yellow = qRgb(255, 255, 0);

    struct Case {
        QSize target; // invalid: full size
        int tolerance;
    };
    const Case cases[] = {
        {QSize(), 8},         {QSize(8, 8), 12}, // 2/8 straight from libjpeg
        {QSize(12, 20), 16},                     // stretched
        {QSize(64, 64), 12},                     // beyond 8/8: enlarged afterwards
        {QSize(100, 90), 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.target));
        // An invalid target selects the overload without a size. Passing it on as a target would
        // be refused, as TargetMustBeAPositiveSizeWithinTheLimits requires.
        const QImage image = c.target.isValid() ? jpeg::decodeJpeg(data, c.target)
                                                : jpeg::decodeJpeg(data);
        ASSERT_FALSE(image.isNull());
        const int w = image.width();
        const int h = image.height();
        // The samples lie at a quarter and three quarters of each side, in the middle of the
        // quadrants and away from the borders where neighbouring colours blend. For 12 x 20 these
        // are columns 3 and 9 and rows 5 and 15.
        EXPECT_LE(largestChannelDistance(image.pixel(w / 4, h / 4), red), c.tolerance);
        EXPECT_LE(largestChannelDistance(image.pixel(3 * w / 4, h / 4), green), c.tolerance);
        EXPECT_LE(largestChannelDistance(image.pixel(w / 4, 3 * h / 4), blue), c.tolerance);
        EXPECT_LE(largestChannelDistance(image.pixel(3 * w / 4, 3 * h / 4), yellow), c.tolerance);
        EXPECT_TRUE(allOpaque(image));
    }
}

TEST(JpegDecode, ExtendedSequentialFrameDecodesLikeBaseline)
{
    const QByteArray baseline = fixture("tiny.jpg");
    const QByteArray extended = withFrameMarker(baseline, 0xC1);
    ASSERT_FALSE(extended.isEmpty());
    const QImage image = jpeg::decodeJpeg(extended);
    // Two null images compare equal, so without this check the comparison below would pass if both
    // decodes failed.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image, jpeg::decodeJpeg(baseline));
}

// The options the picture benchmark tries: which DCT-domain scale each
// allows, for picture 1 (400 x 270) and its box (233 x 169).
TEST(JpegDecodeOptions, EachScaleRuleChoosesItsScale)
{
    using Scales = jpeg::detail::JpegOptions::Scales;
    const QByteArray data = widePicture();
    const QSize box(233, 169);
    // 5/8 of 400 x 270 is 250 x 168.75, rounded up to 250 x 169, which just reaches the box's
    // height. 1/8 gives 50 x 33.75, rounded up to 50 x 34, and is taken although it does not cover
    // the box.
    const struct {
        Scales scales;
        QSize expected;
    } cases[] = {
        {Scales::AnyEighth, QSize(250, 169)},   // 5/8
        {Scales::PowersOfTwo, QSize(400, 270)}, // 4/8 is too small, so 8/8, as decodeJpeg
        {Scales::OneEighth, QSize(50, 34)},
    };
    for (const auto& c : cases) {
        // decodeJpegAtDctScale returns the picture before the last step to the box, so its size
        // shows which scale was used. Only the scale rule is given; the other options keep their
        // defaults.
        const QImage image = jpeg::detail::decodeJpegAtDctScale(data, box, {c.scales});
        EXPECT_EQ(image.size(), c.expected) << static_cast<int>(c.scales);
    }
    EXPECT_EQ(jpeg::jpegDecodeSize(data, box), QSize(400, 270));
}

TEST(JpegDecodeOptions, FasterChoicesStayCloseToTheDefault)
{
    const QByteArray data = tallPicture();
    const QSize box(185, 137);
    const QImage standard = jpeg::detail::decodeJpegAtDctScale(data, box, {});
    ASSERT_FALSE(standard.isNull());
    using jpeg::detail::JpegOptions;
    // Both sets keep the power-of-two rule and turn the two flags on together or off together. The
    // images are compared before any scaling to the box, and the limit is 3.0, twice the one used
    // for finished pictures.
    for (const JpegOptions options :
         {JpegOptions{JpegOptions::Scales::PowersOfTwo, true, true},
          JpegOptions{JpegOptions::Scales::PowersOfTwo, false, false}}) {
        const QImage faster = jpeg::detail::decodeJpegAtDctScale(data, box, options);
        ASSERT_EQ(faster.size(), standard.size());
        EXPECT_LT(meanAbsoluteDifference(faster, standard).worst(), 3.0);
    }
    EXPECT_TRUE(jpeg::detail::decodeJpegAtDctScale(QByteArray("not a picture"), box, {}).isNull());
}

TEST(JpegDecode, TargetMustBeAPositiveSizeWithinTheLimits)
{
    const QByteArray data = fixture("tiny.jpg");
    struct Case {
        QSize target;
        bool accepted;
    };
    // The rows separate the side limit from the area limit: the largest side passes with a height
    // of 2 but not squared. The accepted rows also show that the target may have any shape and may
    // be smaller than the picture, down to 1 x 1.
    const Case cases[] = {
        {QSize(), false},
        {QSize(0, 10), false},
        {QSize(10, 0), false},
        {QSize(-5, 10), false},
        {QSize(jpeg::maxJpegTargetSide + 1, 1), false},
        {QSize(1, jpeg::maxJpegTargetSide + 1), false},
        {QSize(jpeg::maxJpegTargetSide, jpeg::maxJpegTargetSide), false}, // area
        {QSize(1, 1), true},
        {QSize(jpeg::maxJpegTargetSide, 2), true},
        {QSize(21, 13), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.target));
        const QImage image = jpeg::decodeJpeg(data, c.target);
        if (c.accepted) {
            EXPECT_EQ(image.size(), c.target);
            // jpegDecodeSize must accept and refuse the same targets as decodeJpeg, so a caller
            // may ask it first and rely on the answer.
            EXPECT_TRUE(jpeg::jpegDecodeSize(data, c.target).has_value());
        } else {
            EXPECT_TRUE(image.isNull());
            EXPECT_FALSE(jpeg::jpegDecodeSize(data, c.target).has_value());
        }
    }
}

// --- refusals ------------------------------------------------------------------

struct DamagedCase {
    const char* name;
    QByteArray data;
    // When true, the test also expects jpegSize and jpegDecodeSize to refuse the data. Only the
    // picture cut before its end marker sets it to false, because its header is whole and the
    // fault lies behind it.
    bool headerRefused = true; // refused before any pixel is decoded
};

std::vector<DamagedCase> damagedInputs()
{
    const QByteArray tiny = fixture("tiny.jpg");
    // The cases made from tiny.jpg change one thing each, so the refusal can be traced to that
    // change. A height of 0 is a form the JPEG standard knows, with the line count following later
    // in the file, and the decoder refuses it as well.
    return {
        {"empty", QByteArray()},
        {"random bytes", randomBytes(64, 7)},
        {"random bytes after a start marker", QByteArray("\xFF\xD8", 2) + randomBytes(200, 11)},
        {"start marker only", QByteArray("\xFF\xD8", 2)},
        {"start and end markers only", QByteArray("\xFF\xD8\xFF\xD9", 4)},
        {"text", QByteArray("this is not a picture")},
        {"PNG", fixture("picture.png")},
        {"progressive", fixture("progressive.jpg")},
        {"grayscale", fixture("gray.jpg")},
        {"CMYK", fixture("cmyk.jpg")},
        {"arithmetic coding", withFrameMarker(tiny, 0xC9)},
        {"12-bit samples", withSamplePrecision(tiny, 12)},
        {"lossless frame", withFrameMarker(tiny, 0xC3)},
        {"zero height", withDimensions(tiny, 21, 0)},
        {"60000 x 60000", withDimensions(tiny, 60000, 60000)},
        {"wider than the limit", withDimensions(tiny, jpeg::maxJpegSide + 1, 13)},
        {"stray bytes between markers", withStrayBytesBeforeFrame(tiny)},
        {"tiny cut before its end marker", tiny.left(tiny.size() - 2), false},
    };
}

TEST(JpegRefusal, DamagedOrUnsupportedInputGivesNullImageAndSaysNothing)
{
    const std::vector<DamagedCase> cases = damagedInputs();
    for (const DamagedCase& c : cases) {
        // Only the case named "empty" may hold no data. Elsewhere an empty array means that a
        // fixture was not loaded or had no frame header, and the decoder's refusal of it would
        // look like a pass.
        if (std::string(c.name) != "empty") {
            ASSERT_FALSE(c.data.isEmpty()) << c.name << ": fixture missing";
        }
    }
    ::testing::internal::CaptureStderr();
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(jpeg::decodeJpeg(c.data).isNull());
        EXPECT_TRUE(jpeg::decodeJpeg(c.data, QSize(233, 169)).isNull());
        EXPECT_TRUE(jpeg::decodeJpeg(c.data, QSize(8, 8)).isNull());
        if (c.headerRefused) {
            EXPECT_FALSE(jpeg::jpegSize(c.data).has_value());
            EXPECT_FALSE(jpeg::jpegDecodeSize(c.data, QSize(8, 8)).has_value());
        }
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(JpegRefusal, SizeLimitsAreCheckedFromTheHeaderAlone)
{
    const QByteArray tiny = fixture("tiny.jpg");
    struct Case {
        int width;
        int height;
        bool accepted;
    };
    // Both limits include their end value: the largest side times 2048 fits the area exactly, and
    // one more row exceeds it. 65500 is the largest side libjpeg itself takes, so refusing it is
    // the decoder's own rule.
    const Case cases[] = {
        {21, 13, true},
        {jpeg::maxJpegSide, 2048, true}, // exactly 8 megapixels
        {2048, jpeg::maxJpegSide, true},
        {jpeg::maxJpegSide + 1, 1, false},
        {1, jpeg::maxJpegSide + 1, false},
        {jpeg::maxJpegSide, 2049, false}, // over 8 megapixels
        {60000, 60000, false},
        {65500, 65500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(QSize(c.width, c.height)));
        // Only the size fields change; the coded data is still that of a 21 x 13 picture. An
        // accepted size can therefore only come from reading the header, without decoding pixels.
        const QByteArray data = withDimensions(tiny, c.width, c.height);
        const std::optional<QSize> size = jpeg::jpegSize(data);
        if (c.accepted) {
            EXPECT_EQ(size, QSize(c.width, c.height));
        } else {
            EXPECT_FALSE(size.has_value());
        }
    }
    // A picture accepted by its header still fails when its data does not
    // fill the size the header claims.
    EXPECT_TRUE(jpeg::decodeJpeg(withDimensions(tiny, 64, 48)).isNull());
}

TEST(JpegRefusal, EveryTruncationOfASmallPictureFails)
{
    const QByteArray tiny = fixture("tiny.jpg");
    // Shows that the whole file decodes, so the refusals below are due to the cuts. The 5 x 4
    // target is reached from 2/8, which is 6 x 4, while 40 x 30 in the loop is larger than the
    // picture and needs enlarging.
    ASSERT_EQ(jpeg::decodeJpeg(tiny).size(), QSize(21, 13));
    ASSERT_EQ(jpeg::decodeJpeg(tiny, QSize(5, 4)).size(), QSize(5, 4));
    ::testing::internal::CaptureStderr();
    for (qsizetype length = 0; length < tiny.size(); ++length) {
        SCOPED_TRACE(length);
        const QByteArray cut = tiny.left(length);
        EXPECT_TRUE(jpeg::decodeJpeg(cut).isNull());
        EXPECT_TRUE(jpeg::decodeJpeg(cut, QSize(5, 4)).isNull());
        EXPECT_TRUE(jpeg::decodeJpeg(cut, QSize(40, 30)).isNull());
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A damaged byte anywhere may be harmless or fatal, but the decoder must
// never crash, read out of bounds, print, or return an image of the wrong
// size.
TEST(JpegRefusal, FlippedBytesAnywhereNeverCrash)
{
    struct Source {
        const char* name;
        QByteArray data;
        // Distance between damaged offsets. Each offset costs six decodes, three flips at two
        // sizes, so the large picture is sampled at every 41st byte while the small ones are
        // covered byte by byte.
        qsizetype step;
    };
    const Source sources[] = {
        {"tiny.jpg", fixture("tiny.jpg"), 1},
        {"quadrants.jpg", fixture("quadrants.jpg"), 1},
        {"picture 2", tallPicture(), 41},
    };
    // Masks for an exclusive or: all bits, the lowest bit and the highest bit. As none is zero,
    // every flip really changes the byte; 0x3F with the first mask becomes 0xC0.
    const char flips[] = {'\xFF', '\x01', '\x80'};
    int decoded = 0;
    int refused = 0;
    ::testing::internal::CaptureStderr();
    for (const Source& source : sources) {
        ASSERT_FALSE(source.data.isEmpty()) << source.name;
        for (qsizetype at = 0; at < source.data.size(); at += source.step) {
            for (const char flip : flips) {
                SCOPED_TRACE(std::string(source.name) + " offset " + std::to_string(at));
                // Each round starts from a fresh copy, so exactly one byte is wrong at a time and
                // the traced offset identifies the damage.
                QByteArray damaged = source.data;
                damaged[at] = static_cast<char>(damaged[at] ^ flip);
                const QImage full = jpeg::decodeJpeg(damaged);
                const QImage scaled = jpeg::decodeJpeg(damaged, QSize(23, 17));
                if (full.isNull()) {
                    ++refused;
                } else {
                    ++decoded;
                    // The flip may have hit the size fields, so the image is compared with what
                    // the damaged header claims and not with the original size.
                    EXPECT_EQ(std::optional<QSize>(full.size()), jpeg::jpegSize(damaged));
                }
                // A null result is allowed here, but an image must have exactly the requested
                // size, even when the damage changed the size in the header.
                if (!scaled.isNull()) {
                    EXPECT_EQ(scaled.size(), QSize(23, 17));
                }
            }
        }
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // Both outcomes occur: the test really reaches the entropy decoder.
    EXPECT_GT(decoded, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
