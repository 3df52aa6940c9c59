// The picture box: decoding at the box's size off the GUI thread, the stretch,
// and what it paints while a decode runs or when the picture cannot be decoded.
#include "controls/picture_box.h"

#include "jpeg/jpeg_decoder.h"
#include "support/pictures/fixture_pictures.h"

#include <QPalette>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

using controls::PictureBox;

namespace {

const QColor kBackground(255, 0, 255); // what shows where the box paints nothing

QImage realDecode(const QByteArray& data, QSize size)
{
    return jpeg::decodeJpeg(QByteArrayView(data), size);
}

// Decoders run on a worker thread: what they record is guarded.
class DecodeLog {
public:
    void add(QSize size)
    {
        const std::lock_guard lock(mutex_);
        sizes_.push_back(size);
        onGuiThread_ = onGuiThread_ || QThread::currentThread() == qApp->thread();
    }
    std::vector<QSize> sizes() const
    {
        const std::lock_guard lock(mutex_);
        return sizes_;
    }
    bool anyOnGuiThread() const
    {
        const std::lock_guard lock(mutex_);
        return onGuiThread_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<QSize> sizes_;
    bool onGuiThread_ = false;
};

// Holds every decode that passes through it until opened (or, so that a
// failing test cannot hang the run, until a generous bound has passed).
class Gate {
public:
    void open()
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void pass()
    {
        std::unique_lock lock(mutex_);
        opened_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

QImage solidImage(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A box on a host of a loud colour, so that anything the box leaves unpainted
// is easy to tell from a picture.
class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, kBackground);
        host.setPalette(pal);
        host.setAutoFillBackground(true);
        host.resize(300, 200);
        box->setGeometry(10, 20, 120, 80);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        ASSERT_DOUBLE_EQ(box->devicePixelRatioF(), 1.0);
    }

    // No decode may outlive the log and the gate it uses.
    void TearDown() override
    {
        gate.open();
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    }

    // A decoder that gives the requested size in one colour and logs calls.
    PictureBox::Decoder solidDecoder(QColor colour)
    {
        return [this, colour](const QByteArray&, QSize size) {
            log.add(size);
            return solidImage(size, colour);
        };
    }

    PictureBox::Decoder failingDecoder()
    {
        return [this](const QByteArray&, QSize size) {
            log.add(size);
            return QImage();
        };
    }

    // Like solidDecoder, but slow on purpose: it waits for the gate.
    PictureBox::Decoder gatedDecoder(QColor colour)
    {
        return [this, colour](const QByteArray&, QSize size) {
            gate.pass();
            log.add(size);
            return solidImage(size, colour);
        };
    }

    // Waits (bounded) until the box has the result of its decode.
    static bool settled(const PictureBox* box)
    {
        return QTest::qWaitFor([box] { return !box->isDecoding(); }, 10000);
    }

    // The box's area as the host shows it once its decode is done.
    QImage shownBox()
    {
        host.grab(); // a paint may find a new size and start a decode
        EXPECT_TRUE(settled(box));
        return host.grab().toImage().copy(box->geometry());
    }

    // How many pixels of `image` are not `colour`.
    static int pixelsOtherThan(const QImage& image, QColor colour)
    {
        int other = 0;
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x)
                other += (rgb.pixel(x, y) & 0xFFFFFFu) != (colour.rgb() & 0xFFFFFFu);
        }
        return other;
    }

    DecodeLog log;
    Gate gate;
    QWidget host;
    PictureBox* box = new PictureBox(&host);
};

TEST_F(PictureBoxTest, DecodesOnceAtItsSizeOffTheGuiThreadAndFillsTheWholeBox)
{
    box->setPicture(QByteArrayLiteral("picture"), solidDecoder(Qt::green));
    // The decode starts with the picture, before anything is painted.
    ASSERT_TRUE(settled(box));
    EXPECT_EQ(log.sizes(), std::vector<QSize>{QSize(120, 80)});
    EXPECT_FALSE(log.anyOnGuiThread());
    EXPECT_EQ(box->decoded().size(), QSize(120, 80));
    EXPECT_EQ(pixelsOtherThan(shownBox(), Qt::green), 0);

    box->repaint();
    shownBox();
    EXPECT_EQ(log.sizes().size(), 1u); // painting again reuses the decoded picture
}

TEST_F(PictureBoxTest, ANewSizeIsDecodedAgainAtThatSize)
{
    box->setPicture(QByteArrayLiteral("picture"), solidDecoder(Qt::green));
    shownBox();
    box->resize(61, 37);
    const QImage shown = shownBox();
    EXPECT_EQ(log.sizes(), (std::vector<QSize>{QSize(120, 80), QSize(61, 37)}));
    EXPECT_EQ(box->decoded().size(), QSize(61, 37));
    EXPECT_EQ(pixelsOtherThan(shown, Qt::green), 0);
}

// A box that reports a device pixel ratio of the test's choosing, as it would
// after moving to a screen of another scale.
class RatioBox : public PictureBox {
public:
    using PictureBox::PictureBox;
    qreal ratio = 1.0;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        if (m == PdmDevicePixelRatio)
            return static_cast<int>(ratio);
        if (m == PdmDevicePixelRatioScaled)
            return static_cast<int>(ratio * devicePixelRatioFScale());
        return PictureBox::metric(m);
    }
};

TEST_F(PictureBoxTest, AnotherPixelRatioIsDecodedAgainAtItsDevicePixels)
{
    auto* ratioBox = new RatioBox(&host);
    ratioBox->setGeometry(box->geometry());
    ratioBox->show();
    ratioBox->setPicture(QByteArrayLiteral("picture"), solidDecoder(Qt::green));
    ASSERT_TRUE(settled(ratioBox));

    ratioBox->ratio = 2.0;
    host.grab();
    ASSERT_TRUE(settled(ratioBox));
    EXPECT_EQ(log.sizes(), (std::vector<QSize>{QSize(120, 80), QSize(240, 160)}));
    EXPECT_EQ(ratioBox->decoded().size(), QSize(240, 160));
    EXPECT_EQ(ratioBox->decoded().devicePixelRatio(), 2.0);
}

TEST_F(PictureBoxTest, ASlowDecodeBlocksNothingAndShowsNothingElseUntilItIsReady)
{
    box->setPicture(QByteArrayLiteral("picture"), gatedDecoder(Qt::green));
    // The window paints at once while the decode waits: the box stays empty.
    EXPECT_EQ(pixelsOtherThan(host.grab().toImage().copy(box->geometry()), kBackground), 0);
    EXPECT_TRUE(box->isDecoding());
    EXPECT_TRUE(box->decoded().isNull());

    gate.open();
    ASSERT_TRUE(settled(box));
    EXPECT_EQ(pixelsOtherThan(host.grab().toImage().copy(box->geometry()), Qt::green), 0);
}

TEST_F(PictureBoxTest, TheWindowCanCloseWhileADecodeIsRunning)
{
    std::atomic<bool> decoderDone = false;
    {
        QWidget window;
        auto* slow = new PictureBox(&window);
        slow->setGeometry(0, 0, 50, 40);
        window.show();
        slow->setPicture(QByteArrayLiteral("picture"), [&](const QByteArray&, QSize size) {
            gate.pass();
            decoderDone = true;
            return solidImage(size, Qt::green);
        });
        ASSERT_TRUE(slow->isDecoding());
    }
    gate.open();
    // The result comes back to a box that is gone: nothing may touch it.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    EXPECT_TRUE(decoderDone);
    QCoreApplication::processEvents();
}

TEST_F(PictureBoxTest, AResultForAReplacedPictureIsDropped)
{
    box->setPicture(QByteArrayLiteral("first"), gatedDecoder(Qt::red));
    box->setPicture(QByteArrayLiteral("second"), solidDecoder(Qt::blue));
    gate.open();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(pixelsOtherThan(shownBox(), Qt::blue), 0);
}

TEST_F(PictureBoxTest, AFailedDecodePaintsNothingAndIsNotRetried)
{
    box->setPicture(QByteArrayLiteral("picture"), failingDecoder());
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0);
    EXPECT_TRUE(box->decoded().isNull());
    box->repaint();
    shownBox();
    EXPECT_EQ(log.sizes().size(), 1u);
}

TEST_F(PictureBoxTest, ANewPictureReplacesTheOldOneOnScreen)
{
    box->setPicture(QByteArrayLiteral("first"), solidDecoder(Qt::green));
    shownBox();
    box->setPicture(QByteArrayLiteral("second"), failingDecoder());
    EXPECT_TRUE(box->decoded().isNull());
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0); // the old picture is gone

    box->setPicture(QByteArrayLiteral("third"), solidDecoder(Qt::blue));
    EXPECT_EQ(pixelsOtherThan(shownBox(), Qt::blue), 0);
}

TEST_F(PictureBoxTest, NoPictureOrAnEmptyBoxDecodesNothing)
{
    box->setPicture(QByteArray(), solidDecoder(Qt::green));
    EXPECT_FALSE(box->hasPicture());
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0);

    box->resize(0, 0);
    box->setPicture(QByteArrayLiteral("picture"), solidDecoder(Qt::green));
    host.grab();
    EXPECT_FALSE(box->isDecoding());
    EXPECT_TRUE(log.sizes().empty());
}

TEST_F(PictureBoxTest, TheRealPictureFillsTheBoxStretched)
{
    const QByteArray data = tallPicture(); // 400 x 419, squeezed in height
    ASSERT_FALSE(data.isEmpty());
    box->setPicture(data, realDecode);
    const QImage shown = shownBox();
    ASSERT_EQ(box->decoded().size(), QSize(120, 80));
    EXPECT_EQ(pixelsOtherThan(shown, kBackground), 120 * 80);
}

// ---- Damaged pictures -----------------------------------------------------------

struct Damage {
    const char* name;
    QByteArray (*make)(const QByteArray& picture);
};

QByteArray garbage(qsizetype size)
{
    QRandomGenerator random(20240521);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}

const Damage kDamages[] = {
    {"First100Bytes", [](const QByteArray& p) { return p.left(100); }},
    {"FirstHalf", [](const QByteArray& p) { return p.left(p.size() / 2); }},
    {"AllButTheEndMarker", [](const QByteArray& p) { return p.left(p.size() - 2); }},
    {"Garbage", [](const QByteArray&) { return garbage(4096); }},
    {"JpegStartThenGarbage",
     [](const QByteArray&) { return QByteArrayLiteral("\xFF\xD8\xFF") + garbage(4096); }},
    {"ScanDataOverwritten",
     [](const QByteArray& p) {
         QByteArray damaged = p;
         const QByteArray noise = garbage(damaged.size() / 2);
         damaged.replace(damaged.size() / 3, noise.size(), noise);
         return damaged;
     }},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class PictureBoxDamagedTest : public PictureBoxTest,
                              public ::testing::WithParamInterface<Damage> {};

TEST_P(PictureBoxDamagedTest, PaintsNothing)
{
    const QByteArray picture = widePicture();
    ASSERT_FALSE(picture.isEmpty());
    const QByteArray damaged = GetParam().make(picture);
    box->setPicture(damaged, [this](const QByteArray& data, QSize size) {
        log.add(size);
        return realDecode(data, size);
    });
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0);
    EXPECT_TRUE(box->decoded().isNull());
    box->resize(200, 150);
    EXPECT_EQ(pixelsOtherThan(shownBox(), kBackground), 0);
    EXPECT_EQ(log.sizes(), (std::vector<QSize>{QSize(120, 80), QSize(200, 150)}));
}

std::string damageName(const ::testing::TestParamInfo<Damage>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(PictureBox, PictureBoxDamagedTest, ::testing::ValuesIn(kDamages),
                         damageName);

} // namespace
