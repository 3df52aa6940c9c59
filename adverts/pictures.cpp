#include "adverts/pictures.h"

#include "jpeg/jpeg_decoder.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace adverts {

namespace {

// A missing or unreadable resource (a damaged build) gives no data, which the
// picture boxes show as an empty box.
QByteArray resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QByteArray firstPicture() { return resource(u":/adverts/advert1.jpg"_s); }
QByteArray secondPicture() { return resource(u":/adverts/advert2.jpg"_s); }

QImage decodePicture(const QByteArray& data, QSize size)
{
    return jpeg::decodeJpeg(QByteArrayView(data), size);
}

} // namespace adverts
