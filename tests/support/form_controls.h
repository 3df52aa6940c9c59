#pragma once

// The main window's controls as tests reach them: by their object names, the
// names the design table, assistive technology and the end-to-end scripts
// use. A name the window does not have, or a control of another type, throws
// when the controls are looked up, which fails the test at once. Look them up
// once all four screens are built (see waitForAllScreens).
#include "toolkit/choice_group.h"
#include "toolkit/memo.h"
#include "toolkit/picture_box.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <stdexcept>
#include <string>

template <class T>
T* controlNamed(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1StringView(name));
    if (!found)
        throw std::logic_error(std::string("the window has no ") + T::staticMetaObject.className()
                               + " named " + name);
    return found;
}

// The window builds the screens other than the start screen once its first
// frame is drawn; this waits for that, at most `ms` milliseconds.
inline bool waitForAllScreens(const QObject& window, int ms = 5000)
{
    return QTest::qWaitFor([&] { return window.findChild<QFrame*>(QStringLiteral("Panel4")); }, ms);
}

struct FormControls {
    FormControls() = default; // no window: every control is null
    explicit FormControls(const QObject& window) : w(&window) {}

private:
    const QObject* w = nullptr;
    template <class T>
    T* get(const char* name) const { return w ? controlNamed<T>(*w, name) : nullptr; }

public:
    // Screens.
    QFrame* Panel1 = get<QFrame>("Panel1"); // customer data
    QFrame* Panel2 = get<QFrame>("Panel2"); // catalog
    QFrame* Panel3 = get<QFrame>("Panel3"); // adverts
    QFrame* Panel4 = get<QFrame>("Panel4"); // account
    QFrame* Panel5 = get<QFrame>("Panel5"); // frame around the bill

    // Customer data screen.
    QLabel* Label1 = get<QLabel>("Label1");
    QLabel* Label2 = get<QLabel>("Label2");
    QLabel* Label3 = get<QLabel>("Label3");
    QLabel* Label4 = get<QLabel>("Label4");
    QLabel* Label5 = get<QLabel>("Label5");
    QLabel* Label6 = get<QLabel>("Label6");
    QLabel* Label7 = get<QLabel>("Label7");
    QLabel* Label8 = get<QLabel>("Label8");
    QLineEdit* Edit1 = get<QLineEdit>("Edit1");
    QLineEdit* Edit2 = get<QLineEdit>("Edit2");
    QLineEdit* Edit3 = get<QLineEdit>("Edit3");
    QLineEdit* Edit4 = get<QLineEdit>("Edit4");
    QLineEdit* Edit5 = get<QLineEdit>("Edit5");
    QLineEdit* Edit6 = get<QLineEdit>("Edit6");
    QLineEdit* Edit7 = get<QLineEdit>("Edit7");
    QLineEdit* Edit8 = get<QLineEdit>("Edit8");
    toolkit::Memo* memo1 = get<toolkit::Memo>("memo1");
    QPushButton* Button1 = get<QPushButton>("Button1");
    QPushButton* Button2 = get<QPushButton>("Button2");
    QPushButton* Button7 = get<QPushButton>("Button7");

    // Catalog screen.
    toolkit::ChoiceGroup* RadioGroup1 = get<toolkit::ChoiceGroup>("RadioGroup1");
    toolkit::ChoiceGroup* RadioGroup2 = get<toolkit::ChoiceGroup>("RadioGroup2");
    toolkit::ChoiceGroup* RadioGroup3 = get<toolkit::ChoiceGroup>("RadioGroup3");
    toolkit::ChoiceGroup* RadioGroup4 = get<toolkit::ChoiceGroup>("RadioGroup4");
    toolkit::Memo* Memo2 = get<toolkit::Memo>("Memo2");
    QPushButton* Button3 = get<QPushButton>("Button3");
    QPushButton* Button4 = get<QPushButton>("Button4");
    QPushButton* Button5 = get<QPushButton>("Button5");
    QPushButton* Button6 = get<QPushButton>("Button6");

    // Adverts screen.
    QLabel* Label9 = get<QLabel>("Label9");
    toolkit::PictureBox* Image1 = get<toolkit::PictureBox>("Image1");
    toolkit::PictureBox* Image2 = get<toolkit::PictureBox>("Image2");
    toolkit::ChoiceGroup* RadioGroup5 = get<toolkit::ChoiceGroup>("RadioGroup5");
    toolkit::ChoiceGroup* RadioGroup6 = get<toolkit::ChoiceGroup>("RadioGroup6");
    toolkit::ChoiceGroup* RadioGroup7 = get<toolkit::ChoiceGroup>("RadioGroup7");
    toolkit::Memo* Memo3 = get<toolkit::Memo>("Memo3");
    toolkit::Memo* Memo4 = get<toolkit::Memo>("Memo4");
    toolkit::Memo* Memo5 = get<toolkit::Memo>("Memo5");
    toolkit::Memo* Memo6 = get<toolkit::Memo>("Memo6");
    toolkit::Memo* Memo7 = get<toolkit::Memo>("Memo7");
    toolkit::Memo* memo8 = get<toolkit::Memo>("memo8");
    QPushButton* Button12 = get<QPushButton>("Button12");

    // Account screen.
    QLabel* Label10 = get<QLabel>("Label10");
    QLabel* Label11 = get<QLabel>("Label11");
    toolkit::Memo* memo9 = get<toolkit::Memo>("memo9");
    QListWidget* ListBox1 = get<QListWidget>("ListBox1");
    QPushButton* Button8 = get<QPushButton>("Button8");
    QLabel* Label12 = get<QLabel>("Label12");
    QPushButton* Button9 = get<QPushButton>("Button9");
    QPushButton* Button10 = get<QPushButton>("Button10");
    QPushButton* Button11 = get<QPushButton>("Button11");
    QPushButton* Button13 = get<QPushButton>("Button13");

    // Menus.
    QMenuBar* MainMenu1 = get<QMenuBar>("MainMenu1");
    QMenu* PopupMenu1 = get<QMenu>("PopupMenu1");
    QMenu* N1 = get<QMenu>("N1"); // "Начало"
    QMenu* N2 = get<QMenu>("N2"); // "Каталог"
    QAction* N3 = get<QAction>("N3");
    QAction* N4 = get<QAction>("N4");
    QAction* N5 = get<QAction>("N5");
    QAction* N6 = get<QAction>("N6");
    QAction* N7 = get<QAction>("N7");
    QAction* N8 = get<QAction>("N8");
    QAction* N9 = get<QAction>("N9");
};
