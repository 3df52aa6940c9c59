#pragma once

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <vector>

// One of the window's screens: a frame that builds its own controls from the
// design table (form1::controls()), in its place, with their captions, tab
// order, label buddies and accessible names. A derived class takes the controls it works with
// once, by their design names, into members named for their role, and
// connects those members' signals to its own slots, or to the signals by
// which it asks the window for what concerns other screens.
class Screen : public QFrame {
    Q_OBJECT

public:
    // The widgets the Tab key stops at on this screen, in the design's order,
    // and the screen's place in the window's tab order.
    const std::vector<QWidget*>& tabStops() const;
    int tabOrder() const { return tabOrder_; }

    // Keeps the control that has the keyboard focus on this screen, so that
    // focusControl() can return to it.
    void rememberFocus();
    // Puts the keyboard focus on the control that last had it here, or on the
    // first control that takes it from the keyboard.
    void focusControl();

    // The registration gate has just let a registered customer onto this
    // screen: a screen that shows the customer summary takes its copy of
    // `summary` here. Other screens ignore it.
    virtual void takeCustomerSummary(const QStringList& summary);

protected:
    // Which controls the constructor builds: all, or only those shown at
    // start, leaving the hidden ones to buildHiddenControls().
    enum class Build { Everything, ShownOnly };

    Screen(const char* name, QWidget* parent, Build build = Build::Everything);

    // Builds the controls that the constructor left out, in their places
    // among their siblings as if they had been built with them; then they
    // can be taken by control() and listTabStops() counts them.
    void buildHiddenControls();

    // Lists the screen's tab stops in the design's order. A derived class
    // calls it last in its constructor, once its choice groups have items,
    // and again once it has built its hidden controls.
    void listTabStops();

    // The control of the design named `name`. The design table and the screen
    // classes must agree: a name the screen does not have, or a control of
    // another kind, stops the program while the window is being built, in
    // every build type, so that no test can pass with it.
    template <class T>
    T* control(const char* name) const
    {
        T* found = qobject_cast<T*>(controls_.value(QLatin1StringView(name)));
        if (!found)
            designMismatch(name, T::staticMetaObject.className());
        return found;
    }

private:
    void createControls(Build build);
    void restoreDesignOrder();
    void nameControls();
    void collectTabStops(const char* parent);
    [[noreturn]] void designMismatch(const char* name, const char* type) const;

    QHash<QString, QWidget*> controls_;
    std::vector<QWidget*> tabStops_;
    int tabOrder_ = 0;
    QPointer<QWidget> lastFocus_;
};
