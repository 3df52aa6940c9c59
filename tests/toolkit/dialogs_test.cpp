// The real message and question boxes, driven while they are open.
#include "toolkit/app_title.h"
#include "toolkit/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs `act` on the modal box once it is open. If no box opens, or the box is
// still open after half a minute, the test fails and the box is closed, so a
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

QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* b : box->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

TEST(RealDialogs, MessageBoxHasOneOkNoIconAndTheApplicationTitle)
{
    toolkit::QtDialogs dialogs;
    QString caption, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::Information;
    bool modal = false;
    BoxDriver driver([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        buttons = buttonTexts(box);
        icon = box->icon();
        modal = box->isModal();
        QTest::keyClick(box, Qt::Key_Return);
    });
    dialogs.message(QStringLiteral("Не са попълнени всички данни"));
    ASSERT_TRUE(driver.sawBox());
    EXPECT_EQ(caption, toolkit::applicationTitle());
    EXPECT_EQ(text, QStringLiteral("Не са попълнени всички данни"));
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_TRUE(modal);
}

TEST(RealDialogs, QuestionDefaultsToYes)
{
    toolkit::QtDialogs dialogs;
    QStringList buttons;
    QString defaultText;
    BoxDriver driver([&](QMessageBox* box) {
        buttons = buttonTexts(box);
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_TRUE(dialogs.question(QStringLiteral("Сигурни ли сте, че искате да излезете?")));
    ASSERT_TRUE(driver.sawBox());
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
    EXPECT_EQ(defaultText, QStringLiteral("&Yes"));
}

TEST(RealDialogs, EscapeOrClosingAnswersNo)
{
    toolkit::QtDialogs dialogs;
    {
        BoxDriver driver([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_FALSE(dialogs.question(QStringLiteral("?")));
        EXPECT_TRUE(driver.sawBox());
    }
    {
        BoxDriver driver([](QMessageBox* box) { box->close(); });
        EXPECT_FALSE(dialogs.question(QStringLiteral("?")));
        EXPECT_TRUE(driver.sawBox());
    }
    {
        BoxDriver driver([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_N, Qt::AltModifier); });
        EXPECT_FALSE(dialogs.question(QStringLiteral("?")));
        EXPECT_TRUE(driver.sawBox());
    }
}

} // namespace
