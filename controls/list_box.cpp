/*
 * Fixes the row height through an item delegate that keeps the style's width but replaces its
 * height.
 */
#include "controls/list_box.h"

#include <QStyledItemDelegate>

namespace controls {

namespace {

class FixedRowDelegate final : public QStyledItemDelegate {
public:
    FixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

ListBox::ListBox(int rowHeight, QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    // setItemDelegate() takes no ownership, so the list is made the delegate's parent and deletes
    // it.
    setItemDelegate(new FixedRowDelegate(rowHeight, this));
}

} // namespace controls
