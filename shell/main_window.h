#pragma once

#include "shell/commands.h"
#include "shell/screen.h"

#include <QFont>
#include <QMainWindow>

#include <array>

class QMenu;
class QMenuBar;

namespace purchases {
class Ledger;
}
namespace toolkit {
class Dialogs;
}
class AccountScreen;
class AdvertsScreen;
class CatalogScreen;
class CustomerScreen;

// The shop's main window: four screens on one rectangle (customer data,
// catalog, adverts, account), the menus, and the registration gate in front
// of the catalog and the account. Every command the user gives ends in one
// slot here or on the screen it concerns.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The boxes the window reports through and the purchases it records;
    // both must outlive the window.
    MainWindow(toolkit::Dialogs& dialogs, purchases::Ledger& purchases, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's font: the design's 8 points at 96 DPI in a face with
    // Cyrillic glyphs.
    static QFont designFont();

    // A customer summary exists: the catalog and the account are open.
    bool IsRegistered() const;

private Q_SLOTS:
    void showAdverts();
    void openRegistration();
    void enterCustomerData();
    void clearCustomerData();
    void redoRegistration();
    void openCatalog();
    void openAccount();
    void openAccountFromCatalog();
    void addToPurchases();
    void showBill();
    void returnPurchases();
    void confirmExit();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    form1::CommandSink commandSink();
    void buildRemainingScreens();
    void chainTabStops();
    std::array<form1::Screen*, 4> screens() const;
    void run(Command command, QObject* source);
    void buildMenus();
    void openMenusFromKeyboardAndRightClick();
    void ShowScreen(form1::Screen* screen);
    void ShowGatedScreen(form1::Screen* screen, QStringView refusal);
    void EnterCustomerData(bool reportMissing);

    toolkit::Dialogs& dialogs_;
    purchases::Ledger& purchases_;

    CustomerScreen* customer_ = nullptr;
    CatalogScreen* catalog_ = nullptr;
    AdvertsScreen* adverts_ = nullptr;
    AccountScreen* account_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    bool screensQueued_ = false;
};
