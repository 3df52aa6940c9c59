#pragma once

// The main window's controls as tests reach them: by their role on each
// screen (`ui.customer.enterButton`, `ui.catalog.articles`, `ui.menu.exit`).
// This file is the one place that maps a role to the control's object name,
// the name the design table, assistive technology and the end-to-end scripts
// use. A name the window does not have, or a control of another type, throws
// when the controls are looked up, which fails the test at once. Look them up
// once all four screens are built (see waitForAllScreens).
#include "controls/choice_group.h"
#include "controls/memo.h"
#include "controls/picture_box.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <array>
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

// One screen's controls; each member is initialised from the object name it
// gives to named(). Without a window every control is null.
class ControlGroup {
protected:
    explicit ControlGroup(const QObject* window) : window_(window) {}

    struct Named {
        const QObject* window;
        const char* name;
        template <class T>
        operator T*() const
        {
            return window ? controlNamed<T>(*window, name) : nullptr;
        }
    };
    Named named(const char* name) const { return {window_, name}; }

private:
    const QObject* window_;
};

struct ScreenControls : ControlGroup {
    explicit ScreenControls(const QObject* window = nullptr) : ControlGroup(window) {}
    // What tests call each screen, in the order of all(): "customer" is the
    // customer data screen, and so on; and the screens' object names.
    static constexpr std::array<const char*, 4> kRoles = {"customer", "catalog", "adverts",
                                                          "account"};
    static constexpr std::array<const char*, 4> kNames = {"Panel1", "Panel2", "Panel3", "Panel4"};

    QFrame* customer = named(kNames[0]);
    QFrame* catalog = named(kNames[1]);
    QFrame* adverts = named(kNames[2]);
    QFrame* account = named(kNames[3]);

    std::array<QFrame*, 4> all() const { return {customer, catalog, adverts, account}; }

    // The role of the screen whose object name is `name`, or an empty string.
    static QString roleOf(const QString& name)
    {
        for (size_t i = 0; i < kNames.size(); ++i) {
            if (name == QLatin1StringView(kNames[i]))
                return QLatin1StringView(kRoles[i]);
        }
        return {};
    }

    // The roles of the screens `window` has built so far, in the order of all().
    static QStringList built(const QObject& window)
    {
        QStringList roles;
        for (size_t i = 0; i < kNames.size(); ++i) {
            if (window.findChild<QFrame*>(QLatin1StringView(kNames[i])))
                roles << QLatin1StringView(kRoles[i]);
        }
        return roles;
    }

    // The role of the one screen shown, or a list of them if that fails.
    QString shown() const
    {
        QStringList roles;
        for (size_t i = 0; i < kRoles.size(); ++i) {
            if (!all()[i]->isHidden())
                roles << QLatin1StringView(kRoles[i]);
        }
        return roles.join(QLatin1Char(','));
    }

    // The screen called `role`, or null for a name that is none of kRoles.
    QFrame* withRole(const QString& role) const
    {
        for (size_t i = 0; i < kRoles.size(); ++i) {
            if (role == QLatin1StringView(kRoles[i]))
                return all()[i];
        }
        return nullptr;
    }
};

struct CustomerControls : ControlGroup {
    explicit CustomerControls(const QObject* window = nullptr) : ControlGroup(window) {}
    QLabel* firstNameLabel = named("Label1");
    QLabel* middleNameLabel = named("Label2");
    QLabel* lastNameLabel = named("Label3");
    QLabel* personalNumberLabel = named("Label4");
    QLabel* addressLabel = named("Label5");
    QLabel* phoneLabel = named("Label6");
    QLabel* cardNumberLabel = named("Label7");
    QLabel* postBoxLabel = named("Label8");
    QLineEdit* firstName = named("Edit1");
    QLineEdit* middleName = named("Edit2");
    QLineEdit* lastName = named("Edit3");
    QLineEdit* personalNumber = named("Edit4");
    QLineEdit* address = named("Edit5");
    QLineEdit* phone = named("Edit6");
    QLineEdit* cardNumber = named("Edit7");
    QLineEdit* postBox = named("Edit8");
    controls::Memo* summary = named("memo1");
    QPushButton* enterButton = named("Button1");
    QPushButton* clearButton = named("Button2");
    QPushButton* catalogButton = named("Button7");

    // The eight fields in the order the summary lists them.
    std::array<QLineEdit*, 8> fields() const
    {
        return {firstName, middleName, lastName,   personalNumber,
                address,   phone,      cardNumber, postBox};
    }
};

struct CatalogControls : ControlGroup {
    explicit CatalogControls(const QObject* window = nullptr) : ControlGroup(window) {}
    controls::ChoiceGroup* hardDisk = named("RadioGroup1");
    controls::ChoiceGroup* ram = named("RadioGroup2");
    controls::ChoiceGroup* priceRange = named("RadioGroup3");
    controls::ChoiceGroup* articles = named("RadioGroup4");
    controls::Memo* description = named("Memo2");
    QPushButton* addButton = named("Button3");
    QPushButton* clearButton = named("Button4");
    QPushButton* accountButton = named("Button5");
    QPushButton* searchButton = named("Button6");
};

struct AdvertsControls : ControlGroup {
    explicit AdvertsControls(const QObject* window = nullptr) : ControlGroup(window) {}
    QLabel* heading = named("Label9");
    controls::PictureBox* picture1 = named("Image1");
    controls::PictureBox* picture2 = named("Image2");
    controls::ChoiceGroup* ruse = named("RadioGroup5");
    controls::ChoiceGroup* varna = named("RadioGroup6");
    controls::ChoiceGroup* sofia = named("RadioGroup7");
    // Each shop's description, named after the shop.
    controls::Memo* vadar = named("Memo3");
    controls::Memo* vavader = named("Memo4");
    controls::Memo* sapunAndGaba = named("Memo5"); // "Сапун & Гъба"
    controls::Memo* chistota = named("Memo6");     // "Чистота"
    controls::Memo* pyana = named("Memo7");        // "Пяна"
    controls::Memo* blyasak = named("memo8");      // "Блясък "
    QPushButton* registrationButton = named("Button12");

    std::array<controls::ChoiceGroup*, 3> cities() const { return {ruse, varna, sofia}; }
    // The six descriptions, Ruse's shops first, as the city groups list them.
    std::array<controls::Memo*, 6> descriptions() const
    {
        return {vadar, vavader, sapunAndGaba, chistota, pyana, blyasak};
    }
};

struct AccountControls : ControlGroup {
    explicit AccountControls(const QObject* window = nullptr) : ControlGroup(window) {}
    QLabel* customerLabel = named("Label10");
    QLabel* purchasesLabel = named("Label11");
    controls::Memo* summary = named("memo9");
    QListWidget* purchases = named("ListBox1");
    QPushButton* billButton = named("Button8");
    QFrame* billFrame = named("Panel5");
    QLabel* bill = named("Label12");
    QPushButton* returnButton = named("Button9");
    QPushButton* exitButton = named("Button10");
    QPushButton* registrationErrorButton = named("Button11");
    QPushButton* catalogButton = named("Button13");
};

struct MenuControls : ControlGroup {
    explicit MenuControls(const QObject* window = nullptr) : ControlGroup(window) {}
    QMenuBar* bar = named("MainMenu1");
    QMenu* context = named("PopupMenu1");
    QMenu* start = named("N1");
    QMenu* catalog = named("N2");
    QAction* adverts = named("N8");
    QAction* enterCustomer = named("N3");
    QAction* clearCustomer = named("N4");
    QAction* search = named("N5");
    QAction* account = named("N6");
    QAction* exit = named("N7");
    QAction* contextExit = named("N9");
};

struct FormControls {
    FormControls() = default; // no window: every control is null
    explicit FormControls(const QObject& window)
        : screens(&window),
          customer(&window),
          catalog(&window),
          adverts(&window),
          account(&window),
          menu(&window)
    {
    }

    ScreenControls screens;
    CustomerControls customer;
    CatalogControls catalog;
    AdvertsControls adverts;
    AccountControls account;
    MenuControls menu;
};

// A command in a table of test cases: a menu action or a button, taken from
// the window's controls once they are looked up.
using Command = QObject* (*)(const FormControls&);
