// Not the decoder's interface (that is jpeg_decoder.h): the choices that
// decide a decode's speed and fidelity, left open for the picture
// benchmark's what-if rows and the decoder's own tests. The program never
// includes this.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace jpeg::detail {

// decodeJpeg takes the defaults.
struct JpegOptions {
    enum class Scales {
        PowersOfTwo, // the smallest of 1/8, 2/8, 4/8 and 8/8 that covers the target
        AnyEighth,   // the smallest N/8 (N = 1..8) that covers it
        OneEighth,   // always 1/8, whatever the target
    };
    Scales scales = Scales::PowersOfTwo;
    bool fastDct = false;        // JDCT_IFAST instead of JDCT_ISLOW
    bool fancyUpsampling = true; // libjpeg's smooth chroma upsampling
};

// The picture as libjpeg produces it for `target` with `options`: at the
// DCT-domain scale the options choose, before any last step to exactly
// `target`. A null image on any failure, as for decodeJpeg.
QImage decodeJpegAtDctScale(QByteArrayView data, QSize target, const JpegOptions& options);

} // namespace jpeg::detail
