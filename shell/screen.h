#pragma once

#include "shell/commands.h"

#include <QFrame>
#include <QHash>

#include <functional>
#include <vector>

namespace form1 {

// Where the controls send the commands the user gives: the command and the
// control that gave it.
using CommandSink = std::function<void(Command command, QObject* source)>;

// One of the window's screens: a frame that builds its own controls from the
// design table, in its place, with their captions, tab order, label buddies,
// accessible names and commands. A derived class takes the controls it works
// with by their design names when it is constructed.
class Screen : public QFrame {
    Q_OBJECT

public:
    // The first and last of the screen's tab stops, in the design's order.
    QWidget* firstTabStop() const { return tabStops().front(); }
    QWidget* lastTabStop() const { return tabStops().back(); }
    // The screen's place in the window's tab order.
    int tabOrder() const { return tabOrder_; }

protected:
    Screen(const char* name, const CommandSink& sink, QWidget* parent);

    // The control of the design named `name`. The design table and the screen
    // classes must agree: a name the screen does not have, or a control of
    // another kind, stops the program while the window is being built, in
    // every build type, so that no test can pass with it.
    // Puts the screen's tab stops in the design's order. A derived class calls
    // it last in its constructor, once its choice groups have their items.
    void chainTabStops();

    template <class T>
    T* control(const char* name) const
    {
        T* found = qobject_cast<T*>(controls_.value(QLatin1StringView(name)));
        if (!found)
            designMismatch(name, T::staticMetaObject.className());
        return found;
    }

private:
    void createControls(const CommandSink& sink);
    void nameControls();
    const std::vector<QWidget*>& tabStops() const;
    void collectTabStops(const char* parent);
    [[noreturn]] void designMismatch(const char* name, const char* type) const;

    QHash<QString, QWidget*> controls_;
    std::vector<QWidget*> tabStops_;
    int tabOrder_ = 0;
};

} // namespace form1
