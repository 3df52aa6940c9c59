// Decoding of JPEG pictures held in memory, with libjpeg.
//
// Only one kind of JPEG is accepted: sequential (baseline or extended),
// Huffman-coded, three 8-bit YCbCr colour components (what a JFIF file holds),
// any chroma subsampling. Everything else is refused: progressive and
// arithmetic-coded files, grayscale, CMYK/YCCK, 12-bit samples, empty,
// truncated or non-JPEG data, and pictures larger than the limits below.
// libjpeg's corrupt-data warnings count as failures too, so a damaged
// picture never comes back half grey; no message is ever printed.
//
// Every function returns a null image (or no size) on failure and never
// throws. The functions keep no state and may be called from any thread.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <optional>

namespace jpeg {

// Largest picture accepted, checked from the header before anything is
// allocated for the pixels: at most 4096 pixels on either side and at most
// 8 megapixels in all.
inline constexpr int maxJpegSide = 4096;
inline constexpr qint64 maxJpegPixels = qint64{8} * 1024 * 1024;

// Largest target size accepted by the scaling decode: twice the largest
// picture on each side, four times its area.
inline constexpr int maxJpegTargetSide = 2 * maxJpegSide;
inline constexpr qint64 maxJpegTargetPixels = 4 * maxJpegPixels;

// The picture's width and height, read from the header alone (the
// compressed data after it is not checked), or none if the header is not
// one of an accepted picture.
std::optional<QSize> jpegSize(QByteArrayView data);

// The whole picture at its own size, as QImage::Format_RGB32; a null image
// on any failure.
QImage decodeJpeg(QByteArrayView data);

// The picture stretched to exactly `target` (the aspect ratio is not kept),
// as QImage::Format_RGB32; a null image on any failure, or if `target` is
// empty or beyond the target limits above.
//
// libjpeg scales while decoding (in the DCT domain) by the smallest of 1/8,
// 2/8, 4/8 and 8/8 that still covers `target` on both sides: libjpeg-turbo
// has SIMD code for those scales only, and on the adverts' pictures 8/8 with
// the area average below costs less than 5/8 without SIMD. That image is
// then shrunk to exactly `target` by area averaging, as Qt's smooth scale
// does. A target larger than the picture on either side gets the full-size
// decode and Qt's smooth (bilinear) enlargement of it.
QImage decodeJpeg(QByteArrayView data, QSize target);

// The size that decodeJpeg(data, target) has libjpeg produce before the
// last step to `target`, or none where decodeJpeg would refuse the header or
// the target.
std::optional<QSize> jpegDecodeSize(QByteArrayView data, QSize target);

} // namespace jpeg
