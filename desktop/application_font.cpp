#include "desktop/application_font.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>

namespace desktop {

namespace {

class FontHolder final : public QObject {
public:
    FontHolder(const QFont& font, QObject* parent) : QObject(parent), font_(font) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationFontChange && watched == qApp && !queued_
            && !restoring_ && QApplication::font() != font_) {
            // Not at once: the change is still being handed to the widgets.
            queued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    queued_ = false;
                    // Our own change is not answered, should Qt ever report
                    // the font back in another form.
                    const QScopedValueRollback<bool> restoring(restoring_, true);
                    QApplication::setFont(font_);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QFont font_;
    bool queued_ = false;
    bool restoring_ = false;
};

} // namespace

QFont completeFont(QFont font)
{
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QObject* holdApplicationFont(const QFont& font)
{
    // Also drops the fonts a platform theme gives single classes (menus,
    // boxes, buttons): Qt clears them when the application font is set.
    QApplication::setFont(font);
    auto* holder = new FontHolder(font, qApp);
    qApp->installEventFilter(holder);
    return holder;
}

} // namespace desktop
