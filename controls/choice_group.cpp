#include "controls/choice_group.h"

#include "desktop/group_room.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

using namespace Qt::StringLiterals;

namespace controls {

namespace {

// The items' indent from the left of the group's contents, and the room they
// leave on its right.
constexpr int kItemIndent = 6;
constexpr int kItemRightRoom = 4;
// The least of the group's ground between the last item (its circle, caption
// and focus ring) and the frame's bottom line.
constexpr int kFrameClearance = 2;

} // namespace

// A radio button that leaves every decision about its check state to its
// group: a click on it, or Space, asks the group to choose it; the arrow keys
// ask the group to move the choice.
class ChoiceButton final : public QRadioButton {
public:
    ChoiceButton(ChoiceGroup* group, int index)
        : QRadioButton(group->itemArea_), group_(group), index_(index)
    {
    }

    int index() const { return index_; }

    // Qt's auto-exclusive buttons refuse setChecked(false) on the checked
    // one, so exclusiveness is lifted while the group sets the state.
    void setState(bool checked)
    {
        if (isChecked() == checked)
            return;
        setAutoExclusive(false);
        setChecked(checked);
        setAutoExclusive(true);
    }

protected:
    // The whole row answers a click, not only the circle and the text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void nextCheckState() override
    {
        if (!isChecked())
            group_->userChoose(index_);
    }

    // A check state set from outside the group (assistive technology can
    // toggle a button directly) counts as the user's choice; unchecking the
    // chosen item that way is refused, as it is to a click.
    void checkStateSet() override
    {
        QRadioButton::checkStateSet();
        if (group_->syncing_)
            return;
        if (isChecked())
            group_->userChoose(index_);
        else
            group_->syncButtons();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            group_->userStep(index_, -1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            group_->userStep(index_, +1);
            break;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }

private:
    ChoiceGroup* group_;
    int index_;
};

// The items sit on an unnamed area of their own rather than on the group
// itself: Qt labels every button placed directly on a captioned group with
// the group's caption, so a screen reader, which already speaks the group on
// the way in, would speak the caption a second time with each item.
namespace {

class ItemArea final : public QWidget {
public:
    using QWidget::QWidget;
};

// Qt would name an unnamed widget on a captioned group, and label it, after
// the caption; the area has no name nor label, so assistive technology sees a
// plain container (a screen reader passes over it).
class ItemAreaAccessible final : public QAccessibleWidget {
public:
    explicit ItemAreaAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(QAccessible::Relation(match & ~QAccessible::Label));
    }
};

QAccessibleInterface* itemAreaInterface(const QString&, QObject* object)
{
    if (auto* area = dynamic_cast<ItemArea*>(object))
        return new ItemAreaAccessible(area);
    return nullptr;
}

QWidget* newItemArea(QWidget* group)
{
    static const bool installed = (QAccessible::installFactory(itemAreaInterface), true);
    Q_UNUSED(installed);
    return new ItemArea(group);
}

} // namespace

ChoiceGroup::ChoiceGroup(QWidget* parent) : QGroupBox(parent), itemArea_(newItemArea(this)) {}

void ChoiceGroup::setItemIndex(int index)
{
    index_ = (index >= 0 && index < count()) ? index : -1;
    syncButtons();
}

QString ChoiceGroup::itemText(int index) const
{
    return (index >= 0 && index < count()) ? items_.at(index) : QString();
}

QAbstractButton* ChoiceGroup::button(int index) const
{
    return (index >= 0 && index < count()) ? buttons_[static_cast<size_t>(index)] : nullptr;
}

void ChoiceGroup::setItems(const QStringList& items)
{
    index_ = -1;
    items_ = items;
    itemsChanged();
}

void ChoiceGroup::itemsChanged()
{
    // Buttons are reused and only ever added, so that each keeps its place in
    // the window's tab chain; surplus buttons are hidden.
    while (buttons_.size() < static_cast<size_t>(items_.size())) {
        auto* b = new ChoiceButton(this, static_cast<int>(buttons_.size()));
        if (!buttons_.empty())
            QWidget::setTabOrder(buttons_.back(), b);
        buttons_.push_back(b);
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const bool used = i < static_cast<size_t>(items_.size());
        // An item's text is shown as it stands: '&' marks no shortcut key.
        QString shown = used ? items_.at(static_cast<qsizetype>(i)) : QString();
        buttons_[i]->setText(shown.replace(u'&', u"&&"_s));
        buttons_[i]->setVisible(used);
    }
    syncButtons();
    layoutButtons();
}

void ChoiceGroup::syncButtons()
{
    const QScopedValueRollback<bool> syncing(syncing_, true);
    // Only one button of the group is a tab stop: the chosen one, or the
    // first when nothing is chosen. The others still take focus on a click.
    const int tabStop = index_ >= 0 ? index_ : 0;
    for (auto* b : buttons_) {
        b->setState(b->index() == index_);
        b->setFocusPolicy(b->index() == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void ChoiceGroup::userChoose(int index)
{
    if (index < 0 || index >= count() || index == index_)
        return;
    index_ = index;
    syncButtons();
    Q_EMIT choiceClicked();
}

void ChoiceGroup::userStep(int from, int delta)
{
    const int n = count();
    if (n == 0)
        return;
    const int to = ((from + delta) % n + n) % n;
    buttons_[static_cast<size_t>(to)]->setFocus(Qt::TabFocusReason);
    userChoose(to);
}

void ChoiceGroup::layoutButtons()
{
    // The items share the space below the caption evenly, one row each, as
    // in a classic radio group.
    itemArea_->setGeometry(rect());
    const int n = count();
    if (n == 0)
        return;
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    const QRect inner = style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                QStyle::SC_GroupBoxContents, this);
    const int top = inner.top();
    const int height = inner.bottom() - top;
    const int left = inner.left() + kItemIndent;
    const int width = inner.width() - kItemIndent - kItemRightRoom;
    for (int i = 0; i < n; ++i) {
        const int y0 = top + height * i / n;
        const int y1 = top + height * (i + 1) / n;
        buttons_[static_cast<size_t>(i)]->setGeometry(left, y0, width, y1 - y0);
    }
    // Some styles draw the frame well inside the contents rectangle. Where
    // the style says so and the last item would come too close to the
    // frame's line, it goes up by as much as it falls short and the rows
    // between draw closer to the first, which stays.
    const QRect frameInside = style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                      desktop::kGroupFrameInside, this);
    if (!frameInside.isValid())
        return;
    ChoiceButton* last = buttons_[static_cast<size_t>(n - 1)];
    QStyleOptionButton item;
    item.initFrom(last);
    item.text = last->text();
    item.rect = last->rect();
    const QRect shown = style()->subElementRect(desktop::kChoiceItemShown, &item, last);
    if (!shown.isValid())
        return;
    const int over = shown.translated(last->pos()).bottom()
                     - (frameInside.bottom() - kFrameClearance);
    if (over <= 0)
        return;
    // Each row keeps its middle, where its item is drawn, and gives up as
    // much of its top and bottom as keeps it off its neighbours.
    const int closer = n == 1 ? 0 : (over + n - 2) / (n - 1);
    const int trim = (closer + 1) / 2;
    for (int i = 0; i < n; ++i) {
        ChoiceButton* b = buttons_[static_cast<size_t>(i)];
        const int lift = n == 1 ? over : over * i / (n - 1);
        b->setGeometry(b->geometry().adjusted(0, trim - lift, 0, -trim - lift));
    }
}

void ChoiceGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

bool ChoiceGroup::event(QEvent* event)
{
    const bool handled = QGroupBox::event(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layoutButtons();
    return handled;
}

} // namespace controls
