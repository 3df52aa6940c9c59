#include "shell/screen.h"

#include "shell/form1_design.h"
#include "controls/choice_group.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/picture_box.h"
#include "desktop/stacking.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace form1 {

namespace {

bool same(const char* a, const char* b) { return qstrcmp(a, b) == 0; }

const ControlDesign* designOf(const char* name)
{
    const auto all = controls();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [name](const ControlDesign& d) { return same(d.name, name); });
    return it == all.end() ? nullptr : &*it;
}

QFrame* newPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QWidget* newControl(const ControlDesign& d, QWidget* parent)
{
    const QString caption = d.caption.toString();
    switch (d.kind) {
    case Kind::Screen:
    case Kind::Panel:
        return newPanel(parent);
    case Kind::Label:
        return new QLabel(caption, parent);
    case Kind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(std::numeric_limits<int>::max()); // free text, no length limit
        return edit;
    }
    case Kind::Memo:
        return new controls::Memo(parent);
    case Kind::Button:
        return new QPushButton(caption, parent);
    case Kind::ChoiceGroup: {
        auto* group = new controls::ChoiceGroup(parent);
        group->setTitle(caption);
        return group;
    }
    case Kind::ListBox:
        return new controls::ListBox(kListRowHeight, parent);
    case Kind::Picture:
        return new controls::PictureBox(parent);
    }
    return nullptr;
}

void place(QWidget& w, const ControlDesign& d)
{
    w.setObjectName(QLatin1StringView(d.name));
    w.setGeometry(d.left, d.top, d.width, d.height);
    if (auto* label = qobject_cast<QLabel*>(&w))
        label->adjustSize(); // labels size themselves to their text
    if (!d.visible)
        w.hide();
}

} // namespace

Screen::Screen(const char* name, QWidget* parent, Build build) : QFrame(parent)
{
    const ControlDesign* own = designOf(name);
    if (!own || own->kind != Kind::Screen)
        qFatal("The design has no screen named %s", name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    place(*this, *own);
    tabOrder_ = own->tab;

    createControls(build);
    nameControls();
}

// Controls, parents first: the rows of a screen stand in creation order.
void Screen::createControls(Build build)
{
    controls_.insert(objectName(), this);
    for (const ControlDesign& d : controls()) {
        if (build == Build::ShownOnly && !d.visible)
            continue;
        QWidget* parentWidget = controls_.value(QLatin1StringView(d.parent));
        if (!parentWidget || d.kind == Kind::Screen || controls_.contains(QLatin1StringView(d.name)))
            continue;
        QWidget* w = newControl(d, parentWidget);
        place(*w, d);
        controls_.insert(w->objectName(), w);
    }
}

void Screen::buildHiddenControls()
{
    createControls(Build::Everything);
    restoreDesignOrder();
    nameControls();
}

// Siblings stand in the order of their rows, whenever each was built: it is
// the order in which they overlap and in which assistive technology meets
// them. Only the controls built late, all hidden, move: each goes just under
// the next of its siblings, from the last row up, so that nothing shown is
// painted again.
void Screen::restoreDesignOrder()
{
    const auto all = controls();
    for (auto d = all.rbegin(); d != all.rend(); ++d) {
        QWidget* w = controls_.value(QLatin1StringView(d->name));
        if (!w || d->visible || d->kind == Kind::Screen)
            continue;
        const auto isBuiltSibling = [&](const ControlDesign& n) {
            return same(n.parent, d->parent) && controls_.contains(QLatin1StringView(n.name));
        };
        const auto next = std::find_if(all.end() - (d - all.rbegin()), all.end(), isBuiltSibling);
        if (next != all.end())
            desktop::stackUnderQuietly(w, controls_.value(QLatin1StringView(next->name)));
    }
}

// What assistive technology hears for each control: its label or its own name.
void Screen::nameControls()
{
    for (const BuddyDesign& b : buddies()) {
        if (!controls_.contains(QLatin1StringView(b.label))
            || !controls_.contains(QLatin1StringView(b.control)))
            continue;
        auto* label = control<QLabel>(b.label);
        QWidget* named = control<QWidget>(b.control);
        label->setBuddy(named);
        // Only some of Qt's controls take their name from a buddy label.
        named->setAccessibleName(label->text());
    }
    for (const AccessibleNameDesign& a : accessibleNames()) {
        if (QWidget* w = controls_.value(QLatin1StringView(a.control)))
            w->setAccessibleName(a.name.toString());
    }
}

void Screen::listTabStops()
{
    tabStops_.clear();
    collectTabStops(objectName().toLatin1().constData());
}

const std::vector<QWidget*>& Screen::tabStops() const
{
    if (tabStops_.empty())
        qFatal("%s was used before its tab stops were listed", qPrintable(objectName()));
    return tabStops_;
}

// The widgets that take part in the tab chain for the controls of `parent`: a
// choice group's buttons, a panel's tab stops in its own order, or the control.
void Screen::collectTabStops(const char* parent)
{
    std::vector<const ControlDesign*> children;
    for (const ControlDesign& d : controls()) {
        if (same(d.parent, parent) && d.tab != kNoTabStop)
            children.push_back(&d);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](auto* a, auto* b) { return a->tab < b->tab; });
    for (const ControlDesign* d : children) {
        QWidget* w = controls_.value(QLatin1StringView(d->name));
        if (!w) {
            continue; // not built yet
        } else if (d->kind == Kind::Panel) {
            collectTabStops(d->name);
        } else if (auto* group = qobject_cast<controls::ChoiceGroup*>(w)) {
            for (int i = 0; i < group->count(); ++i)
                tabStops_.push_back(group->button(i));
        } else {
            tabStops_.push_back(w);
        }
    }
}

void Screen::rememberFocus()
{
    QWidget* focus = window()->focusWidget();
    if (focus && isAncestorOf(focus))
        lastFocus_ = focus;
}

void Screen::focusControl()
{
    const QWidget* current = window()->focusWidget();
    if (current && isAncestorOf(current) && current->isVisibleTo(this))
        return; // already here
    auto takesFocus = [this](const QWidget* w) {
        return w && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget* target = takesFocus(lastFocus_) ? lastFocus_.data() : nullptr;
    for (auto it = tabStops().begin(); !target && it != tabStops().end(); ++it) {
        if (takesFocus(*it))
            target = *it;
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void Screen::designMismatch(const char* name, const char* type) const
{
    qFatal("The design has no %s named %s on %s", type, name, qPrintable(objectName()));
}

} // namespace form1
