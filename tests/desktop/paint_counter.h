#pragma once

// Counts the paint events of the widgets it watches, for the tests of work
// that waits for a paint or must not cause one.
#include <QEvent>
#include <QObject>

class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
