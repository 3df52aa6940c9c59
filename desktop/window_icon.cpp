/*
 * Resolves one icon, theme first and built-in PNGs second, and sets it application-wide.
 */
#include "desktop/window_icon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>

using namespace Qt::StringLiterals;

namespace desktop {

void useWindowIcon(const QString& iconName)
{
    QIcon icon = QIcon::fromTheme(iconName);
    // Built-in files never mix with a theme's icon; a size of 48 would read :/icons/48x48/apps/
    // plus the name.
    if (icon.isNull()) {
        // The renderings built into the program (desktop/CMakeLists.txt).
        for (int size : {MAGAZIN_ICON_SIZES})
            icon.addFile(u":/icons/%1x%1/apps/%2.png"_s.arg(size).arg(iconName), QSize(size, size));
    }
    QGuiApplication::setWindowIcon(icon);
}

} // namespace desktop
