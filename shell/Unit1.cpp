/*
 * Builds the shop's main window from the design tables in form1 and connects its controls to the
 * shop's logic. The constructor creates the widgets under their design names, finds them again by
 * those names to fill the member pointers, and then connects the handlers, so these steps cannot
 * change places. Handlers read controls, call the catalog, customer, adverts or ledger code, and
 * write the result back. Much of the state lives in the controls: text in memo1 means the customer
 * is registered, which opens the catalog and account screens, and the items of RadioGroup4 give an
 * article index its meaning. The purchase total is kept apart, in ledger_.
 */
#include "shell/Unit1.h"

#include "adverts/shops.h"
#include "catalog/catalog.h"
#include "catalog/search.h"
#include "customer/customer_data.h"
#include "shell/form1_design.h"
#include "adverts/pictures.h"
#include "toolkit/choice_group.h"
#include "toolkit/dialogs.h"
#include "toolkit/enter_on_buttons.h"
#include "toolkit/memo.h"
#include "toolkit/picture_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The design tables hold their texts as UTF-8 char pointers; captions and object names both pass
// through here, so lookups by name compare equal strings.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// Makes the bare widget for one design row, with its caption or starting content. Name, geometry
// and visibility are left to buildFromDesign, which treats all kinds alike. The parent owns the
// result.
QWidget* createControl(const form1::ControlDesign& d, QWidget* parent)
{
    using form1::Kind;
    const QString caption = utf8(d.caption);
    switch (d.kind) {
    case Kind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return panel;
    }
    case Kind::Label:
        return new QLabel(caption, parent);
    case Kind::Edit: {
        auto* edit = new QLineEdit(parent);
        // QLineEdit would otherwise cut the text at its default of 32767 characters.
        edit->setMaxLength(std::numeric_limits<int>::max()); // free text, no length limit
        return edit;
    }
    case Kind::Memo: {
        auto* memo = new toolkit::Memo(parent);
        // The starting lines are looked up by the design name, because the widget has no object
        // name yet.
        memo->setLines(form1::initialLines(d.name));
        return memo;
    }
    case Kind::Button:
        return new QPushButton(caption, parent);
    case Kind::ChoiceGroup: {
        auto* group = new toolkit::ChoiceGroup(parent);
        group->setTitle(caption);
        group->setItems(form1::initialItems(d.name));
        return group;
    }
    case Kind::ListBox:
        return new QListWidget(parent);
    case Kind::Picture:
        return new toolkit::PictureBox(parent);
    }
    // Reached only by a kind that has no case above; buildFromDesign uses the result unchecked, so
    // a new kind needs its own case.
    return nullptr;
}

// The widgets that take part in the tab chain for one control: a choice
// group's buttons, a container's tab stops in its own order, or the control.
void collectTabStops(const QHash<QString, QWidget*>& byName, const char* parent,
                     std::vector<QWidget*>& out)
{
    // Pointers into the design table are sorted here, not copies of its rows, so controls() has to
    // refer to storage that outlives the call.
    std::vector<const form1::ControlDesign*> children;
    for (const auto& d : form1::controls()) {
        if (qstrcmp(d.parent, parent) == 0 && d.tab != form1::kNoTabStop)
            children.push_back(&d);
    }
    // Tab numbers count within one parent. Rows with tabs 2, 0, 1 come out as 0, 1, 2, and rows
    // with equal numbers keep their design order.
    std::stable_sort(children.begin(), children.end(),
                     [](auto* a, auto* b) { return a->tab < b->tab; });
    for (const auto* d : children) {
        QWidget* w = byName.value(utf8(d->name));
        if (d->kind == form1::Kind::Panel) {
            // A panel is no stop itself: its children take its place, so everything inside it is
            // visited before the panel's next sibling.
            collectTabStops(byName, d->name, out);
        } else if (auto* group = qobject_cast<toolkit::ChoiceGroup*>(w)) {
            // The buttons that exist at this moment are taken, which are those of the group's
            // initial items.
            for (int i = 0; i < group->count(); ++i)
                out.push_back(group->button(i));
        } else {
            out.push_back(w);
        }
    }
}

} // namespace

TForm1::TForm1(toolkit::Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs)
{
    // Also creates both menus and sets MainMenu1 and PopupMenu1, which bindControls therefore does
    // not look up.
    buildFromDesign();
    bindControls();
    connectHandlers();
    toolkit::pressButtonsOnEnter(this);
}

TForm1::~TForm1() = default;

QFont TForm1::designFont()
{
    // Any sans-serif face with Cyrillic glyphs stands in for the design's.
    QFont font;
    // Qt tries the families in this order and falls back to another font if none is installed.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Arial")});
    // A size in pixels does not change with the screen's DPI setting, so the text keeps its
    // proportion to the fixed control geometry.
    font.setPixelSize(form1::kFontPixelSize);
    return font;
}

void TForm1::buildFromDesign()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(utf8(form1::kCaption));

    // Set before the controls are made: they inherit it, and the labels below measure their text
    // with it.
    setFont(designFont());

    // Controls placed on the form go on this central widget, so their design coordinates start
    // below the menu bar.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(client);

    QHash<QString, QWidget*> byName;
    // Design rows name "Form1" as their parent, so that name leads to the client area here,
    // although the window itself carries it as object name.
    byName.insert(QStringLiteral("Form1"), client);
    for (const auto& d : form1::controls()) {
        // A parent's row must come before its children's. A name not yet in the map gives a null
        // parent, and the control would become a separate window.
        QWidget* w = createControl(d, byName.value(utf8(d.parent)));
        w->setObjectName(utf8(d.name));
        w->setGeometry(d.left, d.top, d.width, d.height);
        // The design's left and top stay in force for a label, while its width and height give way
        // to the size of the text.
        if (auto* label = qobject_cast<QLabel*>(w))
            label->adjustSize(); // labels size themselves to their text
        // An explicit hide() is remembered, so the control stays hidden when the window is shown;
        // the others appear together with their parent.
        if (!d.visible)
            w->hide();
        byName.insert(w->objectName(), w);
    }

    for (const auto& b : form1::buddies()) {
        auto* label = qobject_cast<QLabel*>(byName.value(utf8(b.label)));
        QWidget* control = byName.value(utf8(b.control));
        // The buddy link lets a mnemonic in the label's text move the focus to the control.
        label->setBuddy(control);
        // Only some of Qt's controls take their name from a buddy label.
        control->setAccessibleName(label->text());
    }

    // Runs after the buddies, so a name given here replaces the one taken from a label.
    for (const auto& a : form1::accessibleNames())
        byName.value(utf8(a.control))->setAccessibleName(utf8(a.name));
    // Each shop's description is named after its shop.
    for (const auto& shop : adverts::kShops) {
        // Only the shop's name is trimmed; the space that ends the prefix has to stay.
        byName.value(utf8(shop.memo))
            ->setAccessibleName(QStringLiteral("Описание на магазин ") + utf8(shop.name).trimmed());
    }

    std::vector<QWidget*> tabStops;
    collectTabStops(byName, "Form1", tabStops);
    // Each call links one pair, so stops A, B, C need (A, B) and then (B, C). Starting at 1 makes
    // an empty or single-entry list a plain no-op.
    for (size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);

    buildMenus();

    // The menu bar takes its height out of the window, so it is added to keep the client area at
    // its designed size. This needs buildMenus to have run.
    resize(form1::kClientWidth, form1::kClientHeight + MainMenu1->sizeHint().height());
    // Only platforms that let a program place its own windows get the
    // designed position; Wayland, for one, does not.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        move(form1::kLeft, form1::kTop);
}

void TForm1::buildMenus()
{
    // QMainWindow creates the bar on this first call and owns it.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QHash<QString, QMenu*> submenus;
    // Tells whether a menu row has rows of its own beneath it, which decides between a submenu and
    // a plain entry on the bar.
    auto hasItems = [](const char* name) {
        const auto all = form1::menus();
        return std::any_of(all.begin(), all.end(),
                           [name](const auto& m) { return qstrcmp(m.parent, name) == 0; });
    };
    for (const auto& m : form1::menus()) {
        const QString caption = utf8(m.caption);
        QAction* action = nullptr;
        // The bar's entries with children become submenus and are remembered by name, so that
        // later rows can be added to them.
        if (qstrcmp(m.parent, "MainMenu1") == 0 && hasItems(m.name)) {
            QMenu* sub = MainMenu1->addMenu(caption);
            sub->setObjectName(utf8(m.name));
            submenus.insert(sub->objectName(), sub);
            action = sub->menuAction();
        } else if (qstrcmp(m.parent, "MainMenu1") == 0) {
            action = MainMenu1->addAction(caption);
        } else if (qstrcmp(m.parent, "PopupMenu1") == 0) {
            action = PopupMenu1->addAction(caption);
        } else {
            // What remains belongs to a submenu, whose row must come earlier in the table: value()
            // gives null for a name not yet inserted.
            action = submenus.value(utf8(m.parent))->addAction(caption);
        }
        // For a submenu, the menu and its action now share one name. Lookups by name therefore
        // have to ask for the right type, as bindControls does through the member's type.
        action->setObjectName(utf8(m.name));
    }

    // F10 opens the menu bar from the keyboard, as Alt does.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        MainMenu1->setFocus(Qt::ShortcutFocusReason);
        // Activating the first action opens its menu. constFirst() needs at least one entry on the
        // bar.
        MainMenu1->setActiveAction(MainMenu1->actions().constFirst());
    });

    // The window's context menu opens on a right click anywhere on it that
    // has no menu of its own (text boxes keep their editing menu).
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position relative to the window, while popup() expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });
}

void TForm1::bindControls()
{
    // The member's declared type picks the type searched for: N1 finds a QMenu and N3 a QAction. A
    // control whose design kind does not match its declaration is not found.
    auto get = [this](auto*& member, const char* name) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
        // The search covers all descendants, so controls inside panels are found from the window.
        // Names must be unique within a type.
        member = findChild<T*>(utf8(name));
        // Checked in debug builds only; the name in the message shows which control is absent from
        // the design.
        Q_ASSERT_X(member, "TForm1", name);
    };
    get(Panel1, "Panel1"), get(Panel2, "Panel2"), get(Panel3, "Panel3");
    get(Panel4, "Panel4"), get(Panel5, "Panel5");
    get(Label1, "Label1"), get(Label2, "Label2"), get(Label3, "Label3");
    get(Label4, "Label4"), get(Label5, "Label5"), get(Label6, "Label6");
    get(Label7, "Label7"), get(Label8, "Label8"), get(Label9, "Label9");
    get(Label10, "Label10"), get(Label11, "Label11"), get(Label12, "Label12");
    get(Edit1, "Edit1"), get(Edit2, "Edit2"), get(Edit3, "Edit3"), get(Edit4, "Edit4");
    get(Edit5, "Edit5"), get(Edit6, "Edit6"), get(Edit7, "Edit7"), get(Edit8, "Edit8");
    get(memo1, "memo1"), get(Memo2, "Memo2"), get(Memo3, "Memo3"), get(Memo4, "Memo4");
    get(Memo5, "Memo5"), get(Memo6, "Memo6"), get(Memo7, "Memo7"), get(memo8, "memo8");
    get(memo9, "memo9");
    get(Button1, "Button1"), get(Button2, "Button2"), get(Button3, "Button3");
    get(Button4, "Button4"), get(Button5, "Button5"), get(Button6, "Button6");
    get(Button7, "Button7"), get(Button8, "Button8"), get(Button9, "Button9");
    get(Button10, "Button10"), get(Button11, "Button11"), get(Button12, "Button12");
    get(Button13, "Button13");
    get(RadioGroup1, "RadioGroup1"), get(RadioGroup2, "RadioGroup2");
    get(RadioGroup3, "RadioGroup3"), get(RadioGroup4, "RadioGroup4");
    get(RadioGroup5, "RadioGroup5"), get(RadioGroup6, "RadioGroup6");
    get(RadioGroup7, "RadioGroup7");
    get(ListBox1, "ListBox1");
    get(Image1, "Image1"), get(Image2, "Image2");
    get(N1, "N1"), get(N2, "N2");
    get(N3, "N3"), get(N4, "N4"), get(N5, "N5"), get(N6, "N6");
    get(N7, "N7"), get(N8, "N8"), get(N9, "N9");

    // The pictures can be set only now, once the two pointers above are bound.
    Image1->setPicture(adverts::firstPicture(), adverts::decodePicture);
    Image2->setPicture(adverts::secondPicture(), adverts::decodePicture);
}

void TForm1::connectHandlers()
{
    using Handler = void (TForm1::*)();
    struct Binding {
        QObject* sender;
        Handler handler;
    };
    // RadioGroup1 to RadioGroup3 have no entry: Button6Click reads them when a search is started.
    // N1 and N2 are submenus and only open.
    const Binding bindings[] = {
        {Button1, &TForm1::Button1Click},     {Button2, &TForm1::Button2Click},
        {Button3, &TForm1::Button3Click},     {Button4, &TForm1::Button4Click},
        {Button5, &TForm1::Button5Click},     {Button6, &TForm1::Button6Click},
        {Button7, &TForm1::Button7Click},     {Button8, &TForm1::Button8Click},
        {Button9, &TForm1::Button9Click},     {Button10, &TForm1::Button10Click},
        {Button11, &TForm1::Button11Click},   {Button12, &TForm1::Button12Click},
        {Button13, &TForm1::Button13Click},   {RadioGroup4, &TForm1::RadioGroup4Click},
        {RadioGroup5, &TForm1::RadioGroup5Click}, {RadioGroup6, &TForm1::RadioGroup6Click},
        {RadioGroup7, &TForm1::RadioGroup7Click}, {N3, &TForm1::N3Click},
        {N4, &TForm1::N4Click},               {N5, &TForm1::N5Click},
        {N6, &TForm1::N6Click},               {N7, &TForm1::N7Click},
        {N8, &TForm1::N8Click},               {N9, &TForm1::N9Click},
    };
    // Buttons, choice groups and menu actions announce a click through different signals, so the
    // sender's type selects the connection. A null sender matches no branch and stays unconnected,
    // hence bindControls first. The bool that clicked and triggered carry is dropped, as the
    // handlers take no argument.
    for (const auto& b : bindings) {
        if (auto* button = qobject_cast<QAbstractButton*>(b.sender))
            connect(button, &QAbstractButton::clicked, this, b.handler);
        else if (auto* group = qobject_cast<toolkit::ChoiceGroup*>(b.sender))
            connect(group, &toolkit::ChoiceGroup::choiceClicked, this, b.handler);
        else if (auto* action = qobject_cast<QAction*>(b.sender))
            connect(action, &QAction::triggered, this, b.handler);
    }
}

std::array<QLineEdit*, 8> TForm1::customerEdits() const
{
    // The order is part of the contract: the edit at position i supplies fields[i] in
    // EnterCustomerData.
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
}

std::array<toolkit::ChoiceGroup*, 3> TForm1::cityGroups() const
{
    return {RadioGroup5, RadioGroup6, RadioGroup7};
}

std::array<toolkit::Memo*, 6> TForm1::advertMemos() const
{
    return {Memo3, Memo4, Memo5, Memo6, Memo7, memo8};
}

// ---- Screen switching and the registration gate ----------------------------

void TForm1::ShowScreen(QWidget* screen)
{
    // One pass shows the wanted panel and hides the other three. Panel5 is left out because it is
    // the frame around the bill, not a screen.
    for (QFrame* panel : {Panel1, Panel2, Panel3, Panel4})
        panel->setVisible(panel == screen);
}

// No separate flag exists: EnterCustomerData registers by filling memo1, and ClearCustomerData
// ends the registration by emptying it.
bool TForm1::IsRegistered() const { return !memo1->text().isEmpty(); }

void TForm1::ShowGatedScreen(QWidget* screen, const QString& refusal)
{
    // The switch comes before the check, so a refusal is reported with the requested screen
    // showing, and the customer data screen follows after the message.
    ShowScreen(screen);
    if (IsRegistered()) {
        // The account screen shows a copy of the customer summary, renewed at each opening.
        if (screen == Panel4)
            memo9->setLines(memo1->lines());
        return;
    }
    dialogs_.message(refusal);
    ShowScreen(Panel1);
}

void TForm1::N8Click() { ShowScreen(Panel3); }

void TForm1::N3Click()
{
    ShowScreen(Panel1);
    // Data already typed in is accepted on the way, but missing fields bring no message, since the
    // user only asked for the screen.
    EnterCustomerData(false);
}

void TForm1::Button12Click() { N3Click(); }

void TForm1::Button11Click()
{
    ShowScreen(Panel1);
    ClearCustomerData();
}

void TForm1::N5Click() { ShowGatedScreen(Panel2, QStringLiteral("Не сте добавен към регистрираните")); }
void TForm1::Button7Click() { ShowGatedScreen(Panel2, QStringLiteral("Не сте добавен към регистрираните")); }
void TForm1::Button13Click() { ShowGatedScreen(Panel2, QStringLiteral("Не сте добавен към регистрираните")); }
void TForm1::N6Click() { ShowGatedScreen(Panel4, QStringLiteral("Не сте добавен към регистрираните")); }
// Goes through the same gate as N6Click and differs only in the refusal text.
void TForm1::Button5Click() { ShowGatedScreen(Panel4, QStringLiteral("Не са попълнени всички данни")); }

// ---- Customer data ----------------------------------------------------------

void TForm1::EnterCustomerData(bool reportMissing)
{
    customer::Fields fields;
    const auto edits = customerEdits();
    for (size_t i = 0; i < edits.size(); ++i)
        fields[i] = edits[i]->text();

    // With a field missing, the edits and memo1 both stay as they are, so an earlier registration
    // still stands.
    if (customer::firstMissingField(fields)) {
        if (reportMissing)
            dialogs_.message(QStringLiteral("Не са попълнени всички данни"));
        return;
    }
    // Filling memo1 is what registers the customer; the edits are emptied only after their texts
    // have been copied into fields.
    memo1->setLines(customer::customerSummary(fields));
    // setText, unlike clear(), also drops the edit's undo history, so the
    // full card number cannot be brought back with Ctrl+Z.
    for (QLineEdit* edit : edits)
        edit->setText(QString());
}

void TForm1::ClearCustomerData()
{
    // Ends the registration. The ledger and the purchase list are not touched.
    memo1->clearLines();
    for (QLineEdit* edit : customerEdits())
        edit->setText(QString());
}

void TForm1::Button1Click() { EnterCustomerData(true); }
void TForm1::Button2Click() { ClearCustomerData(); }
void TForm1::N4Click() { ClearCustomerData(); }

// ---- The catalog --------------------------------------------------------------

void TForm1::RadioGroup4Click()
{
    const int index = RadioGroup4->itemIndex();
    // The list may hold search results instead of all articles, so the index means something only
    // together with the items now shown.
    const auto article = catalog::ChosenArticle(RadioGroup4->items(), index);
    if (!article)
        return;
    Memo2->setLines(catalog::descriptionLines(*article, index));
}

void TForm1::Button4Click()
{
    Memo2->clearLines();
    // An index of -1 leaves a group with nothing chosen, so the next search starts without
    // criteria.
    for (toolkit::ChoiceGroup* group : {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4})
        group->setItemIndex(-1);
    RadioGroup4->setItems(catalog::fullArticleList());
}

void TForm1::Button6Click()
{
    // The old description goes even when the search gives no list; in that case RadioGroup4 keeps
    // the items it has.
    Memo2->clearLines();
    const auto lines = catalog::searchLines(RadioGroup1->itemIndex(), RadioGroup2->itemIndex(),
                                            RadioGroup3->itemIndex());
    if (lines)
        RadioGroup4->setItems(*lines);
}

// ---- Purchases and the bill --------------------------------------------------

void TForm1::Button3Click()
{
    // Read once, so that the article looked up and the entry's text rest on the same choice.
    const int index = RadioGroup4->itemIndex();
    // A refused purchase gives no entry, so the list box and the total stay in step.
    if (const auto entry = ledger_.add(catalog::ChosenArticle(RadioGroup4->items(), index), index))
        ListBox1->addItems(*entry);
}

void TForm1::Button8Click()
{
    Label12->setText(ledger_.bill());
    // The label was sized for its earlier text; going from "0" to "1200" would cut off digits
    // without this.
    Label12->adjustSize();
}

void TForm1::Button9Click()
{
    // Total and list box are emptied together, as the ledger keeps no entries of its own.
    ledger_.returnAll();
    ListBox1->clear();
}

// ---- Adverts ------------------------------------------------------------------

void TForm1::ShowChosenShop(toolkit::ChoiceGroup* city)
{
    // The three city groups act as one choice: picking a shop in one city clears the choice in the
    // other two.
    for (toolkit::ChoiceGroup* other : cityGroups()) {
        if (other != city)
            other->setItemIndex(-1);
    }
    // Hiding all six first means at most one description is visible, whichever was shown before.
    for (toolkit::Memo* memo : advertMemos())
        memo->hide();
    // Kept in a local variable so that the pointer from constData() stays valid during the lookup.
    const QByteArray group = city->objectName().toUtf8();
    // Group name and item index together select the memo. A pair without a shop gives none, and
    // all descriptions stay hidden.
    if (const auto memo = adverts::memoFor(group.constData(), city->itemIndex()))
        findChild<toolkit::Memo*>(utf8(*memo))->show();
}

void TForm1::RadioGroup5Click() { ShowChosenShop(RadioGroup5); }
void TForm1::RadioGroup6Click() { ShowChosenShop(RadioGroup6); }
void TForm1::RadioGroup7Click() { ShowChosenShop(RadioGroup7); }

// ---- Exit ---------------------------------------------------------------------

void TForm1::ConfirmExit()
{
    // Closes the window instead of ending the program directly; by default Qt quits once the last
    // window is closed.
    if (dialogs_.question(QStringLiteral("Сигурни ли сте, че искате да излезете?")))
        close();
}

void TForm1::N7Click() { ConfirmExit(); }
void TForm1::N9Click() { ConfirmExit(); }
void TForm1::Button10Click() { ConfirmExit(); }
