#pragma once

// Types any text, Cyrillic and emoji included, as key presses. QTest's own
// keyClicks only knows ASCII.
#include <QTest>
#include <QWidget>

inline void typeText(QWidget* widget, const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    for (uint cp : codePoints) {
        const char32_t c = cp;
        const QString one = QString::fromUcs4(&c, 1);
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, one, Qt::NoModifier);
    }
}
