#include "adverts/pictures.h"

#include "assets/assets.h"
#include "toolkit/jpeg/jpeg_decoder.h"

namespace adverts {

// A missing or unreadable resource (a damaged build) gives no data, which the
// picture boxes show as an empty box.
QByteArray firstPicture() { return assets::advertPicture(1); }
QByteArray secondPicture() { return assets::advertPicture(2); }

QImage decodePicture(const QByteArray& data, QSize size)
{
    return toolkit::decodeJpeg(QByteArrayView(data), size);
}

} // namespace adverts
