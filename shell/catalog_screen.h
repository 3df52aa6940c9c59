#pragma once

#include "catalog/catalog.h"
#include "shell/screen.h"

#include <optional>

class QPushButton;

namespace controls {
class ChoiceGroup;
class Memo;
} // namespace controls

// The catalog screen: the three search filters, the article list and the
// description of the chosen article.
class CatalogScreen final : public Screen {
    Q_OBJECT

public:
    explicit CatalogScreen(QWidget* parent);

Q_SIGNALS:
    // "Добави ": `article`, chosen at `chosenIndex` of the article list, into
    // the purchases; no article for no choice or a no-match line.
    void purchaseRequested(std::optional<catalog::Article> article, int chosenIndex);
    // "Премини към Сметка": the account, behind the registration gate.
    void accountRequested();

private Q_SLOTS:
    // A choice in the article list.
    void describeChosenArticle();
    // "Добави ": the chosen article, for the purchases.
    void requestPurchase();
    // "Търсене": the articles the three filters give.
    void search();
    // "Изчисти": the full list, no filter chosen.
    void clearSearch();

private:
    // The article chosen in the article list and where it stands there.
    struct Choice {
        std::optional<catalog::Article> article; // none for no choice or a no-match line
        int index;
    };
    Choice articleChoice() const;

    controls::ChoiceGroup* hardDisk_ = nullptr;
    controls::ChoiceGroup* ram_ = nullptr;
    controls::ChoiceGroup* priceRange_ = nullptr;
    controls::ChoiceGroup* articles_ = nullptr;
    controls::Memo* description_ = nullptr;
    QPushButton* addButton_ = nullptr;     // "Добави "
    QPushButton* clearButton_ = nullptr;   // "Изчисти"
    QPushButton* accountButton_ = nullptr; // "Премини към Сметка"
    QPushButton* searchButton_ = nullptr;  // "Търсене"
};
