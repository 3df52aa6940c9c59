#include "shell/screen.h"

#include "controls/choice_group.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/picture_box.h"
#include "desktop/stacking.h"
#include "shell/form1_design.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

bool same(const char* a, const char* b) { return qstrcmp(a, b) == 0; }

const form1::ControlDesign* designOf(const char* name)
{
    const auto all = form1::controls();
    const auto it = std::find_if(all.begin(), all.end(), [name](const form1::ControlDesign& d) {
        return same(d.name, name);
    });
    return it == all.end() ? nullptr : &*it;
}

QFrame* newPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QWidget* newControl(const form1::ControlDesign& d, QWidget* parent)
{
    const QString caption = d.caption.toString();
    switch (d.kind) {
    case ControlKind::Screen:
    case ControlKind::Panel:
        return newPanel(parent);
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(std::numeric_limits<int>::max()); // free text, no length limit
        return edit;
    }
    case ControlKind::Memo:
        return new controls::Memo(parent);
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    case ControlKind::ChoiceGroup: {
        auto* group = new controls::ChoiceGroup(parent);
        group->setTitle(caption);
        return group;
    }
    case ControlKind::ListBox:
        return new controls::ListBox(form1::kListRowHeight, parent);
    case ControlKind::Picture:
        return new controls::PictureBox(parent);
    }
    return nullptr;
}

void place(QWidget& w, const form1::ControlDesign& d)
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
    const form1::ControlDesign* own = designOf(name);
    if (!own || own->kind != ControlKind::Screen)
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
    for (const form1::ControlDesign& d : form1::controls()) {
        if (build == Build::ShownOnly && !d.visible)
            continue;
        QWidget* parentWidget = controls_.value(QLatin1StringView(d.parent));
        if (!parentWidget || d.kind == ControlKind::Screen
            || controls_.contains(QLatin1StringView(d.name)))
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
    const auto all = form1::controls();
    for (auto d = all.rbegin(); d != all.rend(); ++d) {
        QWidget* w = controls_.value(QLatin1StringView(d->name));
        if (!w || d->visible || d->kind == ControlKind::Screen)
            continue;
        const auto isBuiltSibling = [&](const form1::ControlDesign& n) {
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
    for (const form1::BuddyDesign& b : form1::buddies()) {
        if (!controls_.contains(QLatin1StringView(b.label))
            || !controls_.contains(QLatin1StringView(b.control)))
            continue;
        auto* label = control<QLabel>(b.label);
        QWidget* named = control<QWidget>(b.control);
        label->setBuddy(named);
        // Only some of Qt's controls take their name from a buddy label.
        named->setAccessibleName(label->text());
    }
    for (const form1::AccessibleNameDesign& a : form1::accessibleNames()) {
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
    std::vector<const form1::ControlDesign*> children;
    for (const form1::ControlDesign& d : form1::controls()) {
        if (same(d.parent, parent) && d.tab != form1::kNoTabStop)
            children.push_back(&d);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](auto* a, auto* b) { return a->tab < b->tab; });
    for (const form1::ControlDesign* d : children) {
        QWidget* w = controls_.value(QLatin1StringView(d->name));
        if (!w) {
            continue; // not built yet
        } else if (d->kind == ControlKind::Panel) {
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

void Screen::takeCustomerSummary(const QStringList&) {}

void Screen::designMismatch(const char* name, const char* type) const
{
    qFatal("The design has no %s named %s on %s", type, name, qPrintable(objectName()));
}
