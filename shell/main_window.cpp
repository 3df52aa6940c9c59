#include "shell/main_window.h"

#include "shell/account_screen.h"
#include "shell/adverts_screen.h"
#include "shell/catalog_screen.h"
#include "shell/customer_screen.h"
#include "shell/form1_design.h"
#include "shell/messages.h"
#include "desktop/application_font.h"
#include "controls/dialogs.h"
#include "desktop/enter_on_buttons.h"
#include "desktop/first_frame.h"
#include "desktop/menu_bar_key.h"
#include "desktop/stacking.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(controls::Dialogs& dialogs, purchases::Ledger& purchases, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), purchases_(purchases)
{
    setObjectName(QLatin1StringView(form1::kWindow));
    setWindowTitle(form1::kCaption.toString());
    setFont(designFont());

    auto* client = new QWidget(this);
    client->setObjectName(u"Form1Client"_s);
    setCentralWidget(client);

    // Only what the first frame shows is built before it: the start screen
    // without its hidden descriptions. The rest follows as soon as that
    // frame is on screen, or at once when a command needs it.
    adverts_ = new AdvertsScreen(client);
    desktop::callAfterFirstFrame(this, [this] { ensureScreens(); });
    connect(adverts_, &AdvertsScreen::registrationRequested, this, &MainWindow::openRegistration);
    chainTabStops();
    buildMenus();
    connectMenus();
    // Return and Enter press a focused button, as Space does.
    desktop::pressButtonsOnEnter(this);

    resize(form1::kClientWidth, form1::kClientHeight + menuBar_->sizeHint().height());
    // Only platforms that let a program place its own windows get the
    // designed position; Wayland, for one, does not.
    if (QGuiApplication::platformName() == "xcb"_L1)
        move(form1::kLeft, form1::kTop);
}

MainWindow::~MainWindow() = default;

// Builds what the first frame does not show: the start screen's hidden
// descriptions and the other three screens. Once it has run, every screen
// exists; every slot that reaches a screen runs it first, since a command can
// come before the first frame.
void MainWindow::ensureScreens()
{
    if (customer_)
        return;
    adverts_->buildDescriptions();
    QWidget* client = centralWidget();
    customer_ = new CustomerScreen(dialogs_, client);
    catalog_ = new CatalogScreen(client);
    account_ = new AccountScreen(purchases_, client);
    connect(customer_, &CustomerScreen::catalogRequested, this, &MainWindow::openCatalog);
    connect(catalog_, &CatalogScreen::purchaseRequested, this, &MainWindow::addToPurchases);
    connect(catalog_, &CatalogScreen::accountRequested, this, &MainWindow::openAccountFromCatalog);
    connect(account_, &AccountScreen::catalogRequested, this, &MainWindow::openCatalog);
    connect(account_, &AccountScreen::registrationResetRequested, this, &MainWindow::resetRegistration);
    connect(account_, &AccountScreen::exitRequested, this, &MainWindow::confirmExit);

    // The screens stand among the window's children, and so before assistive
    // technology, in the design's order, whichever was built first. Only the
    // new ones, hidden, move: the start screen is not painted again.
    desktop::stackUnderQuietly(customer_, adverts_);
    desktop::stackUnderQuietly(catalog_, adverts_);

    chainTabStops();
}

// One tab chain through the screens built so far (before ensureScreens(), the
// start screen alone), in the design's order; only the shown screen's controls
// take part.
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
    // Every other property as a font built from nothing has it, too, so that
    // no application font a desktop sets reaches the window.
    return desktop::completeFont(font);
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
    }

    openMenusFromKeyboardAndRightClick();
}

void MainWindow::connectMenus()
{
    auto item = [this](const char* name) {
        auto* action = findChild<QAction*>(QLatin1StringView(name));
        if (!action)
            qFatal("The menu design has no item %s", name);
        return action;
    };
    connect(item("N8"), &QAction::triggered, this, &MainWindow::showAdverts);
    connect(item("N3"), &QAction::triggered, this, &MainWindow::openRegistration);
    connect(item("N4"), &QAction::triggered, this, &MainWindow::clearCustomerData);
    connect(item("N5"), &QAction::triggered, this, &MainWindow::openCatalog);
    connect(item("N6"), &QAction::triggered, this, &MainWindow::openAccount);
    connect(item("N7"), &QAction::triggered, this, &MainWindow::confirmExit);
    connect(item("N9"), &QAction::triggered, this, &MainWindow::confirmExit);
}

void MainWindow::openMenusFromKeyboardAndRightClick()
{
    // F10 opens the menu bar from the keyboard, exactly as Alt does.
    desktop::addMenuBarKey(menuBar_);

    // The window's context menu opens on a right click anywhere on it that
    // has no menu of its own (text boxes keep their editing menu).
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popupMenu_->popup(mapToGlobal(pos)); });
}

// ---- Screens and the registration gate -----------------------------------

// The keyboard focus moves along: it never stays behind on a hidden screen.
void MainWindow::showScreen(form1::Screen& screen)
{
    const std::array<form1::Screen*, 4> all = screens();
    for (form1::Screen* s : all) {
        if (s != &screen && !s->isHidden())
            s->rememberFocus();
    }
    screen.show();
    screen.focusControl();
    for (form1::Screen* s : all) {
        if (s != &screen)
            s->hide();
    }
}

// Before the screens are built nobody can have entered a summary.
bool MainWindow::isRegistered() const { return customer_ && customer_->hasSummary(); }

// The screen is shown first, so that it stands behind the refusal.
void MainWindow::showGatedScreen(form1::Screen& screen, QStringView refusal)
{
    showScreen(screen);
    if (isRegistered()) {
        if (&screen == account_)
            account_->showCustomer(customer_->summary());
        return;
    }
    dialogs_.message(refusal.toString());
    showScreen(*customer_);
}

void MainWindow::showAdverts()
{
    ensureScreens();
    showScreen(*adverts_);
}

void MainWindow::openRegistration()
{
    ensureScreens();
    showScreen(*customer_);
    customer_->enterCustomerData(CustomerScreen::IfFieldMissing::StayQuiet);
}

void MainWindow::resetRegistration()
{
    ensureScreens();
    showScreen(*customer_);
    customer_->clearData();
}

void MainWindow::clearCustomerData()
{
    ensureScreens();
    customer_->clearData();
}

void MainWindow::openCatalog()
{
    ensureScreens();
    showGatedScreen(*catalog_, messages::kNotRegistered);
}

void MainWindow::openAccount()
{
    ensureScreens();
    showGatedScreen(*account_, messages::kNotRegistered);
}

void MainWindow::openAccountFromCatalog()
{
    ensureScreens();
    showGatedScreen(*account_, messages::kMissingData);
}

void MainWindow::addToPurchases()
{
    ensureScreens();
    const CatalogScreen::Choice chosen = catalog_->articleChoice();
    account_->addPurchase(chosen.article, chosen.index);
}

void MainWindow::confirmExit()
{
    if (dialogs_.question(messages::kConfirmExit.toString()))
        close();
}
