#pragma once

// Where the parts of a JPEG stand, for tests that check or damage them.
#include <QByteArray>

// Offset of the frame header (SOFn marker) of a JPEG, or -1.
inline qsizetype frameHeaderOffset(const QByteArray& jpeg)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (static_cast<uchar>(jpeg[at]) != 0xFF)
            return -1;
        const uchar marker = static_cast<uchar>(jpeg[at + 1]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return at;
        const int length = static_cast<uchar>(jpeg[at + 2]) << 8 | static_cast<uchar>(jpeg[at + 3]);
        at += 2 + length;
    }
    return -1;
}
