#pragma once

// The three lines the catalog search puts alone into the article list when it
// names no computer, spelled as the search shows them.
#include <QStringList>

inline QStringList noMatchLines()
{
    return {QStringLiteral("няма такива Компютър"), QStringLiteral("Няма такижа Компютър"),
            QStringLiteral("Няма такива Компютър")};
}
