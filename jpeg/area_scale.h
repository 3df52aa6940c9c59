// The decoder's last step: from the picture libjpeg produced at a DCT-domain
// scale to exactly the target size. Not the decoder's interface (that is
// jpeg_decoder.h); the picture benchmark and the decoder's tests reach it
// here.
#pragma once

#include <QImage>
#include <QSize>

namespace jpeg::detail {

// `image` (Format_RGB32) shrunk to exactly `target` by area averaging: every
// target pixel is the mean of the source area it covers, with the same boxes
// as Qt's smooth scale. Each side must be no larger than the source's (an
// enlargement is Qt's smooth scale's job); a null image otherwise, or when
// `image` is null or not Format_RGB32.
QImage areaShrunk(const QImage& image, QSize target);

} // namespace jpeg::detail
