#include "shell/main_window.h"

#include "purchases/ledger.h"
#include "shell/account_screen.h"
#include "shell/adverts_screen.h"
#include "shell/catalog_screen.h"
#include "shell/customer_screen.h"
#include "shell/form1_design.h"
#include "shell/messages.h"
#include "toolkit/dialogs.h"
#include "toolkit/enter_on_buttons.h"
#include "toolkit/menu_bar_key.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(toolkit::Dialogs& dialogs, purchases::Ledger& purchases, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), purchases_(purchases)
{
    setObjectName(QLatin1StringView(form1::kWindow));
    setWindowTitle(form1::kCaption.toString());
    setFont(designFont());

    auto* client = new QWidget(this);
    client->setObjectName(u"Form1Client"_s);
    setCentralWidget(client);

    // Only the start screen is built before the first frame; the other three
    // follow as soon as it is on screen, or at once when a command needs them.
    adverts_ = new AdvertsScreen(commandSink(), client);
    chainTabStops();
    buildMenus();
    // Return and Enter press a focused button, as Space does.
    toolkit::pressButtonsOnEnter(this);

    resize(form1::kClientWidth, form1::kClientHeight + menuBar_->sizeHint().height());
    // Only platforms that let a program place its own windows get the
    // designed position; Wayland, for one, does not.
    if (QGuiApplication::platformName() == "xcb"_L1)
        move(form1::kLeft, form1::kTop);
}

MainWindow::~MainWindow() = default;

form1::CommandSink MainWindow::commandSink()
{
    return [this](Command command, QObject* source) { run(command, source); };
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (!customer_ && !screensQueued_) {
        screensQueued_ = true;
        // Queued, so that the frame being painted reaches the screen first.
        QTimer::singleShot(0, this, &MainWindow::buildRemainingScreens);
    }
}

void MainWindow::buildRemainingScreens()
{
    if (customer_)
        return;
    QWidget* client = centralWidget();
    customer_ = new CustomerScreen(commandSink(), client);
    catalog_ = new CatalogScreen(commandSink(), client);
    account_ = new AccountScreen(commandSink(), client);

    // The screens stand among the window's children, and so before assistive
    // technology, in the design's order, whichever was built first.
    for (form1::Screen* s : screens())
        s->raise();

    chainTabStops();
}

// One tab chain through the screens built so far, in the design's order; only
// the shown screen's controls take part.
void MainWindow::chainTabStops()
{
    std::vector<form1::Screen*> built;
    for (form1::Screen* s : screens()) {
        if (s)
            built.push_back(s);
    }
    std::sort(built.begin(), built.end(),
              [](auto* a, auto* b) { return a->tabOrder() < b->tabOrder(); });
    std::vector<QWidget*> chain;
    for (form1::Screen* s : built)
        chain.insert(chain.end(), s->tabStops().begin(), s->tabStops().end());
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

std::array<form1::Screen*, 4> MainWindow::screens() const
{
    return {customer_, catalog_, adverts_, account_};
}

QFont MainWindow::designFont()
{
    // Any sans-serif face with Cyrillic glyphs stands in for the design's.
    // Built from nothing and regular by name: a default QFont would copy the
    // desktop's font, slant and weight included.
    QFont font(QStringList{u"Liberation Sans"_s, u"DejaVu Sans"_s, u"Arial"_s});
    font.setPixelSize(form1::kFontPixelSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

void MainWindow::buildMenus()
{
    menuBar_ = menuBar();
    menuBar_->setObjectName(QLatin1StringView(form1::kMenuBar));
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QLatin1StringView(form1::kPopupMenu));

    auto menuNamed = [this](const char* name) {
        QMenu* menu = menuBar_->findChild<QMenu*>(QLatin1StringView(name));
        if (!menu)
            qFatal("The menu design puts an item into %s, which is no menu on the bar", name);
        return menu;
    };
    for (const form1::MenuDesign& m : form1::menus()) {
        const QString caption = m.caption.toString();
        QAction* action = nullptr;
        if (qstrcmp(m.parent, form1::kMenuBar) == 0 && form1::hasMenuItems(m.name)) {
            QMenu* menu = menuBar_->addMenu(caption);
            menu->setObjectName(QLatin1StringView(m.name));
            action = menu->menuAction();
        } else if (qstrcmp(m.parent, form1::kMenuBar) == 0) {
            action = menuBar_->addAction(caption);
        } else if (qstrcmp(m.parent, form1::kPopupMenu) == 0) {
            action = popupMenu_->addAction(caption);
        } else {
            action = menuNamed(m.parent)->addAction(caption);
        }
        action->setObjectName(QLatin1StringView(m.name));
        if (m.command != Command::None) {
            connect(action, &QAction::triggered, this,
                    [this, action, command = m.command] { run(command, action); });
        }
    }

    openMenusFromKeyboardAndRightClick();
}

void MainWindow::openMenusFromKeyboardAndRightClick()
{
    // F10 opens the menu bar from the keyboard, exactly as Alt does.
    toolkit::addMenuBarKey(menuBar_);

    // The window's context menu opens on a right click anywhere on it that
    // has no menu of its own (text boxes keep their editing menu).
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popupMenu_->popup(mapToGlobal(pos)); });
}

// Which slot carries out each command the design gives a control.
void MainWindow::run(Command command, QObject* source)
{
    buildRemainingScreens();
    switch (command) {
    case Command::None: break;
    case Command::ShowAdverts: showAdverts(); break;
    case Command::OpenRegistration: openRegistration(); break;
    case Command::EnterCustomerData: enterCustomerData(); break;
    case Command::ClearCustomerData: clearCustomerData(); break;
    case Command::RedoRegistration: redoRegistration(); break;
    case Command::OpenCatalog: openCatalog(); break;
    case Command::OpenAccount: openAccount(); break;
    case Command::OpenAccountFromCatalog: openAccountFromCatalog(); break;
    case Command::DescribeArticle: catalog_->describeChosenArticle(); break;
    case Command::Search: catalog_->search(); break;
    case Command::ClearSearch: catalog_->clearSearch(); break;
    case Command::AddToPurchases: addToPurchases(); break;
    case Command::ShowBill: showBill(); break;
    case Command::ReturnPurchases: returnPurchases(); break;
    case Command::ChooseShop: adverts_->showShopChosenIn(source); break;
    case Command::Exit: confirmExit(); break;
    }
}

// ---- Screens and the registration gate -----------------------------------

// The keyboard focus moves along: it never stays behind on a hidden screen.
void MainWindow::ShowScreen(form1::Screen* screen)
{
    const std::array<form1::Screen*, 4> all = screens();
    for (form1::Screen* s : all) {
        if (s != screen && !s->isHidden())
            s->rememberFocus();
    }
    screen->show();
    screen->focusControl();
    for (form1::Screen* s : all) {
        if (s != screen)
            s->hide();
    }
}

bool MainWindow::IsRegistered() const { return customer_ && customer_->hasSummary(); }

// The screen is shown first, so that it stands behind the refusal.
void MainWindow::ShowGatedScreen(form1::Screen* screen, QStringView refusal)
{
    ShowScreen(screen);
    if (IsRegistered()) {
        if (screen == account_)
            account_->showCustomer(customer_->summary());
        return;
    }
    dialogs_.message(refusal.toString());
    ShowScreen(customer_);
}

void MainWindow::showAdverts() { ShowScreen(adverts_); }

void MainWindow::openRegistration()
{
    ShowScreen(customer_);
    EnterCustomerData(false);
}

void MainWindow::redoRegistration()
{
    ShowScreen(customer_);
    customer_->clearData();
}

void MainWindow::openCatalog() { ShowGatedScreen(catalog_, messages::kNotRegistered); }
void MainWindow::openAccount() { ShowGatedScreen(account_, messages::kNotRegistered); }
void MainWindow::openAccountFromCatalog() { ShowGatedScreen(account_, messages::kMissingData); }

// ---- Customer data ----------------------------------------------------------

void MainWindow::EnterCustomerData(bool reportMissing)
{
    if (!customer_->enterData() && reportMissing)
        dialogs_.message(messages::kMissingData.toString());
}

void MainWindow::enterCustomerData() { EnterCustomerData(true); }
void MainWindow::clearCustomerData() { customer_->clearData(); }

// ---- Purchases and the bill ---------------------------------------------------

void MainWindow::addToPurchases()
{
    const CatalogScreen::Choice chosen = catalog_->chosenArticle();
    if (const auto entry = purchases_.add(chosen.article, chosen.index))
        account_->appendPurchase(*entry);
}

void MainWindow::showBill() { account_->showBill(purchases_.bill()); }

void MainWindow::returnPurchases()
{
    purchases_.returnAll();
    account_->clearPurchases();
}

// ---- Exit -----------------------------------------------------------------------

void MainWindow::confirmExit()
{
    if (dialogs_.question(messages::kConfirmExit.toString()))
        close();
}
