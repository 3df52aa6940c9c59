#include "shell/main_window.h"

#include "controls/dialogs.h"
#include "desktop/application_font.h"
#include "desktop/enter_on_buttons.h"
#include "desktop/first_frame.h"
#include "desktop/menu_bar_key.h"
#include "desktop/stacking.h"
#include "shell/account_screen.h"
#include "shell/adverts_screen.h"
#include "shell/catalog_screen.h"
#include "shell/customer_screen.h"
#include "shell/form1_design.h"
#include "shell/messages.h"

#include <QAction>
#include <QGuiApplication>
#include <QHash>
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
// descriptions and the other screens. Once it has run, every screen exists.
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
    connect(account_, &AccountScreen::registrationResetRequested, this,
            &MainWindow::resetRegistration);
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
    std::vector<Screen*> built;
    for (Screen* s : screens()) {
        if (s)
            built.push_back(s);
    }
    std::sort(built.begin(), built.end(),
              [](auto* a, auto* b) { return a->tabOrder() < b->tabOrder(); });
    std::vector<QWidget*> chain;
    for (Screen* s : built)
        chain.insert(chain.end(), s->tabStops().begin(), s->tabStops().end());
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

CustomerScreen& MainWindow::customerScreen()
{
    ensureScreens();
    return *customer_;
}

CatalogScreen& MainWindow::catalogScreen()
{
    ensureScreens();
    return *catalog_;
}

AccountScreen& MainWindow::accountScreen()
{
    ensureScreens();
    return *account_;
}

std::array<Screen*, 4> MainWindow::screens() const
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

// Each row of the menu design is made, named, connected to its command and
// added where the design puts it, in this order; a menu on the bar comes
// before its items.
void MainWindow::buildMenus()
{
    menuBar_ = menuBar();
    menuBar_->setObjectName(QLatin1StringView(form1::kMenuBar));
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QLatin1StringView(form1::kPopupMenu));

    // The menus on the bar made so far, by design name.
    QHash<QString, QMenu*> menus;
    auto placeFor = [&](const char* parent) -> QWidget* {
        if (qstrcmp(parent, form1::kMenuBar) == 0)
            return menuBar_;
        if (qstrcmp(parent, form1::kPopupMenu) == 0)
            return popupMenu_;
        QMenu* menu = menus.value(QLatin1StringView(parent));
        if (!menu)
            qFatal("The menu design puts an item into %s, which is no menu on the bar", parent);
        return menu;
    };
    for (const form1::MenuDesign& m : form1::menus()) {
        const QString name = QLatin1StringView(m.name);
        const QString caption = m.caption.toString();
        if (!m.command) {
            if (qstrcmp(m.parent, form1::kMenuBar) != 0)
                qFatal("The menu design's %s does nothing and is no menu on the bar", m.name);
            QMenu* menu = menuBar_->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            continue;
        }
        QWidget* place = placeFor(m.parent);
        auto* action = new QAction(caption, place);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, m.command);
        place->addAction(action);
    }

    openMenusFromKeyboardAndRightClick();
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
void MainWindow::showScreen(Screen& screen)
{
    ensureScreens();
    const std::array<Screen*, 4> all = screens();
    for (Screen* s : all) {
        if (s != &screen && !s->isHidden())
            s->rememberFocus();
    }
    screen.show();
    screen.focusControl();
    for (Screen* s : all) {
        if (s != &screen)
            s->hide();
    }
}

// Before the screens are built nobody can have entered a summary.
bool MainWindow::isRegistered() const { return customer_ && customer_->hasSummary(); }

// The screen is shown first, so that it stands behind the refusal; a
// registered customer's summary goes along to it.
void MainWindow::showGatedScreen(Screen& screen, QStringView refusal)
{
    showScreen(screen);
    if (isRegistered()) {
        screen.takeCustomerSummary(customerScreen().summary());
    } else {
        dialogs_.message(refusal.toString());
        showScreen(customerScreen());
    }
}

void MainWindow::showAdverts() { showScreen(*adverts_); }

void MainWindow::openRegistration()
{
    showScreen(customerScreen());
    customerScreen().enterCustomerData(CustomerScreen::IfFieldMissing::StayQuiet);
}

void MainWindow::resetRegistration()
{
    showScreen(customerScreen());
    customerScreen().clearData();
}

void MainWindow::clearCustomerData() { customerScreen().clearData(); }

void MainWindow::openCatalog() { showGatedScreen(catalogScreen(), messages::kNotRegistered); }

void MainWindow::openAccount() { showGatedScreen(accountScreen(), messages::kNotRegistered); }

void MainWindow::openAccountFromCatalog()
{
    showGatedScreen(accountScreen(), messages::kMissingData);
}

void MainWindow::addToPurchases(std::optional<catalog::Article> article, int chosenIndex)
{
    accountScreen().addPurchase(article, chosenIndex);
}

void MainWindow::confirmExit()
{
    if (dialogs_.question(messages::kConfirmExit.toString()))
        close();
}
