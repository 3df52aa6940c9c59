// What the program loads to show its window: no image-format plugin of its
// own, since the program decodes its pictures itself and draws its icons.
// (A base style may read pictures of its own: Fusion's group frame is one.)
// Each test runs in a process of its own (CTest), so the process holds only
// what this window loaded.
#include "controls/picture_box.h"
#include "desktop/program_style.h"
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/window/form_controls.h"
#include "support/window/scripted_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// The image-format plugins mapped into this process, one path a line.
std::string imagePluginsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return "(cannot read /proc/self/maps)";
    QByteArrayList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QByteArray path = line.mid(line.indexOf('/'));
        if (path.contains("/imageformats/") && !plugins.contains(path))
            plugins << path;
    }
    return plugins.join('\n').toStdString();
}

// Shows the window and waits until its first screen is painted with both
// pictures and the other screens are built.
void showWindow(MainWindow& form)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(waitForAllScreens(form));
    const FormControls ui(form);
    form.grab();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !ui.adverts.picture1->isDecoding() && !ui.adverts.picture2->isDecoding(); },
        10000));
    form.grab();
}

TEST(StartUpTest, TheWindowComesUpWithoutAnyImagePlugin)
{
    ASSERT_EQ(imagePluginsMapped(), "");
    // A base style that draws every part of the window with lines.
    QApplication::setStyle(QStringLiteral("Windows"));
    desktop::useProgramStyle();
    ScriptedDialogs dialogs;
    purchases::Ledger ledger;
    MainWindow form(dialogs, ledger);
    showWindow(form);
    EXPECT_EQ(imagePluginsMapped(), "");
    const FormControls ui(form);
    EXPECT_FALSE(ui.adverts.picture1->decoded().isNull());
    EXPECT_FALSE(ui.adverts.picture2->decoded().isNull());

    // The menu bar's extension button still has its picture.
    auto* extension = form.menuBar()->findChild<QToolButton*>();
    ASSERT_NE(extension, nullptr);
    EXPECT_FALSE(extension->icon().isNull());
    EXPECT_FALSE(extension->icon().pixmap(QSize(16, 10)).toImage().isNull());
}

// The check above would see a plugin: Fusion loads them all to read its
// group frame.
TEST(StartUpTest, QtsOwnStyleWouldLoadTheImagePlugins)
{
    QStringList installed;
    for (const QString& folder : QCoreApplication::libraryPaths())
        installed += QDir(folder + QStringLiteral("/imageformats")).entryList(QDir::Files);
    ASSERT_FALSE(installed.isEmpty())
        << "this Qt has no image-format plugin (the Debian package libqt6gui6 brings some), "
           "so nothing shows that the check above could see one";
    ScriptedDialogs dialogs;
    purchases::Ledger ledger;
    MainWindow form(dialogs, ledger);
    showWindow(form);
    EXPECT_NE(imagePluginsMapped(), "") << "installed: " << installed.join(u' ').toStdString();
}

} // namespace
