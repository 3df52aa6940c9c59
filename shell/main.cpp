// The shop's program entry: set the program up on the desktop, create the
// main window and run the event loop until the main window is closed.
#include "controls/dialogs.h"
#include "desktop/application_font.h"
#include "desktop/first_frame.h"
#include "desktop/program_style.h"
#include "desktop/qt_translation.h"
#include "desktop/window_icon.h"
#include "purchases/ledger.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    // The menus belong to the window, also where a desktop offers a global
    // menu bar.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    // The interface is Bulgarian whatever the user's locale; assistive
    // technology reads the application's language from here.
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    // The interface is Bulgarian only, so Qt's own texts are too, whatever
    // the user's locale.
    desktop::loadQtTranslation(app, QLocale::Bulgarian);
    // The desktop's style and colours, with every frame and indicator kept
    // visible whatever the colour scheme.
    desktop::useProgramStyle();
    // The design's font for the window, its boxes and menus, whatever font
    // the desktop prefers; and so only one face is loaded.
    desktop::holdApplicationFont(MainWindow::designFont());
    // Ties the window to its desktop entry (name, icon) on every desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral(MAGAZIN_APP_ID));

    controls::QtDialogs dialogs;
    purchases::Ledger purchases;
    MainWindow window(dialogs, purchases);
    dialogs.setOwner(&window);
    // Its icon, for window managers that read no desktop entry.
    desktop::callAfterFirstFrame(&window,
                                 [] { desktop::useWindowIcon(QStringLiteral(MAGAZIN_APP_ID)); });
    window.show();
    return app.exec();
}
