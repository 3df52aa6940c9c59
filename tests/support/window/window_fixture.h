#pragma once

// The main window on the offscreen platform with scripted boxes, and the few
// user actions the window tests are written in.
#include "controls/choice_group.h"
#include "controls/memo.h"
#include "controls/picture_box.h"
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/facts/customer_facts.h"
#include "support/typing.h"
#include "support/window/form_controls.h"
#include "support/window/scripted_dialogs.h"

#include <QAction>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs.probe = [this] { return visibleScreen(); };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Every size and fit the window tests check is measured in this face;
        // another one would make them measure something else.
        ASSERT_EQ(QFontInfo(form.font()).family(), QStringLiteral("Liberation Sans"))
            << "the window's font is not Liberation Sans: install the Debian package "
               "fonts-liberation2";
        ASSERT_TRUE(waitForAllScreens(form));
        ui = FormControls(form);
        // Keyboard tests follow the focus, which the window has only once it
        // is active; the platform reports that a moment after the show.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The role of the one visible screen ("customer", "catalog", "adverts",
    // "account"), or a list of them if that fails.
    QString visibleScreen() const { return ui.screens.shown(); }

    void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isVisible())
            << button->objectName().toStdString() << " is not on screen";
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void trigger(QAction* action) { action->trigger(); }

    // Triggers the command's menu action or clicks its button.
    void run(Command command)
    {
        QObject* target = command(ui);
        if (auto* action = qobject_cast<QAction*>(target)) {
            trigger(action);
        } else {
            auto* button = qobject_cast<QPushButton*>(target);
            ASSERT_NE(button, nullptr) << "a command is a menu action or a button";
            click(button);
        }
    }

    // Paints the adverts screen and waits (bounded) until both pictures have
    // come back from their decodes.
    bool picturesDecoded()
    {
        ui.screens.adverts->grab();
        return QTest::qWaitFor(
            [this] {
                return !ui.adverts.picture1->isDecoding() && !ui.adverts.picture2->isDecoding();
            },
            10000);
    }

    void choose(controls::ChoiceGroup* group, int index)
    {
        QAbstractButton* b = group->button(index);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible()) << group->objectName().toStdString() << " is not on screen";
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }

    void type(QWidget* w, const QString& text)
    {
        w->setFocus();
        typeText(w, text);
    }

    std::array<QLineEdit*, 8> edits() const { return ui.customer.fields(); }

    // Types a complete customer into the eight fields.
    void typeCustomer()
    {
        for (int i = 0; i < 8; ++i)
            type(edits()[static_cast<size_t>(i)], facts::sampleCustomer()[i]);
    }

    // Registers a customer from the customer data screen.
    void registerCustomer()
    {
        trigger(ui.menu.enterCustomer);
        typeCustomer();
        click(ui.customer.enterButton);
        ASSERT_TRUE(form.isRegistered());
    }

    // Buys the article at `index` of the article list from the catalog
    // screen; the customer must be registered.
    void buyArticle(int index)
    {
        trigger(ui.menu.search);
        ASSERT_EQ(visibleScreen(), QStringLiteral("catalog"));
        choose(ui.catalog.articles, index);
        click(ui.catalog.addButton);
    }

    // The lines of the purchase list on the account screen.
    QStringList purchaseLines() const
    {
        QStringList lines;
        for (int i = 0; i < ui.account.purchases->count(); ++i)
            lines << ui.account.purchases->item(i)->text();
        return lines;
    }

    QStringList editTexts() const
    {
        QStringList texts;
        for (QLineEdit* e : edits())
            texts << e->text();
        return texts;
    }

    // Puts the window on one screen directly, as if the user had gone there.
    void showOnly(QWidget* screen)
    {
        for (QFrame* p : ui.screens.all())
            p->setVisible(p == screen);
    }

    // The same for the screen with this role ("customer", ...).
    void goTo(const char* role)
    {
        QFrame* screen = ui.screens.withRole(QString::fromLatin1(role));
        ASSERT_NE(screen, nullptr) << role << " is no screen";
        showOnly(screen);
    }

    ScriptedDialogs dialogs;
    purchases::Ledger ledger;
    MainWindow form{dialogs, ledger};
    FormControls ui; // set up once the window has built every screen
};
