#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace adverts {

// The two decorative pictures of the adverts screen, as the JPEG data built
// into the program: 400 x 270 and 400 x 419, baseline JFIF (drawn by
// make-pictures.sh). Empty if the resource cannot be read.
QByteArray firstPicture();
QByteArray secondPicture();

// Decodes a picture to exactly `size` pixels (stretched); a null image when
// the data cannot be decoded.
QImage decodePicture(const QByteArray& data, QSize size);

} // namespace adverts
