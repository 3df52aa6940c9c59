// The yardstick for magazin's start-up: a bare Qt Widgets window with one
// label, the same size as magazin's window, built and shown the same way
// (the first-frame probe is linked in beside it).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    QLabel label(QStringLiteral("Магазин"), &window);
    label.move(40, 8);
    window.resize(866, 556);
    window.show();
    return app.exec();
}
