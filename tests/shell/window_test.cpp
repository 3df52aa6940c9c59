// The main window as built from its design: start state, layout, captions,
// tab order, menus and exit.
#include "support/window/window_fixture.h"

#include "controls/picture_box.h"
#include "support/facts/design_facts.h"
#include "support/facts/message_facts.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <optional>

namespace {

// Names and parents in the design facts are plain C strings in UTF-8, while Qt looks objects up by
// QString. The conversion goes through here so that both sides of a comparison are decoded the
// same way.
QString utf8(const char* s) { return QString::fromUtf8(s); }

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, StartsOnTheAdvertsScreenWithEverythingEmpty)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(visibleScreen(), QStringLiteral("adverts"));
    for (auto* memo : ui.adverts.descriptions()) {
        // The memos hold their text from the start and are merely hidden, so the line after this
        // one expects lines in a memo that nobody can see yet.
        EXPECT_TRUE(memo->isHidden()) << memo->objectName().toStdString();
        EXPECT_GT(memo->lines().size(), 0) << memo->objectName().toStdString();
    }
    EXPECT_TRUE(ui.adverts.picture1->isVisible());
    EXPECT_TRUE(ui.adverts.picture2->isVisible());
    EXPECT_TRUE(ui.adverts.picture1->hasPicture());
    EXPECT_TRUE(ui.adverts.picture2->hasPicture());
    // Eight null strings stand for the eight edit boxes. Qt compares a null and an empty QString
    // as equal, so it makes no difference which of the two an untouched box returns.
    EXPECT_EQ(editTexts(), QStringList(8, QString()));
    for (auto* memo : {ui.customer.summary, ui.catalog.description, ui.account.summary})
        EXPECT_TRUE(memo->isEmpty());
    EXPECT_EQ(ui.account.purchases->count(), 0);
    EXPECT_EQ(ui.account.bill->text(), QString());
    // An item index of -1 means that nothing is chosen. Index 0 would already be the first item,
    // so a group that preselects its first item fails here.
    for (auto* g : {ui.catalog.hardDisk, ui.catalog.ram, ui.catalog.priceRange, ui.catalog.articles,
                    ui.adverts.ruse, ui.adverts.varna, ui.adverts.sofia})
        EXPECT_EQ(g->itemIndex(), -1) << g->objectName().toStdString();
    EXPECT_EQ(ledger.total(), 0);
    EXPECT_FALSE(form.isRegistered());
}

// The class that stands for each kind of control of the design.
bool isOfKind(QWidget* w, facts::ControlKind kind)
{
    // There is no default branch: a kind that is not listed leaves the switch and reaches the
    // final return, so it matches no widget. The casts also accept subclasses of the named class.
    switch (kind) {
    case facts::ControlKind::Panel:
        // QLabel and QAbstractScrollArea, the base of QListWidget, both derive from QFrame. With
        // the first cast alone, a label or list box standing where a panel belongs would pass as
        // one.
        return qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w)
               && !qobject_cast<QAbstractScrollArea*>(w);
    case facts::ControlKind::Label:
        return qobject_cast<QLabel*>(w);
    case facts::ControlKind::Edit:
        return qobject_cast<QLineEdit*>(w);
    case facts::ControlKind::Memo:
        return qobject_cast<controls::Memo*>(w);
    case facts::ControlKind::Button:
        return qobject_cast<QPushButton*>(w);
    case facts::ControlKind::ChoiceGroup:
        return qobject_cast<controls::ChoiceGroup*>(w);
    case facts::ControlKind::ListBox:
        return qobject_cast<QListWidget*>(w);
    case facts::ControlKind::Picture:
        return qobject_cast<controls::PictureBox*>(w);
    }
    return false;
}

// The text a control shows: a label's or button's text, a choice group's
// caption, what an edit box or memo holds, a list box's lines. Panels and
// pictures show none.
std::optional<QString> captionOf(QWidget* w)
{
    // The casts are tried in turn and the first match decides. A control that can show text but
    // holds none gives an empty string, which is different from the nullopt at the end, meaning a
    // control that has no text to show.
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<controls::ChoiceGroup*>(w))
        return group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* memo = qobject_cast<controls::Memo*>(w))
        return memo->text();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        // The lines are joined with a newline so that the whole list compares with a single
        // caption. An empty list gives an empty string, not nullopt.
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines.join(QLatin1Char('\n'));
    }
    return std::nullopt;
}

TEST_F(MainWindowTest, EveryControlStandsWhereItsDesignPutsItWithItsCaption)
{
    for (const facts::Control& c : facts::windowControls()) {
        SCOPED_TRACE(c.name);
        auto* w = form.findChild<QWidget*>(utf8(c.name));
        // This has to stop the test for the control, since every check below dereferences the
        // widget.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(isOfKind(w, c.kind)) << w->metaObject()->className();
        // Controls that the design places directly on the form are children of the widget named
        // Form1Client, so the parent name is translated for them. Other parents keep their design
        // name.
        const QString parent = utf8(c.parent) == QStringLiteral("Form1")
                                   ? QStringLiteral("Form1Client")
                                   : utf8(c.parent);
        EXPECT_EQ(w->parentWidget()->objectName(), parent);
        // A widget's position is relative to its direct parent, so these coordinates mean what the
        // design says only because the parent was checked just before.
        EXPECT_EQ(w->pos(), QPoint(c.left, c.top));
        if (c.kind != facts::ControlKind::Label) { // labels size themselves to their text
            EXPECT_EQ(w->size(), QSize(c.width, c.height));
        }
        // This asks for the control's own hidden flag. isVisible would also be false for a control
        // on a screen that is not shown at the moment, whatever the design says about the control
        // itself.
        EXPECT_EQ(w->isHidden(), !c.visible);
        // An edit box without text still enters this branch and must match an empty caption. Only
        // a control for which captionOf gives nullopt takes the other one, where the design must
        // have no caption either.
        if (const std::optional<QString> shown = captionOf(w)) {
            EXPECT_EQ(shown->toStdString(), c.caption.toStdString());
        } else {
            EXPECT_TRUE(c.caption.isEmpty()) << "a panel or picture shows no text";
        }
    }
}

// Nothing stands on a screen that its design does not put there, and the
// controls of each screen stand among their siblings in the order they are
// created in: the order in which they overlap and assistive technology meets
// them.
TEST_F(MainWindowTest, EachScreenHoldsOnlyItsDesignedControlsInCreationOrder)
{
    for (const char* screen : {"Form1", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5"}) {
        SCOPED_TRACE(screen);
        // The expected order is the order of the entries in windowControls(), filtered by parent.
        // Reordering that table therefore changes what this test demands of the window.
        QStringList designed;
        for (const facts::Control& c : facts::windowControls()) {
            // Both sides are C strings, so qstrcmp compares their characters; == would compare
            // addresses.
            if (qstrcmp(c.parent, screen) == 0)
                designed << utf8(c.name);
        }
        QWidget* parent = qstrcmp(screen, "Form1") == 0 ? form.centralWidget()
                                                        : form.findChild<QWidget*>(utf8(screen));
        // Qt's own children ("qt_...") aside; one without a name stands in
        // the list by its class, so that it, too, is no designed control.
        QStringList built;
        // Only direct children count, because a panel's grandchildren belong to some other
        // control. Qt returns them in the order of the parent's child list, which raising or
        // lowering a widget would change.
        for (auto* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->objectName().isEmpty())
                built << QStringLiteral("unnamed ") + QLatin1String(w->metaObject()->className());
            else if (!w->objectName().startsWith(QLatin1String("qt_")))
                built << w->objectName();
        }
        EXPECT_EQ(built, designed);
    }
}

// A radio button's text as the user reads it: "&&" shows as "&".
QString shownText(const QAbstractButton* b)
{
    // The text is copied first because replace works in place. A caption "A && B" becomes "A & B",
    // while a single "&", which Qt would take as a shortcut mark, stays and makes the comparison
    // with the item fail.
    QString text = b->text();
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

TEST_F(MainWindowTest, EveryChoiceGroupHoldsItsItemsInOrder)
{
    for (const facts::GroupItems& g : facts::choiceGroupItems()) {
        SCOPED_TRACE(g.group);
        auto* group = form.findChild<controls::ChoiceGroup*>(utf8(g.group));
        ASSERT_NE(group, nullptr);
        // The group's own item list and the texts on its buttons are checked separately, since the
        // buttons carry doubled ampersands and the list does not.
        EXPECT_EQ(group->items(), g.items);
        // The count must match before the loop, which uses one index for both the buttons and the
        // expected items.
        ASSERT_EQ(group->count(), g.items.size());
        for (int i = 0; i < group->count(); ++i)
            EXPECT_EQ(shownText(group->button(i)).toStdString(), g.items[i].toStdString());
    }
}

TEST_F(MainWindowTest, TheAdvertMemosHoldTheirShopsLinesAndTheOtherMemosNothing)
{
    const auto descriptions = ui.adverts.descriptions();
    // Memos and shops are paired by position only, so equal sizes are needed before indexing. The
    // random walk relies on the same pairing to tell which memo belongs to the chosen shop.
    ASSERT_EQ(descriptions.size(), facts::shopAdverts().size());
    for (size_t i = 0; i < descriptions.size(); ++i)
        EXPECT_EQ(descriptions[i]->lines(), facts::shopAdverts()[i].lines) << i;
    for (auto* memo : {ui.customer.summary, ui.catalog.description, ui.account.summary})
        EXPECT_EQ(memo->text(), QString()) << memo->objectName().toStdString();
}

TEST_F(MainWindowTest, ResizingTheWindowMovesNoControl)
{
    const QRect before = ui.adverts.registrationButton->geometry();
    const QSize larger = form.size() + QSize(200, 100);
    form.resize(larger);
    // The platform carries out the resize a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == larger; }));
    // The button's geometry is relative to its panel, so it would stay the same even if the whole
    // panel moved or stretched. The check on the panel's own rectangle after it covers that case.
    EXPECT_EQ(ui.adverts.registrationButton->geometry(), before);
    EXPECT_EQ(ui.screens.adverts->geometry(), QRect(8, 8, 841, 521));
}

// Clipped Bulgarian text is a real fault: every caption and item must fit
// its control in the window's font.
TEST_F(MainWindowTest, EveryCaptionFitsItsControl)
{
    // Each screen is laid out when it is first shown, as the user sees it.
    for (QFrame* screen :
         {ui.screens.customer, ui.screens.catalog, ui.screens.account, ui.screens.adverts})
        showOnly(screen);
    for (auto* b : form.findChildren<QPushButton*>()) {
        // The button must be at least 8 pixels wider than its text: a caption 80 pixels wide needs
        // a button of 88 or more.
        const int need = b->fontMetrics().horizontalAdvance(b->text()) + 8;
        EXPECT_LE(need, b->width()) << b->objectName().toStdString();
    }
    for (auto* g : form.findChildren<controls::ChoiceGroup*>()) {
        // A group's title gets 16 pixels on top of its text width, twice the allowance of a push
        // button.
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 16, g->width())
            << g->objectName().toStdString();
        for (int i = 0; i < g->count(); ++i) {
            QAbstractButton* b = g->button(i);
            // The size hint covers the round indicator and the gap beside it as well as the text,
            // so no allowance is added by hand here.
            EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
            EXPECT_LE(b->sizeHint().height(), b->height()) << b->text().toStdString();
        }
    }
    for (auto* label : form.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QWidget* parent = label->parentWidget();
        EXPECT_TRUE(parent->rect().contains(label->geometry()));
        for (auto* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Siblings without an object name are left out. Visibility is not asked, so a label
            // may not overlap a named control that is hidden at the moment either.
            if (sibling != label && sibling->objectName().size() > 0) {
                EXPECT_FALSE(label->geometry().intersects(sibling->geometry()))
                    << "overlaps " << sibling->objectName().toStdString();
            }
        }
    }
}

TEST_F(MainWindowTest, EachEditBoxIsNamedByItsLabel)
{
    const std::pair<QLabel*, QWidget*> pairs[] = {
        {ui.customer.firstNameLabel, ui.customer.firstName},
        {ui.customer.middleNameLabel, ui.customer.middleName},
        {ui.customer.lastNameLabel, ui.customer.lastName},
        {ui.customer.personalNumberLabel, ui.customer.personalNumber},
        {ui.customer.addressLabel, ui.customer.address},
        {ui.customer.phoneLabel, ui.customer.phone},
        {ui.customer.cardNumberLabel, ui.customer.cardNumber},
        {ui.customer.postBoxLabel, ui.customer.postBox},
    };
    // The buddy is what ties a label to its edit box for Qt: assistive technology takes the name
    // of the box from it, and a shortcut in the label would move the focus there.
    for (auto [label, edit] : pairs)
        EXPECT_EQ(label->buddy(), edit) << label->text().toStdString();
}

// Returns the names of the controls that hold the focus, beginning with `start` itself, and
// presses Tab after noting each one. To see a walk wrap round, `steps` must be one more than the
// number of stops.
QStringList tabWalk(QWidget* start, int steps)
{
    QStringList names;
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < steps; ++i) {
        // The focus is read afresh on every round, because where Tab takes it is the thing under
        // test. If nothing has it, the list ends early and the caller's comparison fails on the
        // shorter list.
        QWidget* w = QApplication::focusWidget();
        if (!w)
            break;
        controls::ChoiceGroup* group = nullptr;
        // Inside a choice group the focus is on a radio button, so the parents are searched for
        // the group and its name is noted instead. A group in which Tab stopped at two buttons
        // would appear twice in a row.
        for (QWidget* up = w->parentWidget(); up && !group; up = up->parentWidget())
            group = qobject_cast<controls::ChoiceGroup*>(up);
        names << (group ? group->objectName() : w->objectName());
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return names;
}

TEST_F(MainWindowTest, TabWalksEachScreenInItsOrderAndWraps)
{
    // The catalog and account screens refuse an unregistered customer, so without this the walks
    // over them would start on controls that are not shown.
    registerCustomer();
    auto names = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* n : list)
            out << QString::fromLatin1(n);
        return out;
    };
    trigger(ui.menu.enterCustomer);
    // Twelve stops and a thirteenth name, Edit1 again, which proves the wrap. The other screens
    // are counted the same way: 9 + 1, 7 + 1 and 4 + 1.
    EXPECT_EQ(tabWalk(ui.customer.firstName, 13),
              names({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                     "memo1", "Button1", "Button2", "Button7", "Edit1"}));
    trigger(ui.menu.search);
    EXPECT_EQ(tabWalk(ui.catalog.hardDisk->button(0), 10),
              names({"RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4", "Memo2", "Button3",
                     "Button4", "Button5", "Button6", "RadioGroup1"}));
    trigger(ui.menu.account);
    EXPECT_EQ(tabWalk(ui.account.summary, 8), names({"memo9", "ListBox1", "Button8", "Button9",
                                                     "Button10", "Button11", "Button13", "memo9"}));
    trigger(ui.menu.adverts);
    // The order follows the screen, not the numbers in the names: RadioGroup6 comes first. The
    // shop descriptions are missing from the walk because no shop is chosen, and hidden memos take
    // no focus.
    EXPECT_EQ(tabWalk(ui.adverts.varna->button(0), 5),
              names({"RadioGroup6", "RadioGroup5", "RadioGroup7", "Button12", "RadioGroup6"}));
}

TEST_F(MainWindowTest, MenusHoldTheirCommandsInOrder)
{
    QStringList bar;
    // Name and text are joined as "N1=Начало", so one list comparison checks the names, the texts,
    // the order and that there is no extra entry.
    for (QAction* a : ui.menu.bar->actions())
        bar << a->objectName() + QLatin1Char('=') + a->text();
    // The parentheses around the list are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas between the braces.
    EXPECT_EQ(bar, (QStringList{QStringLiteral("N1=Начало"), QStringLiteral("N2=Каталог"),
                                QStringLiteral("N6=Сметка"), QStringLiteral("N7=Изход")}));
    EXPECT_EQ(ui.menu.account->menu(), nullptr); // commands on the bar itself
    EXPECT_EQ(ui.menu.exit->menu(), nullptr);
    auto items = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << a->objectName() + QLatin1Char('=') + a->text();
        return out;
    };
    EXPECT_EQ(items(ui.menu.start), (QStringList{QStringLiteral("N8=Реклама"),
                                                 QStringLiteral("N3=Въведи Данни на Потребител"),
                                                 QStringLiteral("N4=Изтрии данни на потребител")}));
    EXPECT_EQ(items(ui.menu.catalog), QStringList{QStringLiteral("N5=Търсене")});
    EXPECT_EQ(items(ui.menu.context), QStringList{QStringLiteral("N9=Изход")});
}

// No menu item has a shortcut key or a check mark, and none is ever disabled
// or hidden: at start, on every screen, registered or not.
TEST_F(MainWindowTest, MenuItemsHaveNoShortcutNorCheckMarkAndStayEnabledAndVisible)
{
    const QAction* const items[] = {
        ui.menu.start->menuAction(),
        ui.menu.adverts,
        ui.menu.enterCustomer,
        ui.menu.clearCustomer,
        ui.menu.catalog->menuAction(),
        ui.menu.search,
        ui.menu.account,
        ui.menu.exit,
        ui.menu.contextExit,
    };
    // Runs all the checks on every item at one moment of the window's life. `when` goes into the
    // trace, so a failure tells the moment as well as the item.
    auto expectPlainItems = [&](const std::string& when) {
        SCOPED_TRACE(when);
        for (const QAction* a : items) {
            SCOPED_TRACE(a->text().toStdString());
            EXPECT_TRUE(a->shortcuts().isEmpty()) << a->shortcut().toString().toStdString();
            EXPECT_FALSE(a->isCheckable());
            EXPECT_FALSE(a->isChecked());
            EXPECT_FALSE(a->isSeparator());
            EXPECT_TRUE(a->isEnabled());
            EXPECT_TRUE(a->isVisible());
        }
    };
    expectPlainItems("at start");
    // Nobody is registered yet, so this command is turned down. It covers the state in which
    // disabling the item might seem natural.
    trigger(ui.menu.account); // refused
    expectPlainItems("after a refusal");
    registerCustomer();
    // Registration comes first so that the gated screens really open. The trace uses the screen
    // found after each command, not the one the command was meant to reach.
    for (QAction* to : {ui.menu.search, ui.menu.account, ui.menu.adverts, ui.menu.enterCustomer}) {
        trigger(to);
        expectPlainItems("registered, on " + visibleScreen().toStdString());
    }
    trigger(ui.menu.clearCustomer);
    expectPlainItems("after clearing the customer");
}

TEST_F(MainWindowTest, RightClickOnTheWindowOpensItsContextMenu)
{
    const QPoint at(20, 500);
    // The event carries the point twice, in the panel's coordinates and in the screen's. (20, 500)
    // lies inside the panel, which is 841 by 521 pixels.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, ui.screens.adverts->mapToGlobal(at));
    // sendEvent delivers the event before it returns, so the menu can be checked at once. This
    // needs a menu that opens without waiting for a choice; one that waited would hold the test
    // here.
    QApplication::sendEvent(ui.screens.adverts, &event);
    EXPECT_TRUE(ui.menu.context->isVisible());
    // An open popup keeps taking mouse and keyboard input, so it is closed before the window is
    // torn down.
    ui.menu.context->close();
}

// ---- The account screen's list and memo -----------------------------------

// The purchase list: one line selectable at a time, lines in the order they
// were added, each line 13 pixels high.
TEST_F(MainWindowTest, ThePurchaseListSelectsOneLineAtATimeUnsortedIn13PixelLines)
{
    registerCustomer();
    buyArticle(1); // "Компютър 2": nine lines, which sorting would reorder
    trigger(ui.menu.account);
    QListWidget* list = ui.account.purchases;
    // Kept for the end of the test, where the list must still read the same after all the clicks.
    const QStringList lines = purchaseLines();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_FALSE(list->isSortingEnabled());
    EXPECT_EQ(lines.value(0), QStringLiteral("*****************"));
    EXPECT_EQ(lines.value(1), QStringLiteral("Компютър 2"));
    // This is the line that gives sorting away: by character code a space (32) comes before an
    // asterisk (42), so a sorted list could not have it below the row of asterisks.
    EXPECT_EQ(lines.value(2), QStringLiteral(" "));

    // Each line 13 pixels high, each below the one before.
    for (int row = 0; row < list->count(); ++row) {
        const QRect line = list->visualItemRect(list->item(row));
        EXPECT_EQ(line.height(), 13) << "line " << row;
        if (row > 0) {
            EXPECT_EQ(line.top() - list->visualItemRect(list->item(row - 1)).top(), 13)
                << "line " << row;
        }
    }

    // A plain click, a Ctrl+click and a Shift+click each leave one line selected.
    const std::pair<int, Qt::KeyboardModifiers> clicks[] = {
        {1, Qt::NoModifier}, {3, Qt::ControlModifier}, {6, Qt::ShiftModifier}};
    for (auto [row, modifiers] : clicks) {
        SCOPED_TRACE("line " + std::to_string(row) + ", modifiers "
                     + std::to_string(modifiers.toInt()));
        // The click goes to the viewport, the child widget in which an item view receives the
        // mouse, and visualItemRect gives its rectangle in the viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(row)).center());
        const QList<QListWidgetItem*> selected = list->selectedItems();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(list->row(selected[0]), row);
    }
    EXPECT_EQ(purchaseLines(), lines); // selecting a line does nothing else
    EXPECT_EQ(ledger.total(), 130);
}

// Every memo is editable, the account's copy of the summary included.
TEST_F(MainWindowTest, EveryMemoTakesTypedText)
{
    registerCustomer();
    trigger(ui.menu.account);
    for (const controls::Memo* memo :
         {ui.customer.summary, ui.catalog.description, ui.account.summary})
        EXPECT_FALSE(memo->isReadOnly()) << memo->accessibleName().toStdString();
    for (const controls::Memo* memo : ui.adverts.descriptions())
        EXPECT_FALSE(memo->isReadOnly()) << memo->accessibleName().toStdString();
    type(ui.account.summary, QStringLiteral("бележка"));
    // The memo already holds the summary copied there by the move to this screen, so the typed
    // word is looked for within the text instead of being compared with all of it.
    EXPECT_TRUE(ui.account.summary->text().contains(QStringLiteral("бележка")));
}

// ---- Exit -------------------------------------------------------------------

// An exit command and a screen it is offered on: the menus' on every
// screen, the button on the account screen.
struct ExitPlace {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores only, as GoogleTest requires.
    const char* name;
    Command command;
    const char* from;
};

// The table of places is built before any window exists, so it holds functions that find the
// command in a given window's controls. They return QObject because two of the commands are menu
// actions and one is a button.
QObject* menuExit(const FormControls& ui) { return ui.menu.exit; }
QObject* contextExit(const FormControls& ui) { return ui.menu.contextExit; }
QObject* accountExit(const FormControls& ui) { return ui.account.exitButton; }

const ExitPlace kExitPlaces[] = {
    {"MenuExitOnCustomer", menuExit, "customer"},
    {"MenuExitOnCatalog", menuExit, "catalog"},
    {"MenuExitOnAdverts", menuExit, "adverts"},
    {"MenuExitOnAccount", menuExit, "account"},
    {"ContextMenuExitOnCustomer", contextExit, "customer"},
    {"ContextMenuExitOnCatalog", contextExit, "catalog"},
    {"ContextMenuExitOnAdverts", contextExit, "adverts"},
    {"ContextMenuExitOnAccount", contextExit, "account"},
    {"AccountExitButton", accountExit, "account"},
};

class ExitCommand : public WindowTest, public ::testing::WithParamInterface<ExitPlace> {
protected:
    // A customer and a purchase present, then the command from its screen.
    void buyAndExit(bool answer)
    {
        ASSERT_NO_FATAL_FAILURE(registerCustomer());
        // Taken before the purchase and the exit command, so that the test compares with what
        // registration alone produced.
        summary = ui.customer.summary->lines();
        ASSERT_NO_FATAL_FAILURE(buyArticle(1));
        // Visited even when the command is given elsewhere: the move to the account screen copies
        // the customer summary there, and the No test expects that copy to survive.
        trigger(ui.menu.account);
        ASSERT_NO_FATAL_FAILURE(goTo(GetParam().from));
        // The answer has to be in place before the command runs, since the question is asked and
        // answered while the command is being carried out.
        dialogs.answers = {answer};
        run(GetParam().command);
    }

    QStringList summary; // the customer's, before the command
};

TEST_P(ExitCommand, NoKeepsEverythingAsItWas)
{
    buyAndExit(false);
    // One call in total also shows that registering, buying and moving between screens opened no
    // box. The size must hold before the first call is read.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, BoxCall::Question);
    EXPECT_EQ(dialogs.calls[0].text, facts::kExitQuestion);
    EXPECT_EQ(dialogs.calls[0].screenBehind, QString::fromLatin1(GetParam().from));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(visibleScreen(), QString::fromLatin1(GetParam().from));
    EXPECT_EQ(ui.customer.summary->lines(), summary);
    EXPECT_EQ(ui.account.summary->lines(), summary);
    EXPECT_EQ(purchaseLines().size(), 9);
    EXPECT_EQ(ledger.total(), 130);
}

TEST_P(ExitCommand, YesClosesTheWindowAskingOnce)
{
    buyAndExit(true);
    // Agreeing closes the window, and that closing must not lead to a second question.
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_FALSE(form.isVisible());
}

// Each of the nine places runs through both tests above, which makes eighteen tests, each with a
// window of its own.
INSTANTIATE_TEST_SUITE_P(MenuPopupAndButton, ExitCommand, ::testing::ValuesIn(kExitPlaces),
                         [](const ::testing::TestParamInfo<ExitPlace>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(MainWindowTest, TheCloseButtonEndsWithoutAQuestion)
{
    // With a customer registered there is something to lose, so the missing question is not just
    // the result of an empty window.
    registerCustomer();
    form.close();
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(form.isVisible());
}

} // namespace
