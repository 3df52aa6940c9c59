#include "desktop/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace desktop {

namespace {

// Watches the widget until it is shown, then its window until the display
// exposes it. Qt's widget windows paint and flush an exposure while its
// expose event is handled (QWidgetWindow's expose handling, as on Qt 6.4 and
// 6.8; the first-frame test checks a paint came first), so an event posted
// then at low priority comes after the frame and after anything its paint
// posted.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<void()> function)
        : QObject(window), widget_(window), function_(std::move(function))
    {
        if (widget_->isVisible() && widget_->windowHandle())
            watch(widget_->windowHandle());
        else
            widget_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Show && widget_->windowHandle()) {
            widget_->removeEventFilter(this);
            watch(widget_->windowHandle());
        } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
            handle_->removeEventFilter(this);
            callSoon();
        }
        return false;
    }

    void customEvent(QEvent* event) override
    {
        if (event->type() != kCall || !function_)
            return;
        const std::function<void()> function = std::move(function_);
        function_ = nullptr;
        deleteLater();
        function();
    }

private:
    static inline const QEvent::Type kCall = static_cast<QEvent::Type>(QEvent::registerEventType());

    void callSoon() { QCoreApplication::postEvent(this, new QEvent(kCall), Qt::LowEventPriority); }

    // A window already exposed (on a platform that exposes it as it is
    // shown) has had its first frame.
    void watch(QWindow* handle)
    {
        if (handle->isExposed()) {
            callSoon();
            return;
        }
        handle_ = handle;
        handle_->installEventFilter(this);
    }

    QWidget* widget_;
    QPointer<QWindow> handle_;
    std::function<void()> function_;
};

} // namespace

void callAfterFirstFrame(QWidget* window, std::function<void()> function)
{
    new FirstFrameWatch(window, std::move(function));
}

} // namespace desktop
