// What the window benchmarks set up before their QApplication: the offscreen
// platform (unless one is chosen), menus in the window as magazin has them,
// and a message handler that drops the one message the offscreen platform
// prints for every window shown.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace bench {

inline QtMessageHandler& previousMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QStringLiteral("propagateSizeHints")))
        return;
    if (QtMessageHandler previous = previousMessageHandler())
        previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

inline void prepareOffscreenApp()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    previousMessageHandler() = qInstallMessageHandler(quietMessages);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

} // namespace bench
