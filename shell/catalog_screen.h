#pragma once

#include "catalog/catalog.h"
#include "shell/screen.h"

#include <optional>

namespace toolkit {
class ChoiceGroup;
class Memo;
} // namespace toolkit

// The catalog screen: the three search filters, the article list and the
// description of the chosen article.
class CatalogScreen final : public form1::Screen {
    Q_OBJECT

public:
    CatalogScreen(const form1::CommandSink& sink, QWidget* parent);

    // The article chosen in the article list and where it stands there.
    struct Choice {
        std::optional<catalog::Article> article; // none for no choice or a no-match line
        int index;
    };
    Choice chosenArticle() const;

    void describeChosenArticle();
    void search();
    void clearSearch();

private:
    toolkit::ChoiceGroup* hardDisk_ = nullptr;
    toolkit::ChoiceGroup* ram_ = nullptr;
    toolkit::ChoiceGroup* priceRange_ = nullptr;
    toolkit::ChoiceGroup* articles_ = nullptr;
    toolkit::Memo* description_ = nullptr;
};
