// The picture box: decoding at the box's size, the stretch, and what it paints
// when the picture cannot be decoded.
#include "toolkit/picture_box.h"

#include "assets/assets.h"
#include "toolkit/jpeg/jpeg_decoder.h"

#include <QPalette>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using toolkit::PictureBox;

namespace {

const QColor kBackground(255, 0, 255); // what shows where the box paints nothing

// Matches the signature of PictureBox::Decoder, so the tests can hand the real JPEG decoder to a
// box.
QImage realDecode(const QByteArray& data, QSize size)
{
    return toolkit::decodeJpeg(QByteArrayView(data), size);
}

// A box on a host of a loud colour, so that anything the box leaves unpainted
// is easy to tell from a picture.
class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QPalette pal = host.palette();
        // The palette alone does not paint a child-level background reliably, so the fill is also
        // switched on below and every pixel the box skips shows up as magenta.
        pal.setColor(QPalette::Window, kBackground);
        host.setPalette(pal);
        host.setAutoFillBackground(true);
        host.resize(300, 200);
        // The first size the tests expect in `requested` is this 120 by 80. The largest later
        // size, 200 by 150, still fits the host, since 10 + 200 is under 300 and 20 + 150 is under
        // 200.
        box->setGeometry(10, 20, 120, 80);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // The tests compare decoded sizes and pixel counts with logical sizes. At a ratio of 2 the
        // grab of this box would be 240 by 160 and those numbers would no longer match.
        ASSERT_DOUBLE_EQ(box->devicePixelRatioF(), 1.0);
    }

    // A decoder that paints the requested size in one colour and counts calls.
    PictureBox::Decoder solidDecoder(QColor colour)
    {
        return [this, colour](const QByteArray&, QSize size) {
            requested.push_back(size);
            QImage image(size, QImage::Format_RGB32);
            image.fill(colour);
            return image;
        };
    }

    PictureBox::Decoder failingDecoder()
    {
        // A null image is how a decoder reports failure. The size is still recorded first, so a
        // second attempt would be counted.
        return [this](const QByteArray&, QSize size) {
            requested.push_back(size);
            return QImage();
        };
    }

    // The box's area as the host shows it.
    QImage shownBox() { return host.grab().toImage().copy(box->geometry()); }

    // How many pixels of `image` are not `colour`.
    static int pixelsOtherThan(const QImage& image, QColor colour)
    {
        int other = 0;
        // One known format makes the pixel values comparable whatever the grab returned. The mask
        // then drops the top byte, so green compares as 0x00FF00 and only colour counts, not
        // alpha.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x)
                other += (rgb.pixel(x, y) & 0xFFFFFFu) != (colour.rgb() & 0xFFFFFFu);
        }
        return other;
    }

    QWidget host;
    // The host is the parent and deletes the box. It has to be declared first, because this
    // initializer takes its address.
    PictureBox* box = new PictureBox(&host);
    std::vector<QSize> requested;
};

TEST_F(PictureBoxTest, DecodesOnceAtItsSizeAndFillsTheWholeBox)
{
    box->setPicture(QByteArrayLiteral("picture"), solidDecoder(Qt::green));
    EXPECT_TRUE(box->decoded().isNull()); // nothing is decoded before it is painted
    const QImage shown = shownBox();
    EXPECT_EQ(requested, std::vector<QSize>{QSize(120, 80)});
    EXPECT_EQ(box->decoded().size(), QSize(120, 80));
    EXPECT_EQ(pixelsOtherThan(shown, Qt::green), 0);

    shownBox();
    box->repaint();
    EXPECT_EQ(requested.size(), 1u); // painting again reuses the decoded picture
}

TEST_F(PictureBoxTest, ANewSizeIsDecodedAgainAtThatSize)
{
    box->setPicture(QByteArrayLiteral("picture"), solidDecoder(Qt::green));
    shownBox();
    // The old 120 by 80 picture must not simply be scaled: the decoder has to be asked again,
    // which the second entry in `requested` shows.
    box->resize(61, 37);
    const QImage shown = shownBox();
    EXPECT_EQ(requested, (std::vector<QSize>{QSize(120, 80), QSize(61, 37)}));
    EXPECT_EQ(box->decoded().size(), QSize(61, 37));
    EXPECT_EQ(pixelsOtherThan(shown, Qt::green), 0);
}

// The box is painted three times here but the decoder runs once, so a failure has to be remembered
// just like a success.
TEST_F(PictureBoxTest, AFailedDecodePaintsNothingAndIsNotRetried)
{
    box->setPicture(QByteArrayLiteral("picture"), failingDecoder());
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0);
    EXPECT_TRUE(box->decoded().isNull());
    shownBox();
    box->repaint();
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(PictureBoxTest, ANewPictureReplacesTheOldOneOnScreen)
{
    box->setPicture(QByteArrayLiteral("first"), solidDecoder(Qt::green));
    shownBox();
    box->setPicture(QByteArrayLiteral("second"), failingDecoder());
    // Checked before any painting, so it is setPicture() itself that drops the old image. The
    // failing decoder then leaves nothing that could cover a leftover green picture.
    EXPECT_TRUE(box->decoded().isNull());
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0); // the old picture is gone

    // The remembered failure belongs to the previous picture and must not stop this one from being
    // decoded.
    box->setPicture(QByteArrayLiteral("third"), solidDecoder(Qt::blue));
    EXPECT_EQ(pixelsOtherThan(shownBox(), Qt::blue), 0);
}

TEST_F(PictureBoxTest, NoPictureOrAnEmptyBoxDecodesNothing)
{
    // The decoder would succeed if called, so an unpainted box shows that empty data never reaches
    // it.
    box->setPicture(QByteArray(), solidDecoder(Qt::green));
    EXPECT_FALSE(box->hasPicture());
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0);

    box->setPicture(QByteArrayLiteral("picture"), solidDecoder(Qt::green));
    box->resize(0, 0);
    // The host is grabbed directly because QImage::copy() takes a null rectangle, such as the
    // geometry of a 0 by 0 box, to mean the whole image.
    host.grab();
    EXPECT_TRUE(requested.empty());
}

TEST_F(PictureBoxTest, TheRealPictureFillsTheBoxStretched)
{
    const QByteArray data = assets::advertPicture(2); // 400 x 419, squeezed in height
    ASSERT_FALSE(data.isEmpty());
    box->setPicture(data, realDecode);
    const QImage shown = shownBox();
    ASSERT_EQ(box->decoded().size(), QSize(120, 80));
    // All 9600 pixels must differ from the background. Had the proportions been kept, 400 x 419
    // would shrink to about 76 x 80 and leave magenta strips at the sides.
    EXPECT_EQ(pixelsOtherThan(shown, kBackground), 120 * 80);
}

// ---- Damaged pictures -----------------------------------------------------------

struct Damage {
    // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
    // accepts there.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    QByteArray (*make)(const QByteArray& picture);
};

QByteArray garbage(qsizetype size)
{
    // The fixed seed yields the same bytes on each run, so a failing case can be repeated.
    QRandomGenerator random(20240521);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}

// The cuts run from a bare beginning to a file short of just its last two bytes. Even that one
// must be refused as a whole instead of being shown in part.
const Damage kDamages[] = {
    {"First100Bytes", [](const QByteArray& p) { return p.left(100); }},
    {"FirstHalf", [](const QByteArray& p) { return p.left(p.size() / 2); }},
    {"AllButTheEndMarker", [](const QByteArray& p) { return p.left(p.size() - 2); }},
    {"Garbage", [](const QByteArray&) { return garbage(4096); }},
    {"JpegStartThenGarbage",
     [](const QByteArray&) { return QByteArrayLiteral("\xFF\xD8\xFF") + garbage(4096); }},
    {"ScanDataOverwritten",
     [](const QByteArray& p) {
         // Overwrites half the file from one third on and keeps its length: of 6000 bytes, 2000 to
         // 4999 become noise, while the start and the last sixth stay intact.
         QByteArray damaged = p;
         const QByteArray noise = garbage(damaged.size() / 2);
         damaged.replace(damaged.size() / 3, noise.size(), noise);
         return damaged;
     }},
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Damage.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// The fixture already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class PictureBoxDamagedTest : public PictureBoxTest,
                              public ::testing::WithParamInterface<Damage> {};

TEST_P(PictureBoxDamagedTest, PaintsNothing)
{
    const QByteArray picture = assets::advertPicture(1);
    ASSERT_FALSE(picture.isEmpty());
    const QByteArray damaged = GetParam().make(picture);
    box->setPicture(damaged, [this](const QByteArray& data, QSize size) {
        requested.push_back(size);
        return realDecode(data, size);
    });
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0);
    EXPECT_TRUE(box->decoded().isNull());
    // A failure is remembered for one size only. The new size earns exactly one more attempt,
    // which must fail as well.
    box->resize(200, 150);
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0);
    EXPECT_EQ(requested, (std::vector<QSize>{QSize(120, 80), QSize(200, 150)}));
}

std::string damageName(const ::testing::TestParamInfo<Damage>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(PictureBox, PictureBoxDamagedTest, ::testing::ValuesIn(kDamages),
                         damageName);

} // namespace
