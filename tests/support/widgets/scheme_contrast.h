#pragma once

// Contrast as the accessibility guidelines (WCAG 2.1) count it, worked out
// here apart from the program's own arithmetic, and a dark colour scheme of
// the kind desktops offer, its shades close to its window.
#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

inline double wcagLuminance(QColor c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double wcagContrast(QColor a, QColor b)
{
    const double la = wcagLuminance(a);
    const double lb = wcagLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QPalette darkScheme()
{
    QPalette p(QColor(0x3c, 0x3f, 0x41), QColor(0x2b, 0x2b, 0x2b));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Base, QColor(0x1c, 0x1c, 0x1c));
    p.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
    p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Highlight, QColor(0x2f, 0x65, 0xca));
    return p;
}
