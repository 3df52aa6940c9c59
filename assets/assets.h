// The two decorative pictures of the adverts screen, built into the program
// as resources.
#pragma once

#include <QByteArray>
#include <QString>

namespace assets {

// The resource path of picture 1 (":/assets/advert1.jpg", 400 x 270) or
// picture 2 (":/assets/advert2.jpg", 400 x 419); empty for any other number.
QString advertPicturePath(int number);

// The encoded JPEG bytes of picture 1 or 2; empty for any other number or if
// the resource cannot be read.
QByteArray advertPicture(int number);

} // namespace assets
