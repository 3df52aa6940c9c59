#pragma once

#include "purchases/ledger.h"

#include <QFont>
#include <QMainWindow>

#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace toolkit {
class ChoiceGroup;
class Dialogs;
class Memo;
class PictureBox;
} // namespace toolkit

// The shop's main window: four screens on one rectangle (customer data,
// catalog, adverts, account), the menus, and one click handler per control
// event. The controls keep their designer names; the handlers only read
// controls, call the shop's logic, and write controls.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The boxes the window reports through; they must outlive the window.
    explicit TForm1(toolkit::Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    qint32 PurchaseTotal() const { return ledger_.total(); }

    // The window's font: the design's 8 points at 96 DPI in a face with
    // Cyrillic glyphs.
    static QFont designFont();

    // Screens.
    QFrame* Panel1 = nullptr; // customer data
    QFrame* Panel2 = nullptr; // catalog
    QFrame* Panel3 = nullptr; // adverts
    QFrame* Panel4 = nullptr; // account
    QFrame* Panel5 = nullptr; // frame around the bill

    // Customer data screen.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    toolkit::Memo* memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button7 = nullptr;

    // Catalog screen.
    toolkit::ChoiceGroup* RadioGroup1 = nullptr;
    toolkit::ChoiceGroup* RadioGroup2 = nullptr;
    toolkit::ChoiceGroup* RadioGroup3 = nullptr;
    toolkit::ChoiceGroup* RadioGroup4 = nullptr;
    toolkit::Memo* Memo2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

    // Adverts screen.
    QLabel* Label9 = nullptr;
    toolkit::PictureBox* Image1 = nullptr;
    toolkit::PictureBox* Image2 = nullptr;
    toolkit::ChoiceGroup* RadioGroup5 = nullptr;
    toolkit::ChoiceGroup* RadioGroup6 = nullptr;
    toolkit::ChoiceGroup* RadioGroup7 = nullptr;
    toolkit::Memo* Memo3 = nullptr;
    toolkit::Memo* Memo4 = nullptr;
    toolkit::Memo* Memo5 = nullptr;
    toolkit::Memo* Memo6 = nullptr;
    toolkit::Memo* Memo7 = nullptr;
    toolkit::Memo* memo8 = nullptr;
    QPushButton* Button12 = nullptr;

    // Account screen.
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    toolkit::Memo* memo9 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button8 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button13 = nullptr;

    // Menus.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* N1 = nullptr; // "Начало"
    QMenu* N2 = nullptr; // "Каталог"
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;

    // Screen switching and the registration gate.
    void ShowScreen(QWidget* screen);
    bool IsRegistered() const;
    void ShowGatedScreen(QWidget* screen, const QString& refusal);

    // Customer data.
    void EnterCustomerData(bool reportMissing);
    void ClearCustomerData();

    void ConfirmExit();

    // Click handlers.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void RadioGroup4Click();
    void RadioGroup5Click();
    void RadioGroup6Click();
    void RadioGroup7Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N9Click();

private:
    void buildFromDesign();
    void buildMenus();
    void bindControls();
    void connectHandlers();
    void ShowChosenShop(toolkit::ChoiceGroup* city);

    std::array<QLineEdit*, 8> customerEdits() const;
    std::array<toolkit::ChoiceGroup*, 3> cityGroups() const;
    std::array<toolkit::Memo*, 6> advertMemos() const;

    toolkit::Dialogs& dialogs_;
    purchases::Ledger ledger_;
};
