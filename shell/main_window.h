#pragma once

#include "shell/screen.h"

#include <QFont>
#include <QMainWindow>

#include <array>

class QMenu;
class QMenuBar;

namespace purchases {
class Ledger;
}
namespace controls {
class Dialogs;
}
class AccountScreen;
class AdvertsScreen;
class CatalogScreen;
class CustomerScreen;

// The shop's main window: four screens on one rectangle (customer data,
// catalog, adverts, account), the menus, and the registration gate in front
// of the catalog and the account.
//
// A click reaches its slot by one connect: a screen connects its own
// controls, to its own slots or to a signal that asks for another screen
// (say, CatalogScreen::accountRequested); the window connects those signals
// and its menu commands to the slots below.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The boxes the window reports through and the purchases it records;
    // both must outlive the window.
    MainWindow(controls::Dialogs& dialogs, purchases::Ledger& purchases, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's font: the design's 8 points at 96 DPI in a face with
    // Cyrillic glyphs.
    static QFont designFont();

    // A customer summary exists: the catalog and the account are open.
    bool isRegistered() const;

private Q_SLOTS:
    // "Реклама".
    void showAdverts();
    // "Въведи Данни на Потребител", "Премини към Регистрация": the customer
    // data screen, entering the data quietly.
    void openRegistration();
    // "Грешка по Регистрацията?": the customer data screen, emptied.
    void resetRegistration();
    // "Изтрии данни на потребител": the customer data emptied, on any screen.
    void clearCustomerData();
    // "Търсене", "Към Каталог", "Каталог".
    void openCatalog();
    // "Сметка".
    void openAccount();
    // "Премини към Сметка": as "Сметка", with its own refusal.
    void openAccountFromCatalog();
    // "Добави ": the article chosen in the catalog into the purchases.
    void addToPurchases();
    // "Изход" in either menu or on the account screen.
    void confirmExit();

private:
    void ensureScreens();
    void chainTabStops();
    std::array<form1::Screen*, 4> screens() const;
    void buildMenus();
    void connectMenus();
    void openMenusFromKeyboardAndRightClick();
    void showScreen(form1::Screen& screen);
    void showGatedScreen(form1::Screen& screen, QStringView refusal);

    controls::Dialogs& dialogs_;
    purchases::Ledger& purchases_;

    // The start screen is built with the window, the others by
    // ensureScreens(): after it, none of the four is null.
    CustomerScreen* customer_ = nullptr;
    CatalogScreen* catalog_ = nullptr;
    AdvertsScreen* adverts_ = nullptr;
    AccountScreen* account_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* popupMenu_ = nullptr;
};
