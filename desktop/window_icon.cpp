#include "desktop/window_icon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>

using namespace Qt::StringLiterals;

namespace desktop {

void useWindowIcon(const QString& iconName)
{
    // The built-in renderings (desktop/CMakeLists.txt) are read only if the
    // theme has no icon of that name.
    QIcon builtIn;
    for (int size : {MAGAZIN_ICON_SIZES})
        builtIn.addFile(u":/icons/%1x%1/apps/%2.png"_s.arg(size).arg(iconName), QSize(size, size));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(iconName, builtIn));
}

} // namespace desktop
