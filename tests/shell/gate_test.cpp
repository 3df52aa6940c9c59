// Screen switching and the registration gate.
#include "support/window_fixture.h"

namespace {

const QString kNotRegistered = QStringLiteral("Не сте добавен към регистрираните");
const QString kNotFilled = QStringLiteral("Не са попълнени всички данни");

// One navigation command, run from a screen that offers it.
struct Navigation {
    const char* name;
    const char* from; // the screen the command is offered on (menus: any)
    const char* to;
    const char* refusal; // null for an ungated command
};

const Navigation kNavigations[] = {
    {"N8 Реклама", "Panel1", "Panel3", nullptr},
    {"N3 Въведи Данни на Потребител", "Panel4", "Panel1", nullptr},
    {"Button12 Премини към Регистрация", "Panel3", "Panel1", nullptr},
    {"Button11 Грешка по Регистрацията?", "Panel4", "Panel1", nullptr},
    {"N5 Търсене", "Panel3", "Panel2", "Не сте добавен към регистрираните"},
    {"Button7 Към Каталог", "Panel1", "Panel2", "Не сте добавен към регистрираните"},
    {"Button13 Каталог", "Panel4", "Panel2", "Не сте добавен към регистрираните"},
    {"N6 Сметка", "Panel2", "Panel4", "Не сте добавен към регистрираните"},
    {"Button5 Премини към Сметка", "Panel2", "Panel4", "Не са попълнени всички данни"},
};

class GateTest : public WindowTest, public ::testing::WithParamInterface<std::tuple<Navigation, bool>> {
protected:
    void goTo(const QString& screen)
    {
        QFrame* panel = form.findChild<QFrame*>(screen);
        showOnly(panel); // put the window on the starting screen directly
    }

    // An unregistered customer with something to lose: the account holds a
    // copy of an earlier summary, and all eight fields hold text that was
    // typed but not entered.
    void unregisterWithACopyAndTypedFields()
    {
        ASSERT_NO_FATAL_FAILURE(registerCustomer());
        trigger(ui.N6);
        ASSERT_EQ(ui.memo9->lines().size(), 10);
        trigger(ui.N4); // "Изтрии данни на потребител"
        ASSERT_FALSE(form.IsRegistered());
        showOnly(ui.Panel1);
        typeCustomer();
        for (const QString& text : editTexts())
            ASSERT_FALSE(text.isEmpty());
        dialogs.calls.clear();
    }

    void run(const Navigation& n)
    {
        const QString name = QString::fromUtf8(n.name).section(QLatin1Char(' '), 0, 0);
        if (auto* action = form.findChild<QAction*>(name))
            trigger(action);
        else
            click(form.findChild<QPushButton*>(name));
    }
};

TEST_P(GateTest, LeadsToItsScreenOrIsRefused)
{
    const auto& [nav, registered] = GetParam();
    const bool refused = nav.refusal && !registered;
    if (registered) {
        ASSERT_NO_FATAL_FAILURE(registerCustomer());
    }
    if (refused) {
        ASSERT_NO_FATAL_FAILURE(unregisterWithACopyAndTypedFields());
    }
    // Button11 clears the registration by itself; everything else keeps it.
    goTo(QString::fromLatin1(nav.from));
    const QStringList memo9Before = ui.memo9->lines();
    const QStringList memo1Before = ui.memo1->lines();
    const QStringList fieldsBefore = editTexts();
    run(nav);

    // The keyboard focus went along to the screen now shown.
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(form.findChild<QWidget*>(visibleScreen())->isAncestorOf(focus))
        << focus->objectName().toStdString() << " has the focus";
    EXPECT_TRUE(focus->isVisible());

    if (refused) {
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, BoxCall::Message);
        EXPECT_EQ(dialogs.calls[0].text, QString::fromUtf8(nav.refusal));
        EXPECT_EQ(dialogs.calls[0].screenBehind, QString::fromLatin1(nav.to));
        EXPECT_EQ(visibleScreen(), QStringLiteral("Panel1"));
        // A refusal takes nothing away.
        EXPECT_EQ(editTexts(), fieldsBefore);
        EXPECT_EQ(ui.memo1->lines(), memo1Before);
        EXPECT_EQ(ui.memo9->lines(), memo9Before);
    } else {
        EXPECT_TRUE(dialogs.calls.empty());
        EXPECT_EQ(visibleScreen(), QString::fromLatin1(nav.to));
        if (QString::fromLatin1(nav.to) == QStringLiteral("Panel4")) {
            EXPECT_EQ(ui.memo9->lines(), ui.memo1->lines());
        }
    }
}

std::string gateCaseName(const ::testing::TestParamInfo<std::tuple<Navigation, bool>>& info)
{
    const std::string command = QString::fromUtf8(std::get<0>(info.param).name)
                                    .section(QLatin1Char(' '), 0, 0)
                                    .toStdString();
    return command + (std::get<1>(info.param) ? "_registered" : "_unregistered");
}

INSTANTIATE_TEST_SUITE_P(AllCommands, GateTest,
                         ::testing::Combine(::testing::ValuesIn(kNavigations), ::testing::Bool()),
                         gateCaseName);

TEST_F(WindowTest, AtStartTheAccountIsRefusedAndMemo9StaysEmpty)
{
    showOnly(ui.Panel1);
    typeCustomer(); // typed, not entered
    const QStringList typed = editTexts();
    showOnly(ui.Panel3);
    trigger(ui.N6);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kNotRegistered);
    EXPECT_EQ(dialogs.calls[0].screenBehind, QStringLiteral("Panel4"));
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel1"));
    EXPECT_TRUE(ui.memo9->isEmpty());
    EXPECT_TRUE(ui.memo1->isEmpty());
    EXPECT_EQ(editTexts(), typed);
}

TEST_F(WindowTest, Memo9FollowsOnlyTheNextGatedMoveToTheAccount)
{
    registerCustomer();
    trigger(ui.N6);
    const QStringList first = ui.memo1->lines();
    EXPECT_EQ(ui.memo9->lines(), first);
    EXPECT_EQ(ui.memo9->lines().size(), 10);

    trigger(ui.N3);
    typeCustomer();
    type(ui.Edit1, QStringLiteral("Мария"));
    click(ui.Button1);
    EXPECT_NE(ui.memo1->lines(), first);
    EXPECT_EQ(ui.memo9->lines(), first); // not yet

    trigger(ui.N6);
    EXPECT_EQ(ui.memo9->lines(), ui.memo1->lines());
}

TEST_F(WindowTest, ClearingTheCustomerWhileOnCatalogRefusesTheNextMove)
{
    registerCustomer();
    trigger(ui.N6);
    const QStringList copy = ui.memo9->lines();
    trigger(ui.N5);
    trigger(ui.N4); // "Изтрии данни на потребител" from the menu
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel2"));
    showOnly(ui.Panel1);
    typeCustomer(); // typed, not entered
    const QStringList typed = editTexts();
    showOnly(ui.Panel2);
    click(ui.Button5);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kNotFilled);
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel1"));
    EXPECT_EQ(ui.memo9->lines(), copy);
    EXPECT_EQ(editTexts(), typed);
}

TEST_F(WindowTest, ClearingTheCustomerWhileOnTheAccountRefusesTheCatalog)
{
    registerCustomer();
    trigger(ui.N6);
    trigger(ui.N4);
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel4"));
    EXPECT_EQ(ui.memo9->lines().size(), 10); // the old copy stays
    click(ui.Button13);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kNotRegistered);
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel1"));
}

TEST_F(WindowTest, AnyTextTypedIntoMemo1OpensTheGate)
{
    trigger(ui.N3);
    type(ui.memo1, QStringLiteral(" "));
    EXPECT_TRUE(form.IsRegistered());
    trigger(ui.N6);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel4"));
    EXPECT_EQ(ui.memo9->text(), QStringLiteral(" "));
}

TEST_F(WindowTest, AHandTypedLineBreakAloneCounts)
{
    ui.memo1->setFocus();
    QTest::keyClick(ui.memo1, Qt::Key_Return);
    EXPECT_TRUE(form.IsRegistered());
    ui.memo1->selectAll();
    QTest::keyClick(ui.memo1, Qt::Key_Delete);
    EXPECT_FALSE(form.IsRegistered());
}

TEST_F(WindowTest, MenuCommandsWorkFromEveryScreen)
{
    registerCustomer();
    const std::pair<QAction*, const char*> moves[] = {
        {ui.N5, "Panel2"}, {ui.N6, "Panel4"}, {ui.N8, "Panel3"}, {ui.N3, "Panel1"},
    };
    for (auto [from, fromScreen] : moves) {
        for (auto [to, toScreen] : moves) {
            trigger(from);
            ASSERT_EQ(visibleScreen(), QString::fromLatin1(fromScreen));
            trigger(to);
            EXPECT_EQ(visibleScreen(), QString::fromLatin1(toScreen));
        }
    }
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(WindowTest, SwitchingScreensResetsNothing)
{
    choose(ui.RadioGroup7, 1);
    registerCustomer();
    trigger(ui.N5);
    choose(ui.RadioGroup1, 2);
    trigger(ui.N8);
    trigger(ui.N8); // again, on the same screen
    EXPECT_EQ(ui.RadioGroup7->itemIndex(), 1);
    trigger(ui.N5);
    EXPECT_EQ(ui.RadioGroup1->itemIndex(), 2);
}

// The typical run of a customer: registration, catalog, account and exit.
TEST_F(WindowTest, TypicalRun)
{
    click(ui.Button12);
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel1"));
    EXPECT_TRUE(ui.memo1->isEmpty());

    typeCustomer();
    click(ui.Button1);
    EXPECT_EQ(ui.memo1->lines().size(), 10);
    EXPECT_EQ(editTexts(), QStringList(8, QString()));

    click(ui.Button7);
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel2"));

    click(ui.Button5);
    EXPECT_EQ(visibleScreen(), QStringLiteral("Panel4"));
    EXPECT_EQ(ui.memo9->lines(), ui.memo1->lines());

    dialogs.answers = {true};
    trigger(ui.N7);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("Сигурни ли сте, че искате да излезете?"));
    EXPECT_FALSE(form.isVisible());
}

} // namespace
