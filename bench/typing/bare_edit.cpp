// The yardstick for typing into magazin's first edit box: a bare Qt Widgets
// window the size of magazin's, with one QLineEdit of the design's font at
// the first edit box's place and size, focused. It prints
//   READY <window id>
// once shown, for run_typing_bench.py.
#include "desktop/application_font.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    // As magazin's window font: a sans-serif face with Cyrillic glyphs,
    // 11 pixels, regular, every property set.
    QFont font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Arial")});
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    window.setFont(desktop::completeFont(font));
    QLineEdit edit(&window);
    edit.setGeometry(160, 8, 289, 21);
    window.resize(866, 556);
    window.show();
    edit.setFocus();
    QTimer::singleShot(500, &window, [&] {
        std::printf("READY %llu\n", static_cast<unsigned long long>(window.winId()));
        std::fflush(stdout);
    });
    return app.exec();
}
