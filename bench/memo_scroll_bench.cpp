// The customer summary with the focus, holding 1, 100 and 10,000 lines, in
// the real window under the program's style: a key typed at the end of the
// text and one step of the mouse wheel, each timed from the event to the
// repainted window (posted events, layout, painting into the backing store),
// offscreen. What the focus ring costs while the memo types and scrolls
// shows here.
//
// A key: one character typed at the end of the last line (timed), then
// taken back by Backspace (untimed), so each press meets the same text.
// A wheel step: three lines down or up, alternating, from the middle of the
// text (one line: nothing to scroll, the wheel's cost alone).
//
// "Time" is the wall time of the step (manual time), cpu_ms the CPU time of
// the GUI thread (the steadier figure on a busy machine). The base style is
// the one Qt picks (Fusion offscreen) unless -style names another.
//
//   memo_scroll_bench [-style NAME] [--benchmark_filter=REGEX] [--benchmark_repetitions=N]
#include "desktop/program_style.h"
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/offscreen_app.h"
#include "support/window/form_controls.h"
#include "support/window_bench.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

using bench::InstantDialogs;
using bench::threadCpuSeconds;

purchases::Ledger ledger;
std::unique_ptr<MainWindow> form;
FormControls ui; // once every screen is built

void settle() { bench::settle(form.get()); }

// Short lines, so that none wraps and the memo holds exactly `count` rows.
QStringList numberedLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Ред %1: Иван Петров").arg(i);
    return lines;
}

void sendKey(QWidget* widget, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// One notch of an ordinary mouse wheel over the middle of the memo.
void wheelStep(QAbstractScrollArea* area, bool down)
{
    QWidget* viewport = area->viewport();
    const QPointF at = QRectF(viewport->rect()).center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
}

// The customer summary shown with `count` lines and the focus, its cursor at
// the end of the text.
controls::Memo* focusedSummary(int count)
{
    ui.menu.enterCustomer->trigger();
    settle();
    controls::Memo* memo = ui.customer.summary;
    memo->setLines(numberedLines(count));
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    settle();
    return memo;
}

// Times `step` (with the repaint it causes) once per iteration; `failure`
// then says what the step failed to do (empty when it did), and `undo` puts
// the memo back, untimed.
template <typename Step, typename Failure, typename Undo>
void timeSteps(benchmark::State& state, Step step, Failure failure, Undo undo)
{
    double cpu = 0;
    long long index = 0;
    for (auto _ : state) {
        const double cpuStart = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        step(index++);
        settle();
        const auto stop = std::chrono::steady_clock::now();
        cpu += threadCpuSeconds() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        if (const std::string failed = failure(); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            break;
        }
        undo();
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

// One character typed (timed), then taken back by Backspace (untimed).
void keyPress(benchmark::State& state)
{
    controls::Memo* memo = focusedSummary(int(state.range(0)));
    if (!memo->hasFocus()) {
        state.SkipWithError("the memo has not the focus");
        return;
    }
    const int length = memo->document()->characterCount();
    timeSteps(
        state, [memo](long long) { sendKey(memo, Qt::Key_unknown, QStringLiteral("я")); },
        [memo, length]() -> std::string {
            return memo->document()->characterCount() == length + 1 ? ""
                                                                    : "the character was not typed";
        },
        [memo] {
            sendKey(memo, Qt::Key_Backspace, QString());
            settle();
        });
}

// Down and up in turn, from the middle of the text.
void wheel(benchmark::State& state)
{
    controls::Memo* memo = focusedSummary(int(state.range(0)));
    if (!memo->hasFocus()) {
        state.SkipWithError("the memo has not the focus");
        return;
    }
    QScrollBar* bar = memo->verticalScrollBar();
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
    settle();
    const bool scrolls = bar->maximum() > bar->minimum();
    int from = bar->value();
    timeSteps(
        state,
        [memo, bar, &from](long long index) {
            from = bar->value();
            wheelStep(memo, index % 2 == 0);
        },
        [bar, scrolls, &from]() -> std::string {
            return scrolls && bar->value() == from ? "the wheel did not scroll the memo" : "";
        },
        [] {});
}

} // namespace

int main(int argc, char** argv)
{
    bench::prepareOffscreenApp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    desktop::useProgramStyle();
    QApplication::setFont(MainWindow::designFont());

    InstantDialogs boxes;
    form = std::make_unique<MainWindow>(boxes, ledger);
    form->show();
    form->activateWindow();
    // The focus ring is drawn only in the active window.
    if (!QTest::qWaitForWindowActive(form.get())) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }
    waitForAllScreens(*form);
    ui = FormControls(*form);
    settle();

    using Run = void (*)(benchmark::State&);
    const std::pair<const char*, Run> runs[] = {{"memo/key", keyPress}, {"memo/wheel", wheel}};
    for (const auto& [name, run] : runs) {
        benchmark::RegisterBenchmark(name, run)
            ->Arg(1)
            ->Arg(100)
            ->Arg(10000)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();

    form.reset();
    benchmark::Shutdown();
    return 0;
}
