// Linked into magazin_typing (magazin's own main.cpp and libraries; never
// into magazin itself): half a second after the main window is first shown,
// it moves to the customer data screen as a click on "Премини към
// Регистрация" does, gives the first edit box the focus and prints
//   READY <window id>
// for run_typing_bench.py. Nothing else of the program changes.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class TypingProbe final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (done_ || event->type() != QEvent::Show || !window || !window->isWindow()
            || window->parentWidget())
            return false;
        done_ = true;
        QTimer::singleShot(500, window, [window] {
            if (auto* button = window->findChild<QAbstractButton*>(QStringLiteral("Button12")))
                button->click();
            QTimer::singleShot(500, window, [window] {
                if (auto* edit = window->findChild<QWidget*>(QStringLiteral("Edit1")))
                    edit->setFocus();
                std::printf("READY %llu\n", static_cast<unsigned long long>(window->winId()));
                std::fflush(stdout);
            });
        });
        return false;
    }

private:
    bool done_ = false;
};

void installProbe() { QCoreApplication::instance()->installEventFilter(new TypingProbe); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
