#include "toolkit/application_font.h"

#include <QApplication>
#include <QEvent>

namespace toolkit {

namespace {

// The windows a program opens besides its main window, which carries its
// font itself.
constexpr const char* kPopupClasses[] = {"QMenu", "QMessageBox"};

void setFontOfPopups(const QFont& font)
{
    for (const char* className : kPopupClasses)
        QApplication::setFont(font, className);
}

class FontHolder final : public QObject {
public:
    FontHolder(const QFont& font, QObject* parent) : QObject(parent), font_(font) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationFontChange && watched == qApp && !queued_) {
            // Not at once: the new application font drops the fonts of
            // classes only after this event. Queued now, the fonts are back
            // before the windows hear of the change, so a menu or box keeps
            // its font throughout.
            queued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    queued_ = false;
                    if (QApplication::font(kPopupClasses[0]) != font_)
                        setFontOfPopups(font_);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QFont font_;
    bool queued_ = false;
};

} // namespace

QFont completeFont(QFont font)
{
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QObject* holdProgramFont(const QFont& font)
{
    QApplication::setFont(font);
    setFontOfPopups(font);
    auto* holder = new FontHolder(font, qApp);
    qApp->installEventFilter(holder);
    return holder;
}

} // namespace toolkit
