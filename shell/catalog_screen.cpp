/*
 * Runs the catalog search and reports the chosen article. Searching replaces the lines of the
 * article list, so an index has meaning only together with the lines now shown; articleChoice()
 * reads both at once for the description and for the purchase. Nothing chosen is stored here: the
 * state is in the controls.
 */
#include "shell/catalog_screen.h"

#include "catalog/search.h"
#include "controls/choice_group.h"
#include "controls/memo.h"

#include <QPushButton>

CatalogScreen::CatalogScreen(QWidget* parent) : Screen("Panel2", parent)
{
    hardDisk_ = control<controls::ChoiceGroup>("RadioGroup1");
    ram_ = control<controls::ChoiceGroup>("RadioGroup2");
    priceRange_ = control<controls::ChoiceGroup>("RadioGroup3");
    articles_ = control<controls::ChoiceGroup>("RadioGroup4");
    description_ = control<controls::Memo>("Memo2");
    addButton_ = control<QPushButton>("Button3");
    clearButton_ = control<QPushButton>("Button4");
    accountButton_ = control<QPushButton>("Button5");
    searchButton_ = control<QPushButton>("Button6");

    // The filters show texts only: the search reads which item is chosen.
    hardDisk_->setItems(catalog::hardDiskItems());
    ram_->setItems(catalog::ramItems());
    priceRange_->setItems(catalog::priceItems());
    articles_->setItems(catalog::fullArticleList());

    connect(articles_, &controls::ChoiceGroup::choiceClicked, this,
            &CatalogScreen::describeChosenArticle);
    connect(searchButton_, &QPushButton::clicked, this, &CatalogScreen::search);
    connect(clearButton_, &QPushButton::clicked, this, &CatalogScreen::clearSearch);
    connect(addButton_, &QPushButton::clicked, this, &CatalogScreen::requestPurchase);
    connect(accountButton_, &QPushButton::clicked, this, &CatalogScreen::accountRequested);
    listTabStops();
}

CatalogScreen::Choice CatalogScreen::articleChoice() const
{
    const int index = articles_->itemIndex();
    return {catalog::chosenArticle(articles_->items(), index), index};
}

void CatalogScreen::describeChosenArticle()
{
    const Choice chosen = articleChoice();
    // With no article, as on a no-match line, the description stays as it was.
    if (chosen.article)
        description_->setLines(catalog::descriptionLines(*chosen.article, chosen.index));
}

void CatalogScreen::requestPurchase()
{
    const Choice chosen = articleChoice();
    // Emitted even when no article is chosen, so the receiver must accept an empty one.
    Q_EMIT purchaseRequested(chosen.article, chosen.index);
}

void CatalogScreen::search()
{
    // Cleared before the result is known, because the described article may not be in the new
    // list.
    description_->clearLines();
    const auto lines = catalog::searchLines(hardDisk_->itemIndex(), ram_->itemIndex(),
                                            priceRange_->itemIndex());
    // Without a result the article list keeps its present lines; only the description has been
    // emptied.
    if (lines)
        articles_->setItems(*lines);
}

void CatalogScreen::clearSearch()
{
    description_->clearLines();
    // The article list is included, so its choice is dropped before the full list returns.
    for (controls::ChoiceGroup* group : {hardDisk_, ram_, priceRange_, articles_})
        group->setItemIndex(-1);
    articles_->setItems(catalog::fullArticleList());
}
