// The purchases driven through the window: "Добави " on the catalog screen,
// the purchase list, "Изходна сметка" and "Върни покупки" on the account
// screen.
#include "support/window/catalog_fixture.h"

#include "support/facts/purchase_facts.h"

#include <QLabel>

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

// Drives buying through simulated clicks: a list position is chosen on the catalog screen, the add
// button puts the article into the ledger and the purchase list, and the account screen bills or
// returns it. The helpers turn the catalog screen and the purchases into text snapshots, so a test
// can compare the state before and after a click in one go. The total is read straight from the
// ledger, while the bill label changes only when the bill button is clicked, and several tests
// depend on that gap. Buttons are clicked on the screen that holds them, so switching screens is
// part of each sequence.
class PurchasesWindow : public CatalogScreenTest {
protected:
    void search(int hardDisk, int ram, int price)
    {
        // A fatal failure inside setFilters only ends setFilters itself; the macro makes this
        // helper return too, so the search button is not clicked with half-set filters.
        ASSERT_NO_FATAL_FAILURE(setFilters(hardDisk, ram, price));
        click(ui.catalog.searchButton);
    }

    // Everything on the catalog screen that the add button must leave alone.
    std::string catalogScreen() const
    {
        QStringList parts;
        for (auto* g :
             {ui.catalog.hardDisk, ui.catalog.ram, ui.catalog.priceRange, ui.catalog.articles}) {
            QString checked;
            for (QAbstractButton* b : g->findChildren<QAbstractButton*>()) {
                // Asks isHidden() and not isVisible(): a button on a screen that is not showing is
                // invisible without being hidden itself, and would drop out of the snapshot.
                if (!b->isHidden())
                    checked += b->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
            }
            // Records both the group's index and the button marks, so the two cannot drift apart
            // unnoticed: the second of three buttons chosen reads "chosen 1 .x.".
            parts << g->objectName() + u" chosen "_s + QString::number(g->itemIndex()) + u" "_s
                         + checked;
        }
        parts << u"items "_s + QString::fromStdString(printed(ui.catalog.articles->items()));
        parts << u"Memo2 "_s + QString::fromStdString(printed(ui.catalog.description->lines()));
        parts << u"screen "_s + visibleScreen();
        return parts.join(QLatin1Char('\n')).toStdString();
    }

    // The total, the purchase list and the bill.
    std::string purchasesState() const
    {
        return "total " + std::to_string(ledger.total()) + "\nbill \""
               + ui.account.bill->text().toStdString() + "\"\nlist " + printed(purchaseLines());
    }

    // Must start on the catalog screen and ends there again. The bill text stays in the label
    // after the screen is left, so callers can read it from the catalog.
    void showBill()
    {
        click(ui.catalog.accountButton);
        click(ui.account.billButton);
        click(ui.account.catalogButton); // back to "Каталог"
    }

    // The bill must be readable in full inside its frame.
    void expectBillFullyVisible()
    {
        // Call this with the account screen showing, because isVisible() is false while any
        // ancestor is hidden.
        const QLabel* label = ui.account.bill;
        SCOPED_TRACE("bill \"" + label->text().toStdString() + "\"");
        EXPECT_TRUE(label->isVisible());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_GE(label->height(), label->fontMetrics().height());
        // geometry() is in the coordinates of the label's parent, so this comparison holds only
        // while the frame is that parent.
        EXPECT_TRUE(ui.account.billFrame->contentsRect().contains(label->geometry()))
            << "label " << label->geometry().x() << "," << label->geometry().y() << " "
            << label->width() << "x" << label->height();
    }
};

// A typical run: buy, go to the account, bill, then buy again.
TEST_F(PurchasesWindow, TypicalRunAddsBillsAndAddsAgain)
{
    // Positions count from 0 while article names count from 1, so in the full list position 1 is
    // "Компютър 2".
    choose(ui.catalog.articles, 1); // "Компютър 2"
    EXPECT_EQ(ui.catalog.description->lines().size(), 6);
    const std::string catalogBefore = catalogScreen();

    click(ui.catalog.addButton);
    const QStringList computer2 = facts::entry(2, 1); // spelled out in the ledger's test
    EXPECT_EQ(purchaseLines(), computer2);
    EXPECT_EQ(ledger.total(), 130);
    EXPECT_EQ(catalogScreen(), catalogBefore);
    EXPECT_TRUE(ui.account.bill->text().isEmpty());

    click(ui.catalog.accountButton);
    ASSERT_EQ(visibleScreen(), QStringLiteral("account"));
    EXPECT_EQ(ui.account.summary->lines(), ui.customer.summary->lines());
    click(ui.account.billButton);
    EXPECT_EQ(ui.account.bill->text(), u"130"_s);
    expectBillFullyVisible();

    click(ui.account.catalogButton);
    choose(ui.catalog.articles, 3); // "Компютър 4"
    click(ui.catalog.addButton);
    click(ui.catalog.accountButton);
    const QStringList list = purchaseLines();
    // Both entries take nine lines here: 0 to 8 for the first purchase, 9 to 17 for the second,
    // each opening with its own row of stars.
    ASSERT_EQ(list.size(), 18);
    EXPECT_EQ(list.mid(0, 9), computer2);
    EXPECT_EQ(list[9], u"*****************"_s);
    EXPECT_EQ(list[10], u"Компютър 4"_s);
    EXPECT_EQ(list[17], u"На цената от 70 лв"_s);
    EXPECT_EQ(ui.account.bill->text(), u"130"_s); // until the bill is asked again
    click(ui.account.billButton);
    EXPECT_EQ(ui.account.bill->text(), u"200"_s);
    EXPECT_EQ(ledger.total(), 200);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Every article at every position the search gives it (the full list
// included), added once, through the search results; the no-match lines add
// nothing.
TEST_F(PurchasesWindow, EveryArticleAtEveryPositionAddsItsOwnEntry)
{
    // The index belongs to the key because an entry depends on the position as well as the
    // article: "Компютър 5" has to be added both at 0 and at 4.
    std::set<std::pair<int, int>> added; // (article number, index)
    QStringList expectedList;
    qint32 expectedTotal = 0;
    // Goes through 4 * 4 * 5 = 80 filter combinations, -1 included in each group.
    for (int hardDisk = -1; hardDisk <= 2; ++hardDisk) {
        for (int ram = -1; ram <= 2; ++ram) {
            for (int price = -1; price <= 3; ++price) {
                SCOPED_TRACE(describeFilters(hardDisk, ram, price));
                ASSERT_NO_FATAL_FAILURE(search(hardDisk, ram, price));
                const QStringList items = ui.catalog.articles->items();
                for (int i = 0; i < static_cast<int>(items.size()); ++i) {
                    const int number = facts::articleNumberNamed(items[i]);
                    // Pairs already bought are skipped to keep the list short. No-match lines have
                    // number 0 and are never skipped, so they are tried in every search that shows
                    // them.
                    if (number != 0 && added.count({number, i}))
                        continue;
                    SCOPED_TRACE("line " + std::to_string(i) + " " + items[i].toStdString());
                    choose(ui.catalog.articles, i);
                    ASSERT_EQ(ui.catalog.articles->itemIndex(), i);
                    // Taken after the choice, since the chosen index is part of the snapshot; only
                    // the effect of the add button is left to compare.
                    const std::string catalogBefore = catalogScreen();
                    const qint32 totalBefore = ledger.total();

                    click(ui.catalog.addButton);

                    EXPECT_EQ(catalogScreen(), catalogBefore);
                    if (number == 0) { // a no-match line
                        EXPECT_EQ(ledger.total(), totalBefore);
                        EXPECT_EQ(purchaseLines(), expectedList);
                        continue;
                    }
                    added.insert({number, i});
                    const qint32 amount = facts::amount(number);
                    EXPECT_EQ(ledger.total() - totalBefore, amount);

                    // The earlier entries stay in front; the new one follows,
                    // praised only for "Компютър 5" first in the list.
                    const QStringList all = purchaseLines();
                    ASSERT_GE(all.size(), expectedList.size());
                    EXPECT_EQ(all.mid(0, expectedList.size()), expectedList);
                    EXPECT_EQ(all.mid(expectedList.size()), facts::entry(number, i));

                    // Takes over the list as shown, whose two parts were just compared, so one
                    // wrong entry is not reported again in every later round. The total is summed
                    // from the facts instead, which keeps the final check independent of the
                    // window.
                    expectedList = all;
                    expectedTotal += amount;
                }
            }
        }
    }
    EXPECT_EQ(ledger.total(), expectedTotal);
    EXPECT_TRUE(ui.account.bill->text().isEmpty());
    EXPECT_TRUE(dialogs.calls.empty());
    // Pairs the searches must have produced. Without this check the loop would also pass if some
    // positions never came up.
    for (auto at : {std::pair{5, 0}, std::pair{5, 4}, std::pair{7, 3}, std::pair{7, 2},
                    std::pair{7, 6}, std::pair{8, 0}, std::pair{6, 0}, std::pair{1, 1}}) {
        EXPECT_TRUE(added.count(at)) << "Компютър " << at.first << " at " << at.second;
    }
}

// Equal purchases are not merged: each click appends a full entry of eight lines and adds 390
// again, giving 16 lines and 780.
TEST_F(PurchasesWindow, TheSameArticleTwiceGivesTwoEqualEntries)
{
    choose(ui.catalog.articles, 7); // "Компютър 8"
    click(ui.catalog.addButton);
    click(ui.catalog.addButton);
    const QStringList list = purchaseLines();
    ASSERT_EQ(list.size(), 16);
    EXPECT_EQ(list.mid(0, 8), list.mid(8));
    EXPECT_EQ(list[1], u"Компютър 8"_s);
    EXPECT_EQ(ledger.total(), 780);
}

// With nothing chosen, or a no-match line chosen, "Добави " changes nothing.
TEST_F(PurchasesWindow, AddWithoutAnArticleChangesNothing)
{
    auto expectAddChangesNothing = [this] {
        const int chosen = ui.catalog.articles->itemIndex();
        // Guards the arrangement: if an article were chosen after all, the add would rightly
        // change something. The index is tested first, so itemText() is not asked for a negative
        // position. A failure here leaves only the lambda, and the next case still runs.
        ASSERT_TRUE(chosen < 0
                    || facts::articleNumberNamed(ui.catalog.articles->itemText(chosen)) == 0)
            << "an article is chosen";
        const std::string purchasesBefore = purchasesState();
        const std::string catalogBefore = catalogScreen();
        click(ui.catalog.addButton);
        click(ui.catalog.addButton);
        EXPECT_EQ(purchasesState(), purchasesBefore);
        EXPECT_EQ(catalogScreen(), catalogBefore);
    };
    {
        SCOPED_TRACE("nothing chosen at start");
        expectAddChangesNothing();
        EXPECT_EQ(ledger.total(), 0);
        EXPECT_EQ(ui.account.purchases->count(), 0);
    }

    // From here on there is something to keep: one purchase, billed.
    choose(ui.catalog.articles, 5);
    // Position 5 is "Компютър 6" at 370, an entry of eight lines. With list, total and bill all
    // filled, an add that wrongly cleared one of them would show.
    click(ui.catalog.addButton);
    showBill();
    ASSERT_EQ(ui.account.bill->text(), u"370"_s);

    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The cases run in this order on the same window, each starting from the filters and list the
    // one before left behind.
    const Case cases[] = {
        {"after Изчисти",
         [this] {
             choose(ui.catalog.articles, 2);
             click(ui.catalog.clearButton);
         }},
        {"after a search that replaced the list",
         [this] {
             // Chosen at position 0 on purpose: the same article is again at 0 in the new list, so
             // a choice carried over by index or by name would be caught by the guard in the
             // lambda.
             choose(ui.catalog.articles, 0); // "Компютър 1", also first in the result
             search(-1, -1, 0);              // "Компютър 1", "Компютър 4"
         }},
        {"no-match line \"няма такива Компютър\"",
         [this] {
             search(0, 0, 3);
             choose(ui.catalog.articles, 0);
         }},
        {"no-match line \"Няма такижа Компютър\"",
         [this] {
             search(0, -1, 3);
             choose(ui.catalog.articles, 0);
         }},
        {"no-match line \"Няма такива Компютър\"",
         [this] {
             search(-1, 2, 3);
             choose(ui.catalog.articles, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        expectAddChangesNothing();
    }
    // Still the single purchase made before the cases, after two idle clicks in each of them.
    EXPECT_EQ(ledger.total(), 370);
    EXPECT_EQ(ui.account.purchases->count(), 8);
    EXPECT_TRUE(dialogs.calls.empty());
}

// The label is a copy of the total at the moment of the click. Neither adding nor opening the
// account screen refreshes it: it stays at 50 until asked again, then shows 50 + 390 + 390 = 830.
TEST_F(PurchasesWindow, TheBillDoesNotFollowLaterAdds)
{
    click(ui.catalog.accountButton);
    click(ui.account.billButton);
    EXPECT_EQ(ui.account.bill->text(), u"0"_s); // at start
    EXPECT_EQ(ui.account.purchases->count(), 0);
    expectBillFullyVisible();
    click(ui.account.catalogButton);

    choose(ui.catalog.articles, 0);
    click(ui.catalog.addButton);
    showBill();
    ASSERT_EQ(ui.account.bill->text(), u"50"_s);

    choose(ui.catalog.articles, 7);
    click(ui.catalog.addButton);
    click(ui.catalog.addButton);
    EXPECT_EQ(ui.account.bill->text(), u"50"_s);
    click(ui.catalog.accountButton);
    EXPECT_EQ(ui.account.bill->text(), u"50"_s);
    click(ui.account.billButton);
    EXPECT_EQ(ui.account.bill->text(), u"830"_s);
    // Asking twice shows the same sum, so billing neither adds to the total nor resets it.
    click(ui.account.billButton);
    EXPECT_EQ(ui.account.bill->text(), u"830"_s);
}

// Returning clears the ledger and the list but not the label, which keeps 510 until the next bill
// shows 0. The catalog snapshot is taken before leaving that screen and compared after coming
// back, so the return must not disturb the chosen article either.
TEST_F(PurchasesWindow, ReturnAfterABillEmptiesListAndTotalButKeepsTheBill)
{
    choose(ui.catalog.articles, 2);
    click(ui.catalog.addButton);
    choose(ui.catalog.articles, 4);
    click(ui.catalog.addButton);
    const std::string catalogBefore = catalogScreen();
    click(ui.catalog.accountButton);
    click(ui.account.billButton);
    ASSERT_EQ(ui.account.bill->text(), u"510"_s);

    click(ui.account.returnButton);
    EXPECT_EQ(ui.account.purchases->count(), 0);
    EXPECT_EQ(ledger.total(), 0);
    EXPECT_EQ(ui.account.bill->text(), u"510"_s);
    EXPECT_EQ(visibleScreen(), QStringLiteral("account"));
    EXPECT_TRUE(dialogs.calls.empty());

    // Returning again, with nothing to return, changes nothing.
    const std::string returned = purchasesState();
    // The snapshot compared here includes the old bill, so a second return must leave the 510 in
    // place as well.
    click(ui.account.returnButton);
    EXPECT_EQ(purchasesState(), returned);

    click(ui.account.billButton);
    EXPECT_EQ(ui.account.bill->text(), u"0"_s);
    expectBillFullyVisible();

    click(ui.account.catalogButton);
    EXPECT_EQ(catalogScreen(), catalogBefore);

    // Buying after a return starts from nothing.
    click(ui.catalog.addButton); // "Компютър 5" is still chosen, fifth in the full list
    // 270 alone, not 510 + 270 = 780, and one entry of eight lines: nothing of the returned
    // purchases is left in either place.
    EXPECT_EQ(ledger.total(), 270);
    EXPECT_EQ(ui.account.purchases->count(), 8);
}

// The bill grows to six digits and is still shown in full inside its frame.
TEST_F(PurchasesWindow, ALongBillIsFullyVisibleInItsFrame)
{
    choose(ui.catalog.articles, 7); // "Компютър 8", 390 leva
    qint32 expected = 0;
    // Stops at the first multiple of 390 that reaches 100000: 257 clicks, 257 * 390 = 100230,
    // which has the six digits checked below.
    while (expected < 100000) {
        click(ui.catalog.addButton);
        expected += 390;
    }
    // Fatal, because a wrong total would make the checks of the label's text and width below
    // meaningless.
    ASSERT_EQ(ledger.total(), expected);
    click(ui.catalog.accountButton);
    click(ui.account.billButton);
    EXPECT_EQ(ui.account.bill->text(), QString::number(expected));
    EXPECT_EQ(ui.account.bill->text().size(), 6);
    expectBillFullyVisible();

    // Back to one digit: the label still holds just the new text.
    click(ui.account.returnButton);
    click(ui.account.billButton);
    EXPECT_EQ(ui.account.bill->text(), u"0"_s);
    expectBillFullyVisible();
}

} // namespace
