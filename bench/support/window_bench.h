#pragma once

// What the benchmarks that drive the window share: boxes that answer at once,
// the window's repaint done at once and the GUI thread's CPU clock.

#include "controls/dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWidget>

#include <ctime>

namespace bench {

// Boxes that answer at once: a message is noted, a question is answered No
// (so that the exit commands leave the window open).
class InstantDialogs final : public controls::Dialogs {
public:
    void message(const QString&) override { ++messages; }
    bool question(const QString&) override
    {
        ++questions;
        return false;
    }
    int messages = 0;
    int questions = 0;
};

// Runs everything the event loop has pending (posted events, layout), then
// the pending repaint of `window` (if any) at once: the platform would deliver
// it a few milliseconds later from a timer, and that idle wait is no work of
// ours.
inline void settle(QWidget* window)
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        if (window) {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &request);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// CPU time of the calling thread, in seconds: the steadier figure on a busy
// machine.
inline double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

} // namespace bench
