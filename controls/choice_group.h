#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QStringList>

#include <vector>

namespace controls {

class ChoiceButton;

// A captioned group of mutually exclusive items in one column.
//
// Unlike a QButtonGroup, the group keeps the chosen index itself and raises
// `choiceClicked` only when the user (mouse or keyboard) makes an item chosen
// that was not chosen before, after the index has been set to it. Code can
// set the index to any value, -1 included, without raising anything; the user
// can move the choice but never return the group to no choice.
//
// Replacing the items leaves no choice and raises no click.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit ChoiceGroup(QWidget* parent = nullptr);

    int itemIndex() const { return index_; }
    // Sets the chosen index from code; out-of-range values mean no choice.
    void setItemIndex(int index);

    const QStringList& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    // The text of item `index`; an empty string for no item.
    QString itemText(int index) const;

    // Replaces the items, as one visible change, and leaves no choice.
    void setItems(const QStringList& items);

    // The radio button that shows item `index` (for tests and accessibility).
    QAbstractButton* button(int index) const;

Q_SIGNALS:
    void choiceClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class ChoiceButton;
    void userChoose(int index);
    void userStep(int from, int delta);
    void itemsChanged();
    void syncButtons();
    void layoutButtons();

    QWidget* itemArea_; // the buttons' parent
    QStringList items_;
    int index_ = -1;
    bool syncing_ = false; // the group itself is setting the buttons' states
    std::vector<ChoiceButton*> buttons_;
};

} // namespace controls
