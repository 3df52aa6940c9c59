#pragma once

// Readable GoogleTest failure output for Qt strings and string lists: every
// line quoted, so that a trailing blank shows in a failure message.

#include <QString>
#include <QStringList>

#include <ostream>
#include <sstream>
#include <string>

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

// The same form, for a test's own description of what it saw.
inline std::string printed(const QStringList& lines)
{
    std::ostringstream os;
    PrintTo(lines, &os);
    return os.str();
}
