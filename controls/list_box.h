#pragma once

#include <QListWidget>

namespace controls {

// A list of text rows of one fixed height, whatever height the style would
// give an item: a row takes the same room under every style.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    ListBox(int rowHeight, QWidget* parent = nullptr);
};

} // namespace controls
