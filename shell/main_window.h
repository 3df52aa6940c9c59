#pragma once

#include "catalog/catalog.h"
#include "shell/screen.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <optional>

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
// A command reaches its slot through one connect per hop. A screen connects
// its own controls, to its own slots or to a signal that asks for another
// screen (say, CatalogScreen::accountRequested); the window connects those
// signals and its menu actions to the slots below. So a menu command, or a
// click that stays on its screen, crosses one connect, and a click that
// reaches another screen two: "Добави " goes from the button to the catalog
// screen's slot, which sends the chosen article with purchaseRequested, and
// from that signal to addToPurchases().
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

public Q_SLOTS:
    // The window's commands. The menu design's rows name the ones its items
    // reach (form1::menus()); the screens' requests are connected to the
    // others. Each builds the screens it needs first, if they are not yet.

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
    void addToPurchases(std::optional<catalog::Article> article, int chosenIndex);
    // "Изход" in either menu or on the account screen.
    void confirmExit();

private:
    void ensureScreens();
    CustomerScreen& customerScreen();
    CatalogScreen& catalogScreen();
    AccountScreen& accountScreen();
    void chainTabStops();
    std::array<Screen*, 4> screens() const;
    void buildMenus();
    void openMenusFromKeyboardAndRightClick();
    void showScreen(Screen& screen);
    void showGatedScreen(Screen& screen, QStringView refusal);

    controls::Dialogs& dialogs_;
    purchases::Ledger& purchases_;

    // The start screen is built with the window, the others by
    // ensureScreens(), as soon as the first frame is on screen or when a
    // command reaches one of them first: code that is not sure they are built
    // reaches them through customerScreen(), catalogScreen() and
    // accountScreen(), which build them if need be.
    CustomerScreen* customer_ = nullptr;
    CatalogScreen* catalog_ = nullptr;
    AdvertsScreen* adverts_ = nullptr;
    AccountScreen* account_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* popupMenu_ = nullptr;
};
