// Linked into the start-up bench executables (never into magazin itself):
// stamps, on the monotonic clock, the phases of a Qt Widgets program's start
// up to its first frame, prints them on one line and ends the process there.
//
// It hooks in without touching the program's own main(): a static object
// notes the time the program's code first runs, a Qt start-up function
// installs an application-wide event filter as soon as the QApplication
// exists, and the filter watches the first parentless top-level widget (the
// main window). After that widget's first paint event, once the event loop
// has finished the paint and flushed the backing store, a round trip to the
// display server makes sure the server has drawn the frame (without running
// the event loop, so nothing the program queued behind the frame counts);
// then the stamps are printed and the process exits at once, so that the
// time, the peak memory and the instruction count all end at the first frame.
//
// The line (all times in nanoseconds of CLOCK_MONOTONIC):
//   FIRST_FRAME static=T app=T polish=T show=T expose=T paint=T frame=T size=WxH
//               pending_pictures=N (picture boxes still decoding at the first paint)
//
// MAGAZIN_BENCH_SMAPS=FILE copies /proc/self/smaps there at the first frame.
//
// MAGAZIN_BENCH_SETTLED=MS goes on past the first frame, and ends the
// process the first time the event loop waits with nothing to do once MS
// milliseconds have passed since the frame (the work a program queued behind
// its first frame done, and the paints that work caused), after printing
//   SETTLED t=T
// Instructions to that point tell what the program does between its first
// frame and being ready for the user.
//
// MAGAZIN_BENCH_TRACE=MS prints to stderr, with the time since the
// QApplication was made, the events that tell the order of the start-up:
// exposes, the main window's paints, application and window font changes,
// layout requests of the main window, the program's own events; the process
// then runs MS milliseconds past the first frame, to see what follows it,
// and prints how many paint events each class received in all.
//
// MAGAZIN_BENCH_EXPERIMENT, read here only, tries start-up changes without
// changing the program (comma-separated):
//   desktop-unaware     QGuiApplication::setDesktopSettingsAware(false)
//   plugin-dir=PATH     QCoreApplication::setLibraryPaths({PATH})
//   skip-pictures       paint events of controls::PictureBox are dropped, so
//                       the first frame has no picture (and decodes none)
//   app-font            the application font is set to the window's design
//                       font (Liberation Sans, DejaVu Sans, Arial at 11 px)
//                       while the QApplication is being made
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

namespace {

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Stamps {
    long long staticInit = 0; // the program's own code starts (before main)
    long long app = 0;        // QApplication's platform integration is up
    long long polish = 0;     // the main window is built and being shown
    long long show = 0;
    long long expose = 0; // the display server has exposed the window
    long long paint = 0;  // first paint event of the main window
    long long frame = 0;  // painted, flushed and drawn by the server
    int width = 0;
    int height = 0;
    int picturesPending = 0; // picture boxes whose decode was not back at the first paint
};

Stamps stamps;
bool skipPictures = false;
bool appFont = false;
int traceMs = -1; // MAGAZIN_BENCH_TRACE: -1 is no trace
std::map<std::string, int> paintsByClass;

void trace(const char* what, const QObject* object)
{
    const double ms = static_cast<double>(monotonicNs() - stamps.app) / 1e6;
    std::fprintf(stderr, "TRACE %8.3f ms %-24s %s %s\n", ms, what,
                 object ? object->metaObject()->className() : "",
                 object ? qPrintable(object->objectName()) : "");
}

// The events the trace prints.
void traceEvent(QObject* object, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && object->isWidgetType()) {
        ++paintsByClass[object->metaObject()->className()];
        if (static_cast<QWidget*>(object)->isWindow())
            trace("paint", object);
    } else if (type == QEvent::Expose) {
        trace("expose", object);
    } else if (type == QEvent::ApplicationFontChange && object == qApp) {
        trace("application font change", object);
    } else if (type == QEvent::FontChange && object->isWidgetType()
               && static_cast<QWidget*>(object)->isWindow()) {
        trace("font change", object);
    } else if (type == QEvent::LayoutRequest && object->isWidgetType()
               && static_cast<QWidget*>(object)->isWindow()) {
        trace("layout request", object);
    } else if (type >= QEvent::User && type <= QEvent::MaxUser) {
        trace("program's own event", object);
    } else if (type == QEvent::MetaCall) {
        trace("queued call", object);
    }
}

void applyExperiments()
{
    const QByteArray experiments = qgetenv("MAGAZIN_BENCH_EXPERIMENT");
    for (const QByteArray& item : experiments.split(',')) {
        if (item == "skip-pictures")
            skipPictures = true;
        else if (item == "app-font")
            appFont = true;
        else if (item == "desktop-unaware")
            QGuiApplication::setDesktopSettingsAware(false);
        else if (item.startsWith("plugin-dir="))
            QCoreApplication::setLibraryPaths({QString::fromLocal8Bit(
                item.mid(static_cast<qsizetype>(sizeof "plugin-dir=") - 1))});
        else if (!item.isEmpty()) {
            std::fprintf(stderr, "unknown MAGAZIN_BENCH_EXPERIMENT item: %s\n", item.constData());
            std::_Exit(2);
        }
    }
    bool traced = false;
    const int ms = qEnvironmentVariableIntValue("MAGAZIN_BENCH_TRACE", &traced);
    if (traced)
        traceMs = ms;
}

struct StaticStamp {
    StaticStamp()
    {
        stamps.staticInit = monotonicNs();
        applyExperiments();
    }
};
const StaticStamp staticStamp;

int picturesStillDecoding(const QWidget* window)
{
    int pending = 0;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (child->inherits("controls::PictureBox") && child->property("decoding").toBool())
            ++pending;
    }
    return pending;
}

void stampOnce(long long& slot)
{
    if (slot == 0)
        slot = monotonicNs();
}

class FirstFrameProbe final : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (traceMs >= 0)
            traceEvent(object, event);
        if (type == QEvent::Expose && object->isWindowType()) {
            stampOnce(stamps.expose);
            return false;
        }
        if (!object->isWidgetType())
            return false;
        if (type == QEvent::Paint && skipPictures && object->inherits("controls::PictureBox"))
            return true;
        auto* widget = static_cast<QWidget*>(object);
        if (!widget->isWindow() || widget->parentWidget() != nullptr)
            return false;
        switch (type) {
        case QEvent::Polish:
            stampOnce(stamps.polish);
            break;
        case QEvent::Show:
            stampOnce(stamps.show);
            break;
        case QEvent::Paint:
            if (stamps.paint == 0) {
                stamps.paint = monotonicNs();
                stamps.picturesPending = picturesStillDecoding(widget);
                stamps.width = widget->width();
                stamps.height = widget->height();
                // Queued: runs when the paint and the flush that follows it
                // are done.
                QMetaObject::invokeMethod(
                    this, [] { frameDone(); }, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // MAGAZIN_BENCH_SMAPS=FILE: the process's memory map at the first frame
    // (/proc/self/smaps), to see what the resident memory is made of.
    static void copyMemoryMap()
    {
        const QByteArray target = qgetenv("MAGAZIN_BENCH_SMAPS");
        if (target.isEmpty())
            return;
        std::FILE* in = std::fopen("/proc/self/smaps", "r");
        std::FILE* out = std::fopen(target.constData(), "w");
        char buffer[65536];
        size_t n = 0;
        while (in && out && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            std::fwrite(buffer, 1, n, out);
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
    }

    // A round trip to the X server, without running the event loop: when it
    // returns, the server has handled every request sent before, the image
    // of the frame included. (QGuiApplication::sync() would first run the
    // events that are waiting, and so stamp the frame only after whatever
    // work the program has queued behind it.) libxcb is already loaded by
    // Qt's X platform plugin; it is looked up rather than linked, so the
    // probe needs no X library to link. Elsewhere: QGuiApplication::sync().
    static void roundTrip()
    {
        using GetInputFocus = decltype(&xcb_get_input_focus);
        using GetInputFocusReply = decltype(&xcb_get_input_focus_reply);
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        void* xcb = x11 ? dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD) : nullptr;
        auto request = reinterpret_cast<GetInputFocus>(xcb ? dlsym(xcb, "xcb_get_input_focus")
                                                           : nullptr);
        auto reply = reinterpret_cast<GetInputFocusReply>(
            xcb ? dlsym(xcb, "xcb_get_input_focus_reply") : nullptr);
        if (!request || !reply) {
            QGuiApplication::sync();
            return;
        }
        xcb_connection_t* connection = x11->connection();
        std::free(reply(connection, request(connection), nullptr));
    }

    static void frameDone()
    {
        roundTrip();
        stamps.frame = monotonicNs();
        copyMemoryMap();
        std::printf("FIRST_FRAME static=%lld app=%lld polish=%lld show=%lld expose=%lld "
                    "paint=%lld frame=%lld size=%dx%d pending_pictures=%d\n",
                    stamps.staticInit, stamps.app, stamps.polish, stamps.show, stamps.expose,
                    stamps.paint, stamps.frame, stamps.width, stamps.height,
                    stamps.picturesPending);
        std::fflush(stdout);
        if (bool settled = false;
            qEnvironmentVariableIntValue("MAGAZIN_BENCH_SETTLED", &settled), settled) {
            const int ms = qEnvironmentVariableIntValue("MAGAZIN_BENCH_SETTLED");
            const long long from = monotonicNs();
            // Wakes the loop once the time is up, should it wait before.
            QTimer::singleShot(ms, [] {});
            QObject::connect(QAbstractEventDispatcher::instance(),
                             &QAbstractEventDispatcher::aboutToBlock, [from, ms] {
                                 if (monotonicNs() - from < ms * 1000000LL)
                                     return;
                                 std::printf("SETTLED t=%lld\n", monotonicNs());
                                 std::fflush(stdout);
                                 std::_Exit(0);
                             });
            return;
        }
        if (traceMs >= 0) {
            trace("first frame", nullptr);
            QTimer::singleShot(traceMs, [] {
                for (const auto& [name, count] : paintsByClass)
                    std::fprintf(stderr, "PAINTS %4d %s\n", count, name.c_str());
                std::_Exit(0);
            });
            return;
        }
        std::_Exit(0);
    }
};

void installProbe()
{
    stamps.app = monotonicNs();
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe);
    if (appFont) {
        QFont font;
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                          QStringLiteral("Arial")});
        font.setPixelSize(11);
        QApplication::setFont(font);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
