// A second libjpeg decoder, for the picture benchmark only: the same job as
// toolkit::decodeJpeg(data, target) with the choices that decide its speed
// left open, so that the benchmark can show what each one would gain or cost
// before anyone changes the real decoder. Only for known-good pictures.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace bench {

enum class ScaleRule {
    Smallest, // smallest N/8 (N = 1..16) that covers the target: what toolkit/jpeg does
    PowerOfTwo, // smallest of 1/8, 2/8, 4/8, 8/8 that covers it, else 8/8
    OneEighth,  // always 1/8, then enlarged: no candidate, only the floor that
                // Huffman decoding alone costs (no DCT scale goes below it)
};

// The last step, from the DCT-scaled image to exactly the target.
enum class LastStep {
    QtSmooth,       // QImage::scaled, Qt::SmoothTransformation: what toolkit/jpeg does
    QtNearest,      // QImage::scaled, Qt::FastTransformation
    LibyuvBox,      // libyuv::ARGBScale, kFilterBox (area average)
    LibyuvBilinear, // libyuv::ARGBScale, kFilterBilinear
};

// The last step alone: `image` (Format_RGB32) stretched to exactly `target`;
// a null image for the libyuv steps in a build without libyuv.
QImage scaleLastStep(const QImage& image, QSize target, LastStep step);

struct WhatIf {
    ScaleRule rule = ScaleRule::Smallest;
    bool fastDct = false;        // JDCT_IFAST instead of JDCT_ISLOW
    bool fancyUpsampling = true; // libjpeg's smooth chroma upsampling
    LastStep lastStep = LastStep::QtSmooth;
};

// Decodes and stretches to exactly `target` (smooth scale after the
// DCT-domain scale); a null image on failure.
QImage decodeWhatIf(QByteArrayView data, QSize target, const WhatIf& how);

} // namespace bench
