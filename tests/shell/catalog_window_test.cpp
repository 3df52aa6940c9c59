// The catalog screen driven as the user drives it: real clicks on the filter
// and article radio buttons, the search, the clear button, the keyboard.
#include "support/window/catalog_fixture.h"

#include "support/facts/catalog_facts.h"

#include <QApplication>
#include <QLabel>

#include <set>
#include <string>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

class CatalogWindow : public CatalogScreenTest {
protected:
    // Every radio button of a group, shown or not, top to bottom.
    static QList<QAbstractButton*> allButtons(const controls::ChoiceGroup* group)
    {
        return group->findChildren<QAbstractButton*>();
    }

    // The texts of the radio buttons the user sees in a group, top to bottom.
    static QStringList shownItems(const controls::ChoiceGroup* group)
    {
        QStringList texts;
        for (QAbstractButton* b : allButtons(group)) {
            if (!b->isHidden())
                texts << b->text();
        }
        return texts;
    }

    // The positions of the radio buttons drawn as checked.
    static std::vector<int> checkedButtons(const controls::ChoiceGroup* group)
    {
        std::vector<int> checked;
        const auto buttons = allButtons(group);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked())
                checked.push_back(static_cast<int>(i));
        }
        return checked;
    }

    static std::vector<int> onlyChecked(int index)
    {
        return index < 0 ? std::vector<int>{} : std::vector<int>{index};
    }

    // Everything the catalog screen shows, for before/after comparisons.
    std::string screenState() const
    {
        QStringList parts;
        for (auto* g :
             {ui.catalog.hardDisk, ui.catalog.ram, ui.catalog.priceRange, ui.catalog.articles}) {
            QString checked;
            for (int i : checkedButtons(g))
                checked += QString::number(i) + QLatin1Char(' ');
            parts << g->objectName() + u" chosen "_s + QString::number(g->itemIndex())
                         + u" checked "_s + checked;
        }
        parts << u"items "_s + QString::fromStdString(printed(ui.catalog.articles->items()));
        parts << u"shown "_s + QString::fromStdString(printed(shownItems(ui.catalog.articles)));
        parts << u"Memo2 "_s + QString::fromStdString(printed(ui.catalog.description->lines()));
        parts << u"screen "_s + visibleScreen();
        return parts.join(QLatin1Char('\n')).toStdString();
    }

    // The article list in its start state: the eight names, nothing chosen.
    void expectFullListWithNothingChosen()
    {
        EXPECT_EQ(ui.catalog.articles->items(), facts::articleNames());
        EXPECT_EQ(shownItems(ui.catalog.articles), facts::articleNames());
        for (auto* g :
             {ui.catalog.hardDisk, ui.catalog.ram, ui.catalog.priceRange, ui.catalog.articles}) {
            EXPECT_EQ(g->itemIndex(), -1) << g->objectName().toStdString();
            EXPECT_EQ(checkedButtons(g), std::vector<int>{}) << g->objectName().toStdString();
        }
    }

    // Checks what the description shows after article line `index` has been chosen.
    void expectDescriptionOf(int index)
    {
        const QString text = ui.catalog.articles->itemText(index);
        const int number = facts::articleNumberNamed(text);
        ASSERT_NE(number, 0) << text.toStdString() << " is no article";
        EXPECT_EQ(ui.catalog.description->lines(), facts::description(number, index));
    }
};

// Every combination of the three filters, reached by clicking; after the
// search every result line is chosen in turn.
TEST_F(CatalogWindow, EveryFilterCombinationSearchesItsCellAndEveryLineShowsItsDescription)
{
    std::set<std::pair<int, int>> described; // (article number, index)
    for (int hardDisk = -1; hardDisk <= 2; ++hardDisk) {
        for (int ram = -1; ram <= 2; ++ram) {
            for (int price = -1; price <= 3; ++price) {
                SCOPED_TRACE(describeFilters(hardDisk, ram, price));
                ASSERT_NO_FATAL_FAILURE(setFilters(hardDisk, ram, price));

                // A dirty start: the first line chosen and text in the memo,
                // both of which a rewriting search must drop.
                choose(ui.catalog.articles, 0);
                type(ui.catalog.description, u"бележка"_s);
                const QStringList before = ui.catalog.articles->items();

                click(ui.catalog.searchButton);

                const auto& cell = facts::searchCell(hardDisk, ram, price).lines;
                const bool allNone = hardDisk < 0 && ram < 0 && price < 0;
                ASSERT_EQ(cell.has_value(), !allNone);
                const QStringList expected = cell ? *cell : before;
                EXPECT_EQ(ui.catalog.articles->items(), expected);
                EXPECT_EQ(shownItems(ui.catalog.articles), expected);
                // Only the list with no filter at all keeps its chosen item.
                const int chosen = allNone ? 0 : -1;
                EXPECT_EQ(ui.catalog.articles->itemIndex(), chosen);
                EXPECT_EQ(checkedButtons(ui.catalog.articles), onlyChecked(chosen));
                EXPECT_TRUE(ui.catalog.description->isEmpty())
                    << ui.catalog.description->text().toStdString();
                for (size_t g = 0; g < 3; ++g) {
                    const int wanted[] = {hardDisk, ram, price};
                    EXPECT_EQ(filters()[g]->itemIndex(), wanted[g]);
                }

                // Last line first, so that on the unchanged list the item
                // chosen before the search is a new choice when reached.
                for (int i = static_cast<int>(expected.size()) - 1; i >= 0; --i) {
                    SCOPED_TRACE("line " + std::to_string(i) + " " + expected[i].toStdString());
                    const QString memoBefore = ui.catalog.description->text();
                    choose(ui.catalog.articles, i);
                    EXPECT_EQ(ui.catalog.articles->itemIndex(), i);
                    EXPECT_EQ(checkedButtons(ui.catalog.articles), onlyChecked(i));
                    if (const int number = facts::articleNumberNamed(expected[i])) {
                        expectDescriptionOf(i);
                        described.insert({number, i});
                    } else {
                        EXPECT_TRUE(facts::noMatchLines().contains(expected[i]));
                        EXPECT_EQ(ui.catalog.description->text(), memoBefore);
                        EXPECT_TRUE(ui.catalog.description->isEmpty());
                    }
                }

                // The same search once more gives the same list again, with
                // nothing chosen after a rewrite.
                click(ui.catalog.searchButton);
                EXPECT_EQ(ui.catalog.articles->items(), expected);
                if (!allNone) {
                    EXPECT_EQ(ui.catalog.articles->itemIndex(), -1);
                }
                EXPECT_TRUE(ui.catalog.description->isEmpty());
            }
        }
    }
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(ui.account.purchases->count(), 0);
    EXPECT_EQ(ledger.total(), 0);

    // The positions that carry the unusual first line, and their neighbours,
    // were all reached.
    for (auto at : {std::pair{5, 0}, std::pair{5, 4}, std::pair{7, 3}, std::pair{7, 6},
                    std::pair{7, 2}, std::pair{7, 1}, std::pair{1, 1}}) {
        EXPECT_TRUE(described.count(at)) << "Компютър " << at.first << " at " << at.second;
    }
}

TEST_F(CatalogWindow, TheUnusualFirstLinesAreExact)
{
    // "80 ГБ", "256 мб", "210-300 лв": "Компютър 5" alone.
    setFilters(1, 1, 2);
    click(ui.catalog.searchButton);
    choose(ui.catalog.articles, 0);
    EXPECT_EQ(ui.catalog.description->lines(),
              (QStringList{u"Много добър артикул"_s, u"80 гб "_s, u"с рам 128"_s, u"с рам 512"_s,
                           u"На цената от 270 лв"_s}));

    // "40 Гб" alone: "Компютър 1", "Компютър 3", "Компютър 4", "Компютър 7".
    setFilters(0, -1, -1);
    click(ui.catalog.searchButton);
    choose(ui.catalog.articles, 3);
    EXPECT_EQ(ui.catalog.articles->itemText(3), u"Компютър 7"_s);
    EXPECT_EQ(ui.catalog.description->lines(),
              (QStringList{u"Много добър артикул"_s, u"40 гб "_s, u"или 80 гб "_s, u"с рам 128"_s,
                           u"На цената от 120 лв"_s}));

    // The full list: "Компютър 5" fifth is a "Компютър" like the others.
    click(ui.catalog.clearButton);
    choose(ui.catalog.articles, 4);
    EXPECT_EQ(ui.catalog.description->lines(),
              (QStringList{u"Много добър Компютър"_s, u"80 гб "_s, u"с рам 128"_s, u"с рам 512"_s,
                           u"На цената от 270 лв"_s}));
}

TEST_F(CatalogWindow, ClearFromADirtyStateRestoresTheStartAndLeavesPurchases)
{
    // "40 Гб", "256 мб", " 0-100 лв": the single item "Компютър 1", chosen,
    // described, bought and billed.
    setFilters(0, 1, 0);
    click(ui.catalog.searchButton);
    ASSERT_EQ(ui.catalog.articles->items(), QStringList{u"Компютър 1"_s});
    choose(ui.catalog.articles, 0);
    ASSERT_FALSE(ui.catalog.description->isEmpty());
    click(ui.catalog.addButton);
    click(ui.catalog.accountButton);
    click(ui.account.billButton);
    click(ui.account.catalogButton);
    type(ui.catalog.description, u"моя бележка"_s);
    const QStringList summary = ui.customer.summary->lines();
    const QString bill = ui.account.bill->text();
    const qint32 total = ledger.total();
    const QStringList purchases = purchaseLines();
    ASSERT_EQ(total, 50);
    ASSERT_EQ(purchases.size(), 9);

    click(ui.catalog.clearButton);

    expectFullListWithNothingChosen();
    EXPECT_TRUE(ui.catalog.description->isEmpty());
    EXPECT_EQ(visibleScreen(), QStringLiteral("catalog"));
    EXPECT_EQ(ledger.total(), total);
    EXPECT_EQ(purchaseLines(), purchases);
    EXPECT_EQ(ui.account.bill->text(), bill);
    EXPECT_EQ(ui.customer.summary->lines(), summary);
    EXPECT_TRUE(dialogs.calls.empty());

    const std::string cleared = screenState();
    click(ui.catalog.clearButton);
    EXPECT_EQ(screenState(), cleared);
    EXPECT_EQ(ledger.total(), total);
    EXPECT_EQ(ui.account.purchases->count(), purchases.size());

    // The first item, chosen before the clear at the same index, is a new
    // choice now and shows its description.
    choose(ui.catalog.articles, 0);
    EXPECT_EQ(ui.catalog.articles->itemIndex(), 0);
    expectDescriptionOf(0);
}

// A search with no filter chosen empties the memo but keeps the chosen
// item; choosing that item again is no new choice and shows nothing.
TEST_F(CatalogWindow, SearchWithNoFilterKeepsTheChosenItemButNotItsDescription)
{
    for (const bool afterClear : {false, true}) {
        SCOPED_TRACE(afterClear ? "after Изчисти" : "at start");
        if (afterClear) {
            setFilters(2, 2, 1); // "120 ГБ", "512 мб", "110-200 лв": "Компютър 2"
            click(ui.catalog.searchButton);
            choose(ui.catalog.articles, 0);
            click(ui.catalog.clearButton);
        }
        choose(ui.catalog.articles, 2);
        ASSERT_EQ(ui.catalog.description->lines().size(), 5);

        click(ui.catalog.searchButton);
        EXPECT_TRUE(ui.catalog.description->isEmpty());
        EXPECT_EQ(ui.catalog.articles->items(), facts::articleNames());
        EXPECT_EQ(ui.catalog.articles->itemIndex(), 2);
        EXPECT_EQ(checkedButtons(ui.catalog.articles), std::vector<int>{2});

        choose(ui.catalog.articles, 2);
        EXPECT_TRUE(ui.catalog.description->isEmpty())
            << ui.catalog.description->text().toStdString();
        EXPECT_EQ(ui.catalog.articles->itemIndex(), 2);

        choose(ui.catalog.articles, 5);
        expectDescriptionOf(5);
        choose(ui.catalog.articles, 2);
        expectDescriptionOf(2);
        click(ui.catalog.clearButton);
    }
}

TEST_F(CatalogWindow, ChoosingTheChosenItemAgainKeepsTypedText)
{
    choose(ui.catalog.articles, 1);
    type(ui.catalog.description, u"моят текст "_s);
    const QString typed = ui.catalog.description->text();
    ASSERT_TRUE(typed.contains(u"моят текст"_s));

    choose(ui.catalog.articles, 1);
    EXPECT_EQ(ui.catalog.description->text(), typed);
    EXPECT_EQ(ui.catalog.articles->itemIndex(), 1);

    // The keyboard's Space on the chosen button is no new choice either.
    ui.catalog.articles->button(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.catalog.articles->button(1), Qt::Key_Space);
    EXPECT_EQ(ui.catalog.description->text(), typed);

    // Another item's description replaces the typed text entirely.
    choose(ui.catalog.articles, 6);
    expectDescriptionOf(6);
    EXPECT_FALSE(ui.catalog.description->text().contains(u"моят текст"_s));
}

// A no-match line is no article: choosing it leaves the memo as it is, even
// with text typed into it after the search.
TEST_F(CatalogWindow, ANoMatchLineLeavesTheMemoAlone)
{
    const struct {
        int hardDisk, ram, price;
    } noMatches[] = {{0, 0, 3}, {0, -1, 3}, {-1, 2, 3}, {2, 0, 0}};
    for (const auto& f : noMatches) {
        SCOPED_TRACE(describeFilters(f.hardDisk, f.ram, f.price));
        ASSERT_NO_FATAL_FAILURE(setFilters(f.hardDisk, f.ram, f.price));
        click(ui.catalog.searchButton);
        ASSERT_EQ(ui.catalog.articles->count(), 1);
        ASSERT_TRUE(facts::noMatchLines().contains(ui.catalog.articles->itemText(0)));
        type(ui.catalog.description, u"бележка"_s);
        const QString typed = ui.catalog.description->text();

        choose(ui.catalog.articles, 0);
        EXPECT_EQ(ui.catalog.articles->itemIndex(), 0);
        EXPECT_EQ(ui.catalog.description->text(), typed);
    }
}

TEST_F(CatalogWindow, TheMenuSearchOnlyOpensTheScreen)
{
    // Filters whose search would give a no-match line, but no search yet.
    setFilters(0, 0, 3);
    choose(ui.catalog.articles, 3);
    const std::string shown = screenState();
    ASSERT_FALSE(ui.catalog.description->isEmpty());

    for (QAction* away :
         {ui.menu.adverts, ui.menu.account, ui.menu.enterCustomer, ui.menu.search}) {
        trigger(away);
        trigger(ui.menu.search);
        EXPECT_EQ(visibleScreen(), QStringLiteral("catalog"));
        EXPECT_EQ(screenState(), shown);
    }
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(CatalogWindow, ArrowKeysMoveTheChoiceAndShowTheDescription)
{
    // "40 Гб" alone: "Компютър 1", "Компютър 3", "Компютър 4", "Компютър 7".
    setFilters(0, -1, -1);
    click(ui.catalog.searchButton);
    choose(ui.catalog.articles, 1);
    ASSERT_EQ(QApplication::focusWidget(), ui.catalog.articles->button(1));

    struct Step {
        Qt::Key key;
        int to;
    };
    const Step steps[] = {
        {Qt::Key_Down, 2}, {Qt::Key_Down, 3},  {Qt::Key_Up, 2},
        {Qt::Key_Left, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(s.key)) + " to "
                     + std::to_string(s.to));
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, s.key);
        EXPECT_EQ(ui.catalog.articles->itemIndex(), s.to);
        EXPECT_EQ(checkedButtons(ui.catalog.articles), std::vector<int>{s.to});
        EXPECT_EQ(QApplication::focusWidget(), ui.catalog.articles->button(s.to));
        expectDescriptionOf(s.to);
    }
    // Reached by the keyboard, "Компютър 7" fourth carries the unusual line.
    EXPECT_EQ(ui.catalog.description->lines().value(0), u"Много добър артикул"_s);
}

} // namespace
