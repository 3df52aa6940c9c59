// A megabyte of text in one field or memo, and every user action on it
// through the window: typing one more character into the field, "Въведи
// данни" (the customer summary written, the fields emptied), typing one more
// character into the summary, the moves between the screens from the menu
// (to the account with the copy of the summary, to the customer data, the
// catalog and the adverts), "Изстии Данни", a megabyte pasted into the
// summary by hand, then copied to the account screen, and all of the
// account's copy copied out to the clipboard. Each is timed with the repaint
// it causes (posted events, layout of what is shown, painting into the
// backing store), offscreen; the set-up
// before it (the text put into the field, the steps leading to the action)
// is untimed.
//
// The texts, sized in kilobytes of 1024 characters: ordinary Cyrillic words;
// words of several scripts with emoji, direction marks and a control
// character now and then (as a paste from anywhere); one unbroken run (a
// pasted hash, a hex dump) in the name field; and digits in the card field,
// which the summary masks into one unbroken run of '*'.
//
// "Time" is the wall time of the action (manual time), cpu_ms the CPU time of
// the GUI thread (the steadier figure on a busy machine).
//
//   huge_input_bench [--benchmark_filter=REGEX] [--benchmark_repetitions=N]
#include "controls/memo.h"
#include "customer/customer_data.h"
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/offscreen_app.h"
#include "support/text/mixed_words.h"
#include "support/window/form_controls.h"
#include "support/window_bench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace {

using bench::InstantDialogs;
using bench::threadCpuSeconds;

constexpr qsizetype kKilobyte = 1024;

InstantDialogs* dialogs = nullptr;
purchases::Ledger ledger;
std::unique_ptr<MainWindow> form;
FormControls ui; // once every screen is built

void settle() { bench::settle(form.get()); }

QString mixedText(qsizetype size) { return mixed::text(size); }

QString cyrillicText(qsizetype size)
{
    static constexpr std::u32string_view words[] = {
        U"Иван", U"Петрова-Иванова", U"ул.", U"Солун", U"4", U"Русе"};
    return mixed::repeatedWords(size, words);
}

QString cardDigits(qsizetype size)
{
    QString text;
    while (text.size() < size)
        text += QStringLiteral("4111 1111 1111 1111 ");
    text.truncate(size);
    return text;
}

// A run without a place to break a line: hex digits, as a pasted hash.
QString unbrokenRun(qsizetype size)
{
    QString text;
    while (text.size() < size)
        text += QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    text.truncate(size);
    return text;
}

std::array<QLineEdit*, 8> edits() { return ui.customer.fields(); }

// The customer screen with no summary and a short customer in the fields,
// `big` in field `field`.
void fillWith(int field, const QString& big)
{
    static const std::array<const char16_t*, 8> values{
        u"Иван",        u"Петров",     u"Иванов",           u"8001011234",
        u"ул. Солун 4", u"0888123456", u"4111111111111111", u"12"};
    ui.menu.enterCustomer->trigger();
    ui.customer.clearButton->click();
    for (int i = 0; i < 8; ++i)
        edits()[size_t(i)]->setText(i == field ? big : QString::fromUtf16(values[size_t(i)]));
    settle();
}

// One more character typed where the widget's cursor is.
void typeOneCharacter(QWidget* widget)
{
    const QString text = QStringLiteral("я");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// The cursor of a memo at the end of the line that holds the long text (the
// user clicks there to type on).
void putCursorAfterLongLine(controls::Memo* memo)
{
    QTextBlock longest = memo->document()->firstBlock();
    for (QTextBlock b = longest; b.isValid(); b = b.next()) {
        if (b.length() > longest.length())
            longest = b;
    }
    QTextCursor cursor(longest);
    cursor.movePosition(QTextCursor::EndOfBlock);
    memo->setTextCursor(cursor);
    memo->setFocus();
}

// Each action, and the steps that lead up to it (untimed).
enum class Action {
    TypeInField,         // one more character at the end of the field
    Enter,               // "Въведи данни"
    TypeInMemo1,         // one more character at the end of the long summary line
    CopyToAccount,       // N6 "Сметка": the account screen and the copy into memo9
    BackToCustomer,      // N3 from the account screen: memo1 shown again
    ToCatalog,           // N5 "Търсене" from the customer screen
    ToAdverts,           // N8 "Реклама" from the account screen
    Clear,               // "Изстии Данни" on the customer screen
    PasteIntoMemo1,      // the text pasted into memo1 (emptied before) by hand
    CopyPastedToAccount, // N6 with memo1 holding the pasted text
    CopyOutOfMemo9,      // all of memo9 selected and copied, then pasted elsewhere
};

void prepare(Action action, int field, const QString& big)
{
    fillWith(field, big);
    switch (action) {
    case Action::TypeInField:
        edits()[size_t(field)]->setFocus();
        edits()[size_t(field)]->end(false);
        settle();
        return;
    case Action::Enter:
        return;
    case Action::PasteIntoMemo1:
    case Action::CopyPastedToAccount:
        ui.customer.summary->setFocus();
        settle();
        if (action == Action::CopyPastedToAccount) {
            ui.customer.summary->insertPlainText(big);
            settle();
        }
        return;
    default:
        break;
    }
    ui.customer.enterButton->click();
    settle();
    if (action == Action::TypeInMemo1) {
        putCursorAfterLongLine(ui.customer.summary);
        settle();
        return;
    }
    if (action == Action::CopyToAccount || action == Action::ToCatalog)
        return;
    ui.menu.account->trigger();
    settle();
    if (action == Action::Clear) {
        ui.menu.enterCustomer->trigger();
        settle();
    }
}

QString copiedOut; // by the last CopyOutOfMemo9

void act(Action action, int field, const QString& big)
{
    switch (action) {
    case Action::TypeInField:
        typeOneCharacter(edits()[size_t(field)]);
        break;
    case Action::Enter:
        ui.customer.enterButton->click();
        break;
    case Action::TypeInMemo1:
        typeOneCharacter(ui.customer.summary);
        break;
    case Action::CopyToAccount:
    case Action::CopyPastedToAccount:
        ui.menu.account->trigger();
        break;
    case Action::BackToCustomer:
        ui.menu.enterCustomer->trigger();
        break;
    case Action::ToCatalog:
        ui.menu.search->trigger();
        break;
    case Action::ToAdverts:
        ui.menu.adverts->trigger();
        break;
    case Action::Clear:
        ui.customer.clearButton->click();
        break;
    case Action::PasteIntoMemo1:
        ui.customer.summary->insertPlainText(big);
        break;
    case Action::CopyOutOfMemo9:
        ui.account.summary->selectAll();
        ui.account.summary->copy();
        // What a paste into another program asks the clipboard for.
        copiedOut = QGuiApplication::clipboard()->text();
        break;
    }
}

// What the action must have done; an empty text when it did.
std::string checkDone(Action action, const QString& big)
{
    if (dialogs->messages != 0)
        return "a message box was shown";
    switch (action) {
    case Action::TypeInField:
        return std::ranges::any_of(edits(), [](QLineEdit* e) { return e->text().endsWith(u'я'); })
                   ? ""
                   : "the character was not typed";
    case Action::Enter:
    case Action::BackToCustomer:
        return form->isRegistered() && ui.screens.customer->isVisible()
                   ? ""
                   : "the summary is not shown";
    case Action::TypeInMemo1:
        return ui.customer.summary->text().contains(u'я') ? "" : "the character was not typed";
    case Action::CopyToAccount:
    case Action::CopyPastedToAccount:
        return ui.screens.account->isVisible()
                       && ui.account.summary->text() == ui.customer.summary->text()
                   ? ""
                   : "the account screen does not show the copy";
    case Action::ToCatalog:
        return ui.screens.catalog->isVisible() ? "" : "the catalog is not shown";
    case Action::ToAdverts:
        return ui.screens.adverts->isVisible() ? "" : "the adverts are not shown";
    case Action::Clear:
        return ui.customer.summary->isEmpty() ? "" : "memo1 was not emptied";
    case Action::PasteIntoMemo1:
        return ui.customer.summary->text() == big ? "" : "memo1 does not hold the pasted text";
    case Action::CopyOutOfMemo9:
        return copiedOut == ui.customer.summary->text()
                   ? ""
                   : "the copy out of memo9 is not the summary";
    }
    return "";
}

void run(benchmark::State& state, Action action, int field, const QString& big)
{
    double cpu = 0;
    for (auto _ : state) {
        prepare(action, field, big);
        dialogs->messages = 0;
        const double cpuStart = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        act(action, field, big);
        settle();
        const auto stop = std::chrono::steady_clock::now();
        cpu += threadCpuSeconds() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        if (const std::string failure = checkDone(action, big); !failure.empty())
            state.SkipWithError(failure.c_str());
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

// Names are action/text/kilobytes. The argument is the text's size in
// kilobytes (1024 characters); the runs are measured at a few smaller sizes
// too, to show how the time grows with the length.
void registerAll()
{
    struct Text {
        const char* name;
        int field;
        QString (*make)(qsizetype);
        std::initializer_list<int> kilobytes;
    };
    static const Text texts[] = {
        {"words", 0, cyrillicText, {1024}},
        {"mixed", 0, mixedText, {1024}},
        {"run", 0, unbrokenRun, {64, 128, 1024}},
        {"card", customer::kCardField, cardDigits, {64, 128, 1024}},
    };
    static const std::pair<const char*, Action> actions[] = {
        {"Edit-type", Action::TypeInField},         {"Button1", Action::Enter},
        {"memo1-type", Action::TypeInMemo1},        {"N6-copy", Action::CopyToAccount},
        {"N3-back", Action::BackToCustomer},        {"N5-catalog", Action::ToCatalog},
        {"N8-adverts", Action::ToAdverts},          {"Button2-clear", Action::Clear},
        {"memo1-paste", Action::PasteIntoMemo1},    {"N6-copy-pasted", Action::CopyPastedToAccount},
        {"memo9-copy-out", Action::CopyOutOfMemo9},
    };
    for (const Text& text : texts) {
        for (int kilobytes : text.kilobytes) {
            const QString big = text.make(kilobytes * kKilobyte);
            for (const auto& [name, action] : actions) {
                // A card number pasted into memo1 is no different from any
                // other run there.
                if (text.field == customer::kCardField
                    && (action == Action::PasteIntoMemo1 || action == Action::CopyPastedToAccount))
                    continue;
                benchmark::RegisterBenchmark(
                    (std::string(name) + "/" + text.name + "/" + std::to_string(kilobytes)).c_str(),
                    [action, field = text.field, big](benchmark::State& s) {
                        run(s, action, field, big);
                    })
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::prepareOffscreenApp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    QApplication::setFont(MainWindow::designFont());

    InstantDialogs boxes;
    dialogs = &boxes;
    form = std::make_unique<MainWindow>(boxes, ledger);
    form->show();
    QElapsedTimer timer;
    timer.start();
    while (!(form->windowHandle() && form->windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    waitForAllScreens(*form);
    ui = FormControls(*form);
    settle();

    registerAll();
    benchmark::RunSpecifiedBenchmarks();

    form.reset();
    benchmark::Shutdown();
    return 0;
}
