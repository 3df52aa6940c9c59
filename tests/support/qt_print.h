// Readable GoogleTest failure output for Qt strings and string lists.
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& lines, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            *os << ", ";
        PrintTo(lines.at(i), os);
    }
    *os << '}';
}
