// The shop's program entry: bring up the toolkit, create the main window and
// run the event loop until the main window is closed.
#include "shell/Unit1.h"
#include "toolkit/dialogs.h"
#include "toolkit/program_style.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The menus belong to the window, also where a desktop offers a global
    // menu bar.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The window has its own fixed font and layout, so the desktop's settings
    // add nothing it shows; on GNOME, taking them would load Qt's GTK theme,
    // which more than doubles the start-up work and memory.
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    // Draws the few standard pictures the window needs, so that no image
    // plugin is loaded at start.
    toolkit::useProgramStyle();
    // One font for the window and its boxes, so only one face is loaded.
    QApplication::setFont(TForm1::designFont());
    // Ties the window to its desktop entry (name, icon) on every desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("bg.magazin.Magazin"));

    toolkit::QtDialogs dialogs;
    TForm1 Form1(dialogs);
    dialogs.setOwner(&Form1);
    Form1.show();
    return app.exec();
}
