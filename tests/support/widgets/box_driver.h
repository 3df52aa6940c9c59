#pragma once

// Acts on the program's modal box while it is open, for tests of the real
// boxes.
#include "controls/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

// Texts for the boxes these tests open. Any text serves; these are Cyrillic
// and about as long as the program's own.
inline const QString kSomeMessage = QStringLiteral("Това съобщение е само за проба");
inline const QString kSomeQuestion = QStringLiteral("Да продължи ли програмата с работа?");

// Runs `act` on the modal box once it is open. If no box opens, or the box is
// still open after a few seconds, the test fails and the box is closed, so a
// mistake never leaves the test waiting for a user.
class BoxDriver {
public:
    explicit BoxDriver(std::function<void(QMessageBox*)> act) : act_(std::move(act))
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                poll_.stop();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
                seen_ = true;
                act_(box);
            }
        });
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the box did not close in time";
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        poll_.start();
        // Only a bound for a box that never closes: generous, so that a
        // loaded machine under the sanitizers does not trip it.
        watchdog_.start(30000);
    }
    bool sawBox() const { return seen_; }

private:
    std::function<void(QMessageBox*)> act_;
    QTimer poll_;
    QTimer watchdog_;
    bool seen_ = false;
};

// Opens a message box and then a question box, runs `act` on each while it
// is open (`act` must close it), and checks that both opened.
inline void openEachBox(controls::Dialogs& dialogs, const std::function<void(QMessageBox*)>& act)
{
    {
        BoxDriver driver(act);
        dialogs.message(kSomeMessage);
        EXPECT_TRUE(driver.sawBox()) << "the message box";
    }
    {
        BoxDriver driver(act);
        dialogs.question(kSomeQuestion);
        EXPECT_TRUE(driver.sawBox()) << "the question box";
    }
}
