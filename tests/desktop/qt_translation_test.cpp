// Qt's own texts in Bulgarian: the editing menus of the text boxes speak the
// interface's language whatever the locale, and the boxes keep their captions.
#include "controls/dialogs.h"
#include "controls/memo.h"
#include "desktop/qt_translation.h"
#include "support/widgets/box_driver.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Loads the translation for one test, on an English locale, and takes it away
// again so the other tests see Qt's own texts.
class QtTranslation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The locale differs from the language loaded on the next line, so Bulgarian texts can
        // only come from the language asked for.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(desktop::loadQtTranslation(*qApp, QLocale::Bulgarian))
            << "Qt's Bulgarian translation is missing (Debian: qt6-translations-l10n)";
    }
    void TearDown() override
    {
        // Finds the translators as direct children of the application, with no pointer kept from
        // SetUp(); a QTranslator uninstalls itself when deleted.
        qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
        QLocale::setDefault(QLocale::c());
    }
};

QStringList actionTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions()) {
        // A separator has no caption and would fail the Cyrillic check.
        if (!a->isSeparator())
            texts << a->text();
    }
    return texts;
}

// One Cyrillic letter is enough, because a caption may also hold an ampersand or a shortcut in
// Latin letters: in "&Копиране" the ampersand is passed over and "К" decides.
bool hasCyrillic(const QString& text)
{
    for (QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

struct EditingMenuCase {
    const char* name;
    std::function<QMenu*(QWidget* parent)> menu;
};

TEST_F(QtTranslation, TheEditingMenusOfTheTextBoxesAreBulgarian)
{
    const QStringList english{QStringLiteral("&Undo"),     QStringLiteral("&Redo"),
                              QStringLiteral("Cu&t"),      QStringLiteral("&Copy"),
                              QStringLiteral("&Paste"),    QStringLiteral("Delete"),
                              QStringLiteral("Select All")};
    const EditingMenuCase cases[] = {
        {"edit box", [](QWidget* p) { return (new QLineEdit(p))->createStandardContextMenu(); }},
        {"memo", [](QWidget* p) { return (new controls::Memo(p))->createStandardContextMenu(); }},
    };
    for (const EditingMenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        // Declared after `parent` so that it is destroyed first: a menu that is a child of its
        // text box would otherwise be deleted twice, once with the box and once here.
        std::unique_ptr<QMenu> menu(c.menu(&parent));
        const QStringList texts = actionTexts(menu.get());
        // Without a minimum, an empty menu would pass the loop below unchecked.
        ASSERT_GE(texts.size(), 6);
        for (const QString& t : texts) {
            EXPECT_FALSE(english.contains(t)) << t.toStdString();
            EXPECT_TRUE(hasCyrillic(t)) << t.toStdString();
        }
    }
}

TEST_F(QtTranslation, TheBoxesKeepTheirEnglishButtons)
{
    controls::QtDialogs dialogs;
    QStringList seen;
    // The captions are read before the click, which closes the box and lets the next one open.
    openEachBox(dialogs, [&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            seen << b->text();
        box->defaultButton()->click();
    });
    // Sorting makes the result independent of the order of boxes and buttons; "&" sorts before
    // "O", hence OK last. Repeats are kept, so each caption must turn up exactly once over all the
    // boxes.
    seen.sort();
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes"), QStringLiteral("OK")}));
}

} // namespace
