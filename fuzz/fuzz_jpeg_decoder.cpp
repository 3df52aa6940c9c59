// Feeds arbitrary bytes to the JPEG decoder: the header reader, the decode at
// the picture's own size and the decode to a target size derived from the
// input. Besides the sanitizers' findings, any disagreement between the three
// is a crash.
#include "jpeg/jpeg_decoder.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

std::uint32_t fnv1a(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 16777619u;
    }
    return h;
}

bool acceptedTarget(QSize target)
{
    return target.width() >= 1 && target.height() >= 1 && target.width() <= jpeg::maxJpegTargetSide
           && target.height() <= jpeg::maxJpegTargetSide
           && qint64{target.width()} * target.height() <= jpeg::maxJpegTargetPixels;
}

// libjpeg's output size for a DCT-domain scale of num/8: the side times
// num/8, rounded up.
QSize scaledBy(QSize picture, int num)
{
    return QSize((picture.width() * num + 7) / 8, (picture.height() * num + 7) / 8);
}

bool covers(QSize size, QSize target)
{
    return size.width() >= target.width() && size.height() >= target.height();
}

// A target size for the scaling decode, chosen by the input's hash: the
// picture's own size, sizes around it, small and mid-sized targets, and
// targets the decoder must refuse.
QSize targetFor(std::uint32_t h, std::optional<QSize> picture)
{
    const int a = static_cast<int>((h >> 8) & 0x3ffu);
    const int b = static_cast<int>((h >> 20) & 0x3ffu);
    const QSize own = picture.value_or(QSize(1 + a % 64, 1 + b % 64));
    switch (h & 7u) {
    case 0:
        return own;
    case 1:
        return QSize(1 + a % 16, 1 + b % 16);
    case 2:
        return QSize(1 + a % 64, 1 + b % 64);
    case 3: // from a quarter to three times the picture, each side on its own
        return QSize(qMax(1, own.width() * (1 + a % 12) / 4),
                     qMax(1, own.height() * (1 + b % 12) / 4));
    case 4: // empty or negative
        return QSize(a % 3 - 1, b % 3 - 1);
    case 5: // one side beyond the largest target
        return (a & 1) ? QSize(jpeg::maxJpegTargetSide + 1 + b, 1 + a % 8)
                       : QSize(1 + a % 8, jpeg::maxJpegTargetSide + 1 + b);
    default:
        return QSize(1 + a, 1 + b);
    }
}

void checkImage(const QImage& image, QSize expected, const char* what)
{
    check(image.size() == expected, what);
    check(image.format() == QImage::Format_RGB32, "decoded image is not RGB32");
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            check(qAlpha(line[x]) == 0xff, "decoded pixel is not opaque");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const std::optional<QSize> picture = jpeg::jpegSize(bytes);
    if (picture) {
        check(picture->width() >= 1 && picture->height() >= 1, "header size is empty");
        check(picture->width() <= jpeg::maxJpegSide && picture->height() <= jpeg::maxJpegSide,
              "header size beyond the largest side");
        check(qint64{picture->width()} * picture->height() <= jpeg::maxJpegPixels,
              "header size beyond the largest picture");
    }

    const QImage full = jpeg::decodeJpeg(bytes);
    if (!full.isNull()) {
        check(picture.has_value(), "decoded a picture whose header was refused");
        checkImage(full, *picture, "full decode differs from the header's size");
    }

    const QSize target = targetFor(fnv1a(data, size), picture);
    const std::optional<QSize> decodeSize = jpeg::jpegDecodeSize(bytes, target);
    check(decodeSize.has_value() == (picture.has_value() && acceptedTarget(target)),
          "decode size given for a refused header or target, or refused for good ones");
    if (decodeSize) {
        // The smallest of 1/8, 2/8, 4/8 and 8/8 that covers the target on
        // both sides, or 8/8.
        int num = 1;
        while (num < 8 && !covers(scaledBy(*picture, num), target))
            num *= 2;
        check(*decodeSize == scaledBy(*picture, num),
              "decode size is not the smallest covering scale");
    }

    const QImage scaled = jpeg::decodeJpeg(bytes, target);
    if (!acceptedTarget(target) || !picture) {
        check(scaled.isNull(), "scaled decode of a refused header or target");
        return 0;
    }
    // Whether the data decodes does not depend on the scale.
    check(scaled.isNull() == full.isNull(), "full and scaled decode disagree on success");
    if (scaled.isNull())
        return 0;
    checkImage(scaled, target, "scaled decode differs from the target size");

    // At its own size a picture of 8 pixels or more on a side is decoded at
    // 8/8 and not rescaled, so both decodes give the same pixels.
    if (target == *picture && (picture->width() >= 8 || picture->height() >= 8))
        check(scaled == full, "decode at the picture's own size differs from the full decode");
    return 0;
}
