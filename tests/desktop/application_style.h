#pragma once

// The program's style over a base style made the application's style, as
// the program sets it (the base style then also gets the application's
// focus changes: Breeze lays a focus frame of its own over the control that
// takes the focus), for as long as it lives; the style before is put back.
#include "desktop/program_style.h"

#include <QApplication>
#include <QStyleFactory>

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
