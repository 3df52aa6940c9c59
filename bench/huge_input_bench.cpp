// A megabyte of text in one customer field, through the window: the click on
// "Въведи данни", which writes the customer summary and empties the fields,
// and the move to the account screen from the menu, which copies the summary
// into the account's. Each is timed with the repaint it causes (posted events, layout
// of what is shown, painting into the backing store), offscreen; the set-up
// (the megabyte put into the field, the window back on the customer screen)
// is untimed.
//
// Three texts, sized in kilobytes of 1024 characters: words of several
// scripts with blanks between them, emoji, direction marks and a control
// character now and then (as a paste from anywhere), a megabyte in the name
// field; plain Cyrillic words in the name field; and digits in the card
// field, which the summary masks into one unbroken run of '*'.
//
// "Time" is the mean wall time per click (manual time), cpu_ms the mean CPU
// time of the GUI thread per click (the steadier figure on a busy machine).
//
//   huge_input_bench [--benchmark_filter=REGEX] [--benchmark_repetitions=N]
#include "customer/customer_data.h"
#include "support/offscreen_app.h"
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/form_controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/memo.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr qsizetype kKilobyte = 1024;

class InstantDialogs final : public toolkit::Dialogs {
public:
    void message(const QString&) override { ++messages; }
    bool question(const QString&) override { return false; }
    int messages = 0;
};

InstantDialogs* dialogs = nullptr;
purchases::Ledger ledger;
std::unique_ptr<MainWindow> form;
FormControls ui; // once every screen is built

// Runs what the event loop has pending, then the window's pending repaint at
// once (the platform would deliver it a few milliseconds later from a timer).
void settle()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(form.get(), &request);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

QString fromUcs4(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// About `size` characters of the words, with a blank after each (the last
// word whole, so that no surrogate pair is cut).
QString repeatedWords(qsizetype size, std::initializer_list<std::u32string_view> words)
{
    QString text;
    text.reserve(size + 64);
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += fromUcs4(*(words.begin() + i % words.size()));
        text += QLatin1Char(' ');
    }
    return text;
}

QString mixedText(qsizetype size)
{
    return repeatedWords(size, {
        U"Иван", U"Петрова-Иванова", U"ул.", U"Солун", U"4", U"שלום", U"\u200Fעברית\u200E",
        U"مرحبا", U"١٢٣", U"\U0001F642", U"\U0001F469\u200D\U0001F469\u200D\U0001F467",
        U"\U0001F1E7\U0001F1EC", U"e\u0301", U"\u202Eобратно\u202C", U"\x01", U"\t", U"0888123456",
    });
}

QString cyrillicText(qsizetype size)
{
    return repeatedWords(size, {U"Иван", U"Петрова-Иванова", U"ул.", U"Солун", U"4", U"Русе"});
}

QString cardDigits(qsizetype size)
{
    QString text;
    while (text.size() < size)
        text += QStringLiteral("4111 1111 1111 1111 ");
    text.truncate(size);
    return text;
}

std::array<QLineEdit*, 8> edits()
{
    return ui.customer.fields();
}

// The customer screen with a short customer in the fields, `big` in field
// `field`.
void fillWith(int field, const QString& big)
{
    static const std::array<const char16_t*, 8> values {
        u"Иван", u"Петров", u"Иванов", u"8001011234", u"ул. Солун 4", u"0888123456",
        u"4111111111111111", u"12"};
    ui.menu.enterCustomer->trigger();
    for (int i = 0; i < 8; ++i)
        edits()[size_t(i)]->setText(i == field ? big : QString::fromUtf16(values[size_t(i)]));
    settle();
}

enum class Step { Enter, CopyToAccount };

void run(benchmark::State& state, Step step, int field, const QString& big)
{
    double cpu = 0;
    for (auto _ : state) {
        fillWith(field, big);
        if (step == Step::CopyToAccount) {
            ui.customer.enterButton->click();
            settle();
        }
        const int messagesBefore = dialogs->messages;
        const double cpuStart = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (step == Step::Enter)
            ui.customer.enterButton->click();
        else
            ui.menu.account->trigger();
        settle();
        const auto stop = std::chrono::steady_clock::now();
        cpu += threadCpuSeconds() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        if (dialogs->messages != messagesBefore || !form->IsRegistered())
            state.SkipWithError("the summary was not entered");
        if (step == Step::CopyToAccount
            && (ui.screens.account->isHidden() || ui.account.summary->text() != ui.customer.summary->text()))
            state.SkipWithError("the account screen does not show the copy");
    }
    state.counters["cpu_ms"] =
        benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

// The argument is the field's size in kilobytes (1024 characters). The
// masked card line is laid out in a time that grows with the square of its
// length (see README.md here), so it is measured at a few smaller sizes too;
// its megabyte takes minutes.
void registerAll()
{
    struct Text {
        const char* name;
        int field;
        QString (*make)(qsizetype);
        std::initializer_list<int> kilobytes;
    };
    static const Text texts[] = {
        {"name/mixed", 0, mixedText, {1024}},
        {"name/cyrillic", 0, cyrillicText, {256, 1024}},
        {"card/digits", customer::kCardField, cardDigits, {16, 32, 64, 128}},
    };
    for (const Text& text : texts) {
        for (const auto& [prefix, step] :
             {std::pair {"Button1/", Step::Enter}, std::pair {"N6-copy/", Step::CopyToAccount}}) {
            for (int kilobytes : text.kilobytes) {
                const QString big = text.make(kilobytes * kKilobyte);
                benchmark::RegisterBenchmark(
                    (prefix + std::string(text.name) + "/" + std::to_string(kilobytes)).c_str(),
                    [step, field = text.field, big](benchmark::State& s) { run(s, step, field, big); })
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
