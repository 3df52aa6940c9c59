// For the picture benchmark: the job of jpeg::decodeJpeg(data, target)
// with the choices that decide its speed left open (the decoder's own
// options, and the last step to exactly the target), so that the benchmark
// can show what each one would gain or cost before anyone changes the real
// decoder.
#pragma once

#include "jpeg/jpeg_decoder_options.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace bench {

// PowersOfTwo is what jpeg does; OneEighth is no candidate, only the
// floor that Huffman decoding alone costs (no DCT scale goes below it).
using ScaleRule = jpeg::detail::JpegOptions::Scales;

// The last step, from the DCT-scaled image to exactly the target.
enum class LastStep {
    Area,           // jpeg's own area average (Qt's smooth scale for an enlargement): what it does
    QtSmooth,       // QImage::scaled, Qt::SmoothTransformation
    QtNearest,      // QImage::scaled, Qt::FastTransformation
    LibyuvBox,      // libyuv::ARGBScale, kFilterBox (area average)
    LibyuvBilinear, // libyuv::ARGBScale, kFilterBilinear
};

// The last step alone: `image` (Format_RGB32) stretched to exactly `target`;
// a null image for the libyuv steps in a build without libyuv.
QImage scaleLastStep(const QImage& image, QSize target, LastStep step);

struct WhatIf {
    ScaleRule rule = ScaleRule::PowersOfTwo;
    bool fastDct = false;        // JDCT_IFAST instead of JDCT_ISLOW
    bool fancyUpsampling = true; // libjpeg's smooth chroma upsampling
    LastStep lastStep = LastStep::Area;
};

// Decodes and stretches to exactly `target` (the last step after the
// DCT-domain scale); a null image on failure.
QImage decodeWhatIf(QByteArrayView data, QSize target, const WhatIf& how);

} // namespace bench
