#pragma once

// The program's style over a base style made the application's style, as
// the program sets it (the base style then also gets the application's
// focus changes: Breeze lays a focus frame of its own over the control that
// takes the focus), for as long as it lives; the style before is put back.
#include "desktop/program_style.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>

#include <ostream>

class ApplicationStyle {
public:
    // Whether this system has the base style `base` for Qt 6.
    static bool available(const QString& base)
    {
        return QStyleFactory::keys().contains(base, Qt::CaseInsensitive);
    }

    explicit ApplicationStyle(const QString& base) : saved_(QApplication::style()->name())
    {
        QApplication::setStyle(new desktop::ProgramStyle(base));
    }
    ~ApplicationStyle() { QApplication::setStyle(saved_); }
    ApplicationStyle(const ApplicationStyle&) = delete;
    ApplicationStyle& operator=(const ApplicationStyle&) = delete;

private:
    QString saved_;
};

// What `read()` gives once two reads in a row agree (a style may fade its
// focus in), two seconds at most.
template <typename Read>
QImage settledImage(Read read)
{
    QImage last = read();
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(50);
        QImage now = read();
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

// A colour scheme of a test's table.
struct Scheme {
    const char* name;
    QPalette (*palette)();
};

inline void PrintTo(const Scheme& s, std::ostream* os) { *os << s.name; }

// Shows `window` and waits until it is the active window.
[[nodiscard]] inline bool shownActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
