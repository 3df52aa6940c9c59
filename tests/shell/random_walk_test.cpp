// A long random walk through the window: thousands of user actions drawn from
// a fixed seed (any visible button, any item of a visible choice group by a
// real mouse click, every menu command, random typing into any visible edit
// box or memo, Yes and No to the exit question), with the window's rules
// checked after every single action.
//
// A failure names the seed and the last actions. To replay a walk, or to try
// other walks, set MAGAZIN_RANDOM_SEED (and MAGAZIN_RANDOM_STEPS for a longer
// one) when running shell_tests.
#include "controls/choice_group.h"
#include "controls/memo.h"
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/facts/message_facts.h"
#include "support/facts/purchase_facts.h"
#include "support/facts/shop_facts.h"
#include "support/qt_print.h"
#include "support/typing.h"
#include "support/window/form_controls.h"
#include "support/window/scripted_dialogs.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define MAGAZIN_WALK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAGAZIN_WALK_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
#ifdef MAGAZIN_WALK_UNDER_ASAN
constexpr long kDefaultSteps = 2000;
#else
constexpr long kDefaultSteps = 6000;
#endif

using facts::kExitQuestion;
using facts::kMissingData;
using facts::kNotRegistered;

std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    return (end && *end == '\0') ? value : fallback;
}

// Characters the random typing draws from: Latin, Cyrillic, emoji (with
// joiners and flags), right-to-left letters and direction marks, and control
// and other odd characters.
const std::vector<std::u32string>& characterPools()
{
    static const std::vector<std::u32string> pools = {
        U"abcxyzABCXYZ0123456789 .,-+@#",
        U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯабвгдежзийклмнопрстуфхцчшщъьюяЁёІЇ",
        U"\U0001F642\U0001F600\U0001F468\u200D\U0001F469\U0001F1E7\U0001F1EC\u2764\uFE0F\U0001F44D"
        U"\U0001F3FD",
        U"\u05D0\u05D1\u05D2\u05E9\u05DC\u05D5\u05DD\u0627\u0644\u0639\u0631\u0628\u064A\u0660"
        U"\u0661"
        U"\u200F\u200E\u202E\u202C\u2067\u2069",
        U"\t\n\r\x01\x07\x1b\x7f\u0085\u00A0\u2028\u2029\uFEFF\u200B\u0301\uFFFD",
    };
    return pools;
}

// The text for the failure report, with control, format (direction marks,
// joiners) and line-breaking characters written as \uXXXX.
QString printable(const QString& text)
{
    QString out;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            out += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

class RandomWalk : public ::testing::Test {
protected:
    // ---- randomness ---------------------------------------------------------

    std::uint64_t below(std::uint64_t n) { return rng_() % n; }
    bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }
    template <class T>
    T pick(const std::vector<T>& from)
    {
        return from[below(from.size())];
    }

    QString randomText()
    {
        const auto& pools = characterPools();
        const int length = chance(10) ? 1 + static_cast<int>(below(60))
                                      : 1 + static_cast<int>(below(12));
        QString text;
        for (int i = 0; i < length; ++i) {
            const std::u32string& pool = pools[below(pools.size())];
            const char32_t c = pool[below(pool.size())];
            text += QString::fromUcs4(&c, 1);
        }
        return text;
    }

    // ---- the window -----------------------------------------------------------

    void openWindow()
    {
        ui_.reset();
        form_.reset();
        purchases_ = purchases::Ledger();
        form_ = std::make_unique<MainWindow>(dialogs_, purchases_);
        dialogs_.probe = [this] {
            behindRegistered_.push_back(form_->isRegistered());
            return visibleScreen();
        };
        dialogs_.calls.clear();
        behindRegistered_.clear();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        ASSERT_TRUE(waitForAllScreens(*form_));
        ui_ = std::make_unique<FormControls>(*form_);
        descriptionTyped_ = false;
    }

    QString visibleScreen() const { return ui_->screens.shown(); }

    std::vector<QPushButton*> visibleButtons() const
    {
        std::vector<QPushButton*> out;
        for (QPushButton* b : form_->findChildren<QPushButton*>()) {
            if (b->isVisible())
                out.push_back(b);
        }
        return out;
    }

    std::vector<controls::ChoiceGroup*> visibleGroups() const
    {
        std::vector<controls::ChoiceGroup*> out;
        for (auto* g : form_->findChildren<controls::ChoiceGroup*>()) {
            if (g->isVisible() && g->count() > 0)
                out.push_back(g);
        }
        return out;
    }

    std::vector<QWidget*> visibleEditables() const
    {
        std::vector<QWidget*> out;
        for (QLineEdit* e : form_->findChildren<QLineEdit*>()) {
            if (e->isVisible())
                out.push_back(e);
        }
        for (controls::Memo* m : form_->findChildren<controls::Memo*>()) {
            if (m->isVisible())
                out.push_back(m);
        }
        return out;
    }

    // ---- one step ---------------------------------------------------------------

    // What the step did, for the checks that follow it.
    struct Step {
        QString description;
        QObject* command = nullptr; // the button or action run, if any
        bool exit = false;          // an exit command
        bool answeredYes = false;
        QWidget* typedInto = nullptr; // where text or keys went, if anywhere
    };

    // What the checks compare against: the window just before the step.
    struct Before {
        QString screen;
        bool registered = false;
        QStringList fields; // the eight customer fields
        QStringList customerSummary;
        QStringList description;
        QStringList accountSummary;
        QStringList articleItems;
        int articleIndex = -1;
        QStringList purchases;
        QString bill;
        std::size_t boxCalls = 0;
    };

    Before snapshot() const
    {
        Before b;
        b.screen = visibleScreen();
        b.registered = form_->isRegistered();
        b.fields = fieldTexts();
        b.customerSummary = ui_->customer.summary->lines();
        b.description = ui_->catalog.description->lines();
        b.accountSummary = ui_->account.summary->lines();
        b.articleItems = ui_->catalog.articles->items();
        b.articleIndex = ui_->catalog.articles->itemIndex();
        b.purchases = purchaseLines();
        b.bill = ui_->account.bill->text();
        b.boxCalls = dialogs_.calls.size();
        return b;
    }

    QStringList fieldTexts() const
    {
        QStringList texts;
        for (QLineEdit* e : ui_->customer.fields())
            texts << e->text();
        return texts;
    }

    QStringList purchaseLines() const
    {
        QStringList lines;
        for (int i = 0; i < ui_->account.purchases->count(); ++i)
            lines << ui_->account.purchases->item(i)->text();
        return lines;
    }

    Step clickSomeButton()
    {
        QPushButton* b = pick(visibleButtons());
        Step step{QStringLiteral("click %1 \"%2\"").arg(b->objectName(), b->text()), b};
        if (b == ui_->account.exitButton)
            queueExitAnswer(step);
        QTest::mouseClick(b, Qt::LeftButton);
        return step;
    }

    Step chooseSomeItem()
    {
        controls::ChoiceGroup* g = pick(visibleGroups());
        const int index = static_cast<int>(below(static_cast<std::uint64_t>(g->count())));
        QAbstractButton* b = g->button(index);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        return {QStringLiteral("choose %1[%2] \"%3\"")
                    .arg(g->objectName())
                    .arg(index)
                    .arg(g->itemText(index)),
                g};
    }

    Step triggerSomeCommand()
    {
        const std::vector<QAction*> commands{ui_->menu.enterCustomer, ui_->menu.clearCustomer,
                                             ui_->menu.search,        ui_->menu.account,
                                             ui_->menu.exit,          ui_->menu.adverts,
                                             ui_->menu.contextExit};
        QAction* a = pick(commands);
        Step step{QStringLiteral("menu %1 \"%2\"").arg(a->objectName(), a->text()), a};
        if (a == ui_->menu.exit || a == ui_->menu.contextExit)
            queueExitAnswer(step);
        a->trigger();
        return step;
    }

    void queueExitAnswer(Step& step)
    {
        step.exit = true;
        step.answeredYes = chance(4);
        dialogs_.answers.push_back(step.answeredYes);
        step.description += step.answeredYes ? QStringLiteral(", answering Yes")
                                             : QStringLiteral(", answering No");
    }

    Step typeSomewhere()
    {
        QWidget* w = pick(visibleEditables());
        w->setFocus();
        Step step;
        step.typedInto = w;
        switch (below(10)) {
        case 0:
            QTest::keyClick(w, Qt::Key_Return);
            step.description = QStringLiteral("key Return in %1").arg(w->objectName());
            break;
        case 1:
            QTest::keyClick(w, Qt::Key_Backspace);
            step.description = QStringLiteral("key Backspace in %1").arg(w->objectName());
            break;
        case 2:
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Delete);
            step.description = QStringLiteral("keys Ctrl+A, Delete in %1").arg(w->objectName());
            break;
        default: {
            const QString text = randomText();
            typeText(w, text);
            step.description =
                QStringLiteral("type \"%1\" into %2").arg(printable(text), w->objectName());
        }
        }
        return step;
    }

    // A user filling in the customer data screen: something typed into every
    // empty field.
    Step fillEmptyFields()
    {
        Step step{QStringLiteral("type into every empty field:")};
        for (QLineEdit* e : form_->findChildren<QLineEdit*>()) {
            if (!e->isVisible() || !e->text().isEmpty())
                continue;
            QString text = randomText();
            text += QLatin1Char('x'); // at least one character that stays
            e->setFocus();
            typeText(e, text);
            step.description += QStringLiteral(" %1=\"%2\"").arg(e->objectName(), printable(text));
            step.typedInto = e;
        }
        return step;
    }

    Step randomStep()
    {
        // Weights: buttons 28, choice groups 22, menu commands 12, filling in
        // the customer fields 6 (customer data screen only), typing the rest.
        // An action the screen does not offer falls through to typing; every
        // screen has something to type into except the adverts screen with no
        // shop chosen, which has a button.
        const auto roll = below(100);
        if (roll < 28)
            return clickSomeButton();
        if (roll < 50 && !visibleGroups().empty())
            return chooseSomeItem();
        if (roll >= 50 && roll < 62)
            return triggerSomeCommand();
        if (roll >= 62 && roll < 68 && visibleScreen() == QStringLiteral("customer"))
            return fillEmptyFields();
        if (!visibleEditables().empty())
            return typeSomewhere();
        return clickSomeButton();
    }

    // ---- the checks -----------------------------------------------------------

    static bool isGatedScreen(const QString& screen)
    {
        return screen == QStringLiteral("catalog") || screen == QStringLiteral("account");
    }

    // The screen and refusal text of a gated command; null target for others.
    struct Gate {
        QObject* command;
        const char* target;
        const QString* refusal;
    };

    std::vector<Gate> gates() const
    {
        return {{ui_->menu.search, "catalog", &kNotRegistered},
                {ui_->customer.catalogButton, "catalog", &kNotRegistered},
                {ui_->account.catalogButton, "catalog", &kNotRegistered},
                {ui_->menu.account, "account", &kNotRegistered},
                {ui_->catalog.accountButton, "account", &kMissingData}};
    }

    void checkScreens(const Step& step, const Before& before)
    {
        const QString screen = visibleScreen();
        ASSERT_FALSE(screen.isEmpty() || screen.contains(QLatin1Char(',')))
            << "exactly one screen must be shown, not [" << screen.toStdString() << "]";

        // Boxes: each opened in front of exactly one screen. A gated screen
        // stands unregistered behind a box only while a move onto it is
        // refused, or when it was shown before the action (its registration
        // ended there).
        for (std::size_t i = before.boxCalls; i < dialogs_.calls.size(); ++i) {
            const BoxCall& call = dialogs_.calls[i];
            const bool registered = behindRegistered_[i];
            EXPECT_FALSE(call.screenBehind.isEmpty()
                         || call.screenBehind.contains(QLatin1Char(',')))
                << "box \"" << call.text.toStdString() << "\" in front of ["
                << call.screenBehind.toStdString() << "]";
            const bool refusal = call.kind == BoxCall::Message
                                 && (call.text == kNotRegistered || call.text == kMissingData);
            if (isGatedScreen(call.screenBehind) && !registered && !refusal) {
                EXPECT_EQ(call.screenBehind, before.screen)
                    << "box \"" << call.text.toStdString() << "\" in front of an unregistered "
                    << call.screenBehind.toStdString();
            }
        }

        // Moving onto a gated screen needs the registration; only the menu's
        // clearing of the customer data can end it while one is shown, and
        // that changes no screen.
        if (isGatedScreen(screen) && !form_->isRegistered()) {
            EXPECT_EQ(before.screen, screen)
                << "moved onto " << screen.toStdString() << " unregistered";
        }

        std::size_t newCalls = dialogs_.calls.size() - before.boxCalls;
        for (const Gate& gate : gates()) {
            if (gate.command != step.command)
                continue;
            if (before.registered) {
                EXPECT_EQ(newCalls, 0u);
                EXPECT_EQ(screen, QLatin1String(gate.target));
                if (QLatin1String(gate.target) == QLatin1String("account")) {
                    EXPECT_EQ(ui_->account.summary->lines(), ui_->customer.summary->lines());
                }
            } else {
                ASSERT_EQ(newCalls, 1u) << "a refused move shows one box";
                const BoxCall& call = dialogs_.calls.back();
                EXPECT_EQ(call.kind, BoxCall::Message);
                EXPECT_EQ(call.text, *gate.refusal);
                EXPECT_EQ(call.screenBehind, QLatin1String(gate.target));
                EXPECT_EQ(screen, QStringLiteral("customer"));
                // A refusal takes nothing away.
                EXPECT_EQ(ui_->account.summary->lines(), before.accountSummary);
                EXPECT_EQ(ui_->customer.summary->lines(), before.customerSummary);
                EXPECT_EQ(fieldTexts(), before.fields);
            }
            newCalls = 0;
        }

        if (step.exit) {
            ASSERT_EQ(newCalls, 1u) << "an exit command asks once";
            const BoxCall& call = dialogs_.calls.back();
            EXPECT_EQ(call.kind, BoxCall::Question);
            EXPECT_EQ(call.text, kExitQuestion);
            EXPECT_EQ(call.screenBehind, before.screen);
            EXPECT_TRUE(dialogs_.answers.empty());
            EXPECT_EQ(form_->isVisible(), !step.answeredYes);
            if (!step.answeredYes) {
                EXPECT_EQ(screen, before.screen);
            }
            newCalls = 0;
        }

        if (step.command == ui_->customer.enterButton && newCalls == 1) {
            EXPECT_EQ(dialogs_.calls.back().text, kMissingData);
            EXPECT_EQ(ui_->customer.summary->lines(), before.customerSummary);
            newCalls = 0;
        }
        EXPECT_EQ(newCalls, 0u) << "a box where none belongs: "
                                << dialogs_.calls.back().text.toStdString();

        // The account summary is the customer summary's copy: written by the
        // move there and by the user's typing, by nothing else.
        const bool movedToAccount = step.command == ui_->menu.account
                                    || step.command == ui_->catalog.accountButton;
        if (!movedToAccount && step.typedInto != ui_->account.summary) {
            EXPECT_EQ(ui_->account.summary->lines(), before.accountSummary);
        }
    }

    // The purchase list holds whole entries only, and the total is the sum of
    // their amounts.
    void checkPurchases(const Step& step, const Before& before)
    {
        const QStringList lines = purchaseLines();
        qint64 sum = 0;
        for (qsizetype at = 0; at < lines.size();) {
            ASSERT_EQ(lines[at], QStringLiteral("*****************")) << "line " << at;
            ASSERT_LT(at + 1, lines.size()) << "an entry cut short at its end";
            const int number = facts::articleNumberNamed(lines[at + 1]);
            ASSERT_NE(number, 0) << "no article name at line " << at + 1 << ": "
                                 << lines[at + 1].toStdString();
            bool whole = false;
            for (int index : {0, 1}) { // with and without the praise
                const QStringList entry = facts::entry(number, index);
                if (lines.mid(at, entry.size()) == entry) {
                    at += entry.size();
                    whole = true;
                    break;
                }
            }
            ASSERT_TRUE(whole) << "not a whole entry of " << lines[at + 1].toStdString()
                               << " at line " << at;
            sum += facts::amount(number);
        }
        EXPECT_EQ(purchases_.total(), sum);

        if (step.command == ui_->catalog.addButton) {
            const int number = chosenNumber(before.articleItems, before.articleIndex);
            const QStringList added = lines.mid(before.purchases.size());
            EXPECT_EQ(lines.first(qMin(lines.size(), before.purchases.size())), before.purchases);
            EXPECT_EQ(added, number ? facts::entry(number, before.articleIndex) : QStringList());
        } else if (step.command == ui_->account.returnButton) {
            EXPECT_TRUE(lines.isEmpty());
        } else {
            EXPECT_EQ(lines, before.purchases);
        }
        if (step.command == ui_->account.billButton) {
            EXPECT_EQ(ui_->account.bill->text(), QString::number(purchases_.total()));
        } else {
            EXPECT_EQ(ui_->account.bill->text(), before.bill);
        }
    }

    // The number of the article chosen at `index` of the article list, 0 for
    // none (nothing chosen, or a no-match line).
    static int chosenNumber(const QStringList& items, int index)
    {
        return index < 0 ? 0 : facts::articleNumberNamed(items.value(index));
    }

    static bool isDescription(const QStringList& lines)
    {
        for (int number = 1; number <= 8; ++number) {
            for (int index : {0, 1, 3}) { // the usual first line and both praises
                if (lines == facts::description(number, index))
                    return true;
            }
        }
        return false;
    }

    void checkCatalog(const Step& step, const Before& before)
    {
        auto* list = ui_->catalog.articles;
        const QStringList items = list->items();

        // The article list: the full list, one to six distinct article names,
        // or one no-match line alone.
        if (items.size() == 1 && facts::noMatchLines().contains(items[0])) {
            // a no-match line
        } else if (items != facts::articleNames()) {
            EXPECT_TRUE(items.size() >= 1 && items.size() <= 6) << items.join(u'|').toStdString();
            EXPECT_EQ(items.size(), QSet<QString>(items.begin(), items.end()).size());
            for (const QString& item : items)
                EXPECT_NE(facts::articleNumberNamed(item), 0) << item.toStdString();
        }

        const QStringList description = ui_->catalog.description->lines();
        if (step.command == list && list->itemIndex() != before.articleIndex) {
            if (const int number = chosenNumber(items, list->itemIndex())) {
                EXPECT_EQ(description, facts::description(number, list->itemIndex()));
                descriptionTyped_ = false;
            } else {
                EXPECT_EQ(description, before.description);
            }
        }
        if (step.command == ui_->catalog.clearButton) {
            EXPECT_EQ(items, facts::articleNames());
            for (auto* g : {ui_->catalog.hardDisk, ui_->catalog.ram, ui_->catalog.priceRange, list})
                EXPECT_EQ(g->itemIndex(), -1) << g->objectName().toStdString();
            EXPECT_TRUE(description.isEmpty());
            descriptionTyped_ = false;
        }
        if (step.command == ui_->catalog.searchButton) {
            const auto& cell = facts::searchCell(ui_->catalog.hardDisk->itemIndex(),
                                                 ui_->catalog.ram->itemIndex(),
                                                 ui_->catalog.priceRange->itemIndex())
                                   .lines;
            EXPECT_EQ(items, cell.value_or(before.articleItems));
            EXPECT_EQ(list->itemIndex(), cell ? -1 : before.articleIndex);
            EXPECT_TRUE(description.isEmpty());
            descriptionTyped_ = false;
        }
        if (step.typedInto == ui_->catalog.description)
            descriptionTyped_ = true;
        if (!descriptionTyped_) {
            EXPECT_TRUE(description.isEmpty() || isDescription(description))
                << "the description holds neither nothing nor one description:\n"
                << description.join(u'\n').toStdString();
        }
    }

    // At most one shop is chosen on the adverts screen, and exactly its
    // description is shown.
    void checkAdverts()
    {
        int chosen = 0;
        const controls::Memo* expectedMemo = nullptr; // the description of the chosen shop
        const auto cities = ui_->adverts.cities();
        for (size_t c = 0; c < cities.size(); ++c) {
            if (cities[c]->itemIndex() < 0)
                continue;
            ++chosen;
            for (size_t s = 0; s < facts::shopAdverts().size(); ++s) {
                const facts::ShopAdvert& shop = facts::shopAdverts()[s];
                if (static_cast<size_t>(shop.city) == c && cities[c]->itemIndex() == shop.index)
                    expectedMemo = ui_->adverts.descriptions()[s];
            }
        }
        EXPECT_LE(chosen, 1) << "shops chosen in several cities";
        for (auto* memo : ui_->adverts.descriptions()) {
            EXPECT_EQ(!memo->isHidden(), memo == expectedMemo) << memo->objectName().toStdString();
        }
    }

    void checkAfter(const Step& step, const Before& before)
    {
        checkScreens(step, before);
        if (HasFatalFailure())
            return;
        checkPurchases(step, before);
        if (HasFatalFailure())
            return;
        checkCatalog(step, before);
        checkAdverts();
    }

    // ---- the walk -------------------------------------------------------------

    ScriptedDialogs dialogs_;
    purchases::Ledger purchases_;
    std::unique_ptr<MainWindow> form_;
    std::unique_ptr<FormControls> ui_;
    std::vector<bool> behindRegistered_; // isRegistered while each box was open
    std::mt19937_64 rng_;
    bool descriptionTyped_ = false; // typed into since the last rewrite by the program
};

TEST_F(RandomWalk, EveryActionKeepsTheWindowConsistent)
{
    const std::uint64_t seed = envNumber("MAGAZIN_RANDOM_SEED", kDefaultSeed);
    const auto steps = static_cast<long>(envNumber("MAGAZIN_RANDOM_STEPS", kDefaultSteps));
    rng_.seed(seed);
    const std::string replay = "seed " + std::to_string(seed)
                               + "; replay with MAGAZIN_RANDOM_SEED=" + std::to_string(seed)
                               + " MAGAZIN_RANDOM_STEPS=" + std::to_string(steps);
    SCOPED_TRACE(replay);

    std::deque<QString> recent; // the last actions, for the failure report
    int windows = 0;
    long registeredSteps = 0, purchasesSeen = 0;
    for (long n = 0; n < steps;) {
        ASSERT_NO_FATAL_FAILURE(openWindow());
        ++windows;
        recent.push_back(QStringLiteral("-- new window"));
        bool open = true;
        for (; open && n < steps; ++n) {
            const Before before = snapshot();
            const Step step = randomStep();
            recent.push_back(QStringLiteral("%1: %2").arg(n).arg(step.description));
            if (recent.size() > 25)
                recent.pop_front();
            checkAfter(step, before);
            if (HasFailure()) {
                QString log;
                for (const QString& line : recent)
                    log += QStringLiteral("  %1\n").arg(line);
                FAIL() << "after action " << n << " of window " << windows
                       << "; the last actions:\n"
                       << log.toStdString();
            }
            registeredSteps += form_->isRegistered() ? 1 : 0;
            purchasesSeen += ui_->account.purchases->count() > 0 ? 1 : 0;
            open = !(step.exit && step.answeredYes);
        }
        form_.reset();
    }
    // A long walk is worth its time only if it gets past the gate and buys.
    if (steps >= 1000) {
        EXPECT_GT(registeredSteps, steps / 10) << "the walk was registered in too few steps";
        EXPECT_GT(purchasesSeen, steps / 20) << "the walk saw purchases in too few steps";
    }
    RecordProperty("windows", windows);
    RecordProperty("registered_steps", static_cast<int>(registeredSteps));
}

} // namespace
