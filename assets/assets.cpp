/*
 * Maps a picture number to its resource path and reads the whole resource anew on each call.
 */
#include "assets/assets.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace assets {

QString advertPicturePath(int number)
{
    switch (number) {
    case 1:
        return u":/assets/advert1.jpg"_s;
    case 2:
        return u":/assets/advert2.jpg"_s;
    default:
        return {};
    }
}

QByteArray advertPicture(int number)
{
    const QString path = advertPicturePath(number);
    if (path.isEmpty())
        return {};
    QFile file(path);
    // Callers cannot tell this failure from an unknown number: both give empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace assets
