// GoogleTest entry point for tests that need a QApplication.
//
// The platform defaults to "offscreen" so that no display is needed, and the
// locale is pinned so that nothing depends on the machine's language settings.
#include <QApplication>
#include <QLocale>

#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
