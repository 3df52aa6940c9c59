/*
 * Decoding runs in two stages: the decoder shrinks the picture as its options say, then
 * scaleLastStep stretches the result to the target. The second stage is also callable alone, so
 * its methods can be compared on one image.
 */
#include "what_if_jpeg.h"

#include "jpeg/area_scale.h"

#if MAGAZIN_BENCH_LIBYUV
#include <libyuv/scale_argb.h>
#endif

namespace bench {

QImage decodeWhatIf(QByteArrayView data, QSize target, const WhatIf& how)
{
    const jpeg::detail::JpegOptions options{how.rule, how.fastDct, how.fancyUpsampling};
    const QImage image = jpeg::detail::decodeJpegAtDctScale(data, target, options);
    // When the decoder already lands on the target size, how.lastStep has no effect on the result.
    if (image.isNull() || image.size() == target)
        return image;
    return scaleLastStep(image, target, how.lastStep);
}

QImage scaleLastStep(const QImage& image, QSize target, LastStep step)
{
    switch (step) {
    case LastStep::Area:
        // The area average only shrinks, so both sides must reach the target: 300x100 to 200x150
        // goes on to Qt's smooth scale.
        if (image.width() >= target.width() && image.height() >= target.height())
            return jpeg::detail::areaShrunk(image, target);
        [[fallthrough]];
    case LastStep::QtSmooth:
        return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    case LastStep::QtNearest:
        return image.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    case LastStep::LibyuvBox:
    case LastStep::LibyuvBilinear:
        break;
    }
#if MAGAZIN_BENCH_LIBYUV
    // Format_RGB32 is, byte by byte on a little-endian machine, what libyuv
    // calls ARGB (B, G, R, A in memory).
    QImage scaled(target, QImage::Format_RGB32);
    if (scaled.isNull())
        return {};
    const int failed = libyuv::ARGBScale(
        image.constBits(), static_cast<int>(image.bytesPerLine()), image.width(), image.height(),
        scaled.bits(), static_cast<int>(scaled.bytesPerLine()), target.width(), target.height(),
        step == LastStep::LibyuvBox ? libyuv::kFilterBox : libyuv::kFilterBilinear);
    // ARGBScale returns 0 on success, so any other value becomes a null image.
    return failed ? QImage() : scaled;
#else
    return {};
#endif
}

} // namespace bench
