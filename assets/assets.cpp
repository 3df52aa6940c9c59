#include "assets/assets.h"

#include <QFile>

namespace assets {

QString advertPicturePath(int number)
{
    switch (number) {
    case 1:
        return QStringLiteral(":/assets/advert1.jpg");
    case 2:
        return QStringLiteral(":/assets/advert2.jpg");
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
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace assets
