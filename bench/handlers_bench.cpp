// Every click handler of the main window, timed through the window: the
// window is shown (offscreen platform), the state each handler needs is set up
// untimed, and the handler runs the way a click runs it (the button's click(),
// the menu action's trigger(), a choice group item's click()), so the signal
// and the control's own work are in the figure too. The boxes answer at once.
//
// Two figures per handler:
//   handler/...  the click alone; the repaint it causes is done untimed
//   paint/...    the click and the repaint it causes (posted events, layout,
//                painting into the backing store)
// and first/... for the first visit of a screen in a freshly built window,
// where Qt polishes and lays out what it has not shown before.
//
// The time is measured around the click alone (manual time): "Time" is the
// mean per click, median_us and max_us the median and the slowest single
// click, cpu_median_us the median CPU time of the GUI thread per click (the
// steadier figure on a busy machine), paints the paint events per click.
// Google Benchmark's own CPU column includes the untimed set-up and means
// nothing here.
//
//   handlers_bench [--iterations=N] [--first-iterations=N] [--benchmark_filter=REGEX]
#include "catalog/search.h"
#include "controls/choice_group.h"
#include "controls/memo.h"
#include "purchases/ledger.h"
#include "shell/main_window.h"
#include "support/offscreen_app.h"
#include "support/result_table.h"
#include "support/window/form_controls.h"
#include "support/window_bench.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using bench::InstantDialogs;
using bench::threadCpuSeconds;

// Counts the paint events the widgets receive, to show that the paint
// figures include painting.
class PaintCounter final : public QObject {
public:
    // Installed on the application object, so it sees the events of every widget of whichever
    // window is open. It returns false, which lets each event go on to its receiver; true would
    // swallow the paint that is being counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    // Runs on for the whole program and is not reset; timeClick() takes the difference around one
    // click.
    long long paints = 0;
};

// Both point to locals of main(), set before the first window is built.
InstantDialogs* dialogs = nullptr;
PaintCounter* paintCounter = nullptr;
// A window with the purchases it records, and its controls by name.
struct Window {
    explicit Window(controls::Dialogs& boxes) : form(boxes, purchases) {}
    // Declared before the form, because members are built in order of declaration: the form is
    // given a ledger that already exists and that outlives it.
    purchases::Ledger purchases;
    MainWindow form;
    FormControls ui; // once the window is shown and every screen built
};

// The long-lived window that the cases of addCase() share, so the state one case leaves is what
// the next one finds. Each set-up therefore has to bring about what its click needs.
std::unique_ptr<Window> form;
// Read when a case is registered, so takeOwnArguments() has to run before the register functions.
int iterations = 60;
int firstVisitIterations = 15;

// The window whose repaints settle() completes.
QWidget* settling = nullptr;

void settle() { bench::settle(settling); }

// Switches the frames directly instead of through a menu action or button, so no navigation
// handler runs and no registration is asked for.
void showOnly(Window& f, QFrame* screen)
{
    for (QFrame* p : f.ui.screens.all())
        p->setVisible(p == screen);
}

void showAndWait(QWidget& window)
{
    // Set before the first settle(), which works on whatever window this points to.
    settling = &window;
    window.show();
    QElapsedTimer timer;
    timer.start();
    // The native window handle is null until the window is created, so it is tested first. After
    // five seconds the wait ends and the run goes on even if the window was not exposed.
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();
}

// Leaves `settling` pointing to the new window. The caller has to point it back to the long-lived
// one before this window is destroyed.
std::unique_ptr<Window> freshWindow()
{
    auto window = std::make_unique<Window>(*dialogs);
    showAndWait(window->form);
    waitForAllScreens(window->form);
    window->ui = FormControls(window->form);
    return window;
}

std::array<QLineEdit*, 8> edits(Window& f) { return f.ui.customer.fields(); }

// Fills the first `fields` fields and empties the rest: 8 gives a complete customer, 7 leaves the
// last field empty for the refused entry, and 0 empties them all for a plain move to the screen.
void fillCustomer(Window& f, int fields = 8)
{
    static const std::array<const char16_t*, 8> values{
        u"Иван",        u"Петров",     u"Иванов",           u"8001011234",
        u"ул. Солун 4", u"0888123456", u"4111111111111111", u"12"};
    for (int i = 0; i < 8; ++i)
        edits(f)[size_t(i)]->setText(i < fields ? QString::fromUtf16(values[size_t(i)])
                                                : QString());
}

// Does nothing when a customer is already registered, so the fields may be left as they were.
// click() also works on a hidden button, so this can run whatever screen is shown.
void ensureRegistered(Window& f)
{
    if (f.form.isRegistered())
        return;
    fillCustomer(f);
    f.ui.customer.enterButton->click();
}

void unregister(Window& f) { f.ui.customer.clearButton->click(); }

// Puts the catalog back to its full list with no choices.
void fullCatalog(Window& f) { f.ui.catalog.clearButton->click(); }

// Starts from the full list because an index means a place in the list shown. The index wraps
// round after the eighth article: a count of 5 takes places 0 to 4, a count of 10 takes 0 to 7 and
// then 0 and 1.
void addPurchases(Window& f, int count)
{
    fullCatalog(f);
    for (int i = 0; i < count; ++i) {
        f.ui.catalog.articles->setItemIndex(i % 8);
        f.ui.catalog.addButton->click();
    }
}

using Step = std::function<void(Window&)>;

enum class Mode { Handler, Paint };

// One entry per click in each vector. finish() sorts the two separately, after which equal
// positions no longer belong to the same click.
struct Stats {
    std::vector<double> wallUs;
    std::vector<double> cpuUs; // CPU time of the GUI thread
    long long paints = 0;
};

// Set by an action that finds its control off screen: a click the user could
// not make is no figure.
const char* actionError = nullptr;

// Runs one action between two clock readings and adds its figures to `stats`. The caller must have
// settled the window first, or repaints left over from the set-up would be charged to the click in
// Paint mode. Counters are read before the clocks start and compared after they stop, which keeps
// that work out of the figure.
[[gnu::noinline]] void timeClick(benchmark::State& state, Window& f, Mode mode, const Step& action,
                                 int expectedMessages, Stats& stats)
{
    const int messagesBefore = dialogs->messages;
    const long long paintsBefore = paintCounter->paints;
    actionError = nullptr;
    // The CPU clock is read outside the wall clock on both sides, so the CPU figure covers the
    // whole wall interval and the small cost of reading that clock.
    const double cpuStart = threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    action(f);
    // In Handler mode the repaint stays pending here and is completed by the caller's next
    // settle(), outside the time.
    if (mode == Mode::Paint)
        settle();
    const auto stop = std::chrono::steady_clock::now();
    const double cpu = threadCpuSeconds() - cpuStart;
    const double seconds = std::chrono::duration<double>(stop - start).count();
    // The cases are registered with UseManualTime(), so this value is what the library reports as
    // the time; without it the set-up would have no way to be left out.
    state.SetIterationTime(seconds);
    stats.wallUs.push_back(seconds * 1e6);
    stats.cpuUs.push_back(cpu * 1e6);
    // The action only leaves a message, and it is turned into a failed benchmark here, after the
    // clocks have stopped.
    if (actionError)
        state.SkipWithError(actionError);
    // Taken before the caller settles, so a Handler case counts only paints that happened during
    // the click itself.
    stats.paints += paintCounter->paints - paintsBefore;
    // A refused move must show exactly one box and an ordinary click none. This catches a case
    // whose set-up went wrong and which timed the refusal instead of the handler, or the other way
    // round.
    if (dialogs->messages - messagesBefore != expectedMessages)
        state.SkipWithError("the handler did not show the boxes it should");
}

void finish(benchmark::State& state, Stats& stats)
{
    // With no clicks there is no middle or last element to read.
    if (stats.wallUs.empty())
        return;
    std::sort(stats.wallUs.begin(), stats.wallUs.end());
    std::sort(stats.cpuUs.begin(), stats.cpuUs.end());
    // The middle element of the sorted times. For an even count it is the upper of the two middle
    // ones: 60 clicks give position 30, the 31st fastest, and 15 clicks give position 7, the exact
    // middle.
    state.counters["median_us"] = stats.wallUs[stats.wallUs.size() / 2];
    state.counters["max_us"] = stats.wallUs.back();
    state.counters["cpu_median_us"] = stats.cpuUs[stats.cpuUs.size() / 2];
    // The sum is handed over as it is; kAvgIterations makes the library divide it by the number of
    // iterations.
    state.counters["paints"] = benchmark::Counter(double(stats.paints),
                                                  benchmark::Counter::kAvgIterations);
}

const char* prefix(Mode mode) { return mode == Mode::Handler ? "handler/" : "paint/"; }

// One handler in the long-lived window: `setup` (untimed) brings the window
// to the state before the click, `action` is the click.
void addCase(const std::string& name, Step setup, Step action, int expectedMessages = 0)
{
    // Registers the same click twice, so the two figures come from separate runs with their own
    // set-ups and not from one click measured in two parts.
    for (Mode mode : {Mode::Handler, Mode::Paint}) {
        // The lambda runs only from RunSpecifiedBenchmarks(), long after this function has
        // returned, so it captures its steps and name by value. The shared window is a global and
        // is looked up at that time.
        benchmark::RegisterBenchmark((prefix(mode) + name).c_str(),
                                     [=](benchmark::State& state) {
                                         Stats stats;
                                         for (auto _ : state) {
                                             // An empty Step may be passed for a click that needs
                                             // no preparation; calling an empty std::function
                                             // would throw.
                                             if (setup)
                                                 setup(*form);
                                             // Completes the repaints of the set-up and, in
                                             // Handler mode, the one left by the click before, so
                                             // that they are not part of the next figure.
                                             settle();
                                             timeClick(state, *form, mode, action, expectedMessages,
                                                       stats);
                                         }
                                         // The last click of a Handler case has no following
                                         // set-up to complete its repaint, so it is done here
                                         // before the next case begins.
                                         settle();
                                         finish(state, stats);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(iterations);
    }
}

// The first visit of a screen in a window just built and shown.
void addFirstVisit(const std::string& name, Step setup, Step action)
{
    for (Mode mode : {Mode::Handler, Mode::Paint}) {
        benchmark::RegisterBenchmark(("first/" + std::string(prefix(mode)) + name).c_str(),
                                     [=](benchmark::State& state) {
                                         Stats stats;
                                         for (auto _ : state) {
                                             // A new window for each iteration, since a screen can
                                             // be visited for the first time only once per window.
                                             // Building it is not timed.
                                             auto window = freshWindow();
                                             // Declared after the window, so it runs before the
                                             // window is destroyed at the end of the iteration,
                                             // and `settling` is not left pointing to a dead
                                             // widget.
                                             const auto restore = qScopeGuard(
                                                 [] { settling = &form->form; });
                                             if (setup)
                                                 setup(*window);
                                             settle();
                                             timeClick(state, *window, mode, action, 0, stats);
                                             // Completes the repaint while `settling` still points
                                             // to this window.
                                             settle();
                                         }
                                         finish(state, stats);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(firstVisitIterations);
    }
}

// A click on a control, as the user makes it: only on a control on screen.
void clickOnScreen(QAbstractButton* button)
{
    // isVisible() is also false when a parent is hidden, so a button on another screen is refused
    // too. The test is needed because click() itself would work on a hidden button and give a
    // figure for a click nobody could make.
    if (!button || !button->isVisible()) {
        actionError = "the control is not on screen";
        return;
    }
    button->click();
}

// The screen's controls a member pointer such as &CatalogControls::searchButton
// belongs to.
template <class Group>
Group& groupOf(Window& f)
{
    // std::get by type picks the one group of that type, so the six groups must have different
    // types or this does not compile. The tuple holds references, so the result refers to the
    // window's own controls and stays valid after the tuple is gone.
    return std::get<Group&>(
        std::tie(f.ui.screens, f.ui.customer, f.ui.catalog, f.ui.adverts, f.ui.account, f.ui.menu));
}

// The member pointer names a button without naming a window. It is resolved at the click, so one
// Step serves the long-lived window and each fresh one.
template <class Group>
Step click(QPushButton* Group::*button)
{
    return [button](Window& f) { clickOnScreen(groupOf<Group>(f).*button); };
}

template <class Group>
Step chooseItem(controls::ChoiceGroup* Group::*group, int index)
{
    // The button is looked up at the click and not at registration, because the set-up may have
    // changed the list by then.
    return [group, index](Window& f) { clickOnScreen((groupOf<Group>(f).*group)->button(index)); };
}

// A menu action belongs to no screen, so it is triggered without the visibility test that buttons
// go through.
Step trigger(QAction* MenuControls::*action)
{
    return [action](Window& f) { (f.ui.menu.*action)->trigger(); };
}

// Builds a set-up that shows one screen first and then runs `more` with that screen up.
Step onScreen(QFrame* ScreenControls::*screen, Step more = {})
{
    return [screen, more](Window& f) {
        showOnly(f, f.ui.screens.*screen);
        if (more)
            more(f);
    };
}

void registerCatalog()
{
    // The eighty searches: every choice of the three filters, -1 included.
    for (int hd = -1; hd <= 2; ++hd) {
        for (int ram = -1; ram <= 2; ++ram) {
            for (int price = -1; price <= 3; ++price) {
                const std::string name = "search/hd=" + std::to_string(hd) + ",ram="
                                         + std::to_string(ram) + ",price=" + std::to_string(price);
                // Each of the 80 choices gives two benchmarks, so at the default 60 iterations the
                // searches alone make 9600 timed clicks.
                addCase(name,
                        onScreen(&ScreenControls::catalog,
                                 [=](Window& f) {
                                     // Clears the result of the iteration before, so each search
                                     // starts from the full list and not from its own earlier
                                     // answer.
                                     fullCatalog(f);
                                     f.ui.catalog.hardDisk->setItemIndex(hd);
                                     f.ui.catalog.ram->setItemIndex(ram);
                                     f.ui.catalog.priceRange->setItemIndex(price);
                                 }),
                        click(&CatalogControls::searchButton));
            }
        }
    }

    // Every description from the full list.
    for (int i = 0; i < 8; ++i) {
        // The set-up clears the choice each time; otherwise the item would still be chosen from
        // the iteration before.
        addCase("description/full-list/item" + std::to_string(i),
                onScreen(&ScreenControls::catalog, fullCatalog),
                chooseItem(&CatalogControls::articles, i));
    }
    // The descriptions whose first line depends on the place in a narrowed
    // list: the first cell that puts "Компютър 5" first and the first that
    // puts "Компютър 7" fourth.
    struct PlaceDependent {
        QString article;
        int index;
    };
    for (const PlaceDependent& s : {PlaceDependent{QStringLiteral("Компютър 5"), 0},
                                    PlaceDependent{QStringLiteral("Компютър 7"), 3}}) {
        // Ends all three loops at the first fitting choice, so each article gets one case, or none
        // if no choice puts it at that place.
        bool found = false;
        for (int hd = -1; hd <= 2 && !found; ++hd) {
            for (int ram = -1; ram <= 2 && !found; ++ram) {
                for (int price = -1; price <= 3 && !found; ++price) {
                    const auto lines = catalog::searchLines(hd, ram, price);
                    // A choice may give no list at all, and the size is checked before at(): place
                    // 3 needs a list of at least four lines.
                    if (!lines || lines->size() <= s.index || lines->at(s.index) != s.article)
                        continue;
                    found = true;
                    // The last character of the article is its number, so the names come out as
                    // "description/narrowed/5@0" and "description/narrowed/7@3".
                    const std::string name = "description/narrowed/"
                                             + s.article.right(1).toStdString() + "@"
                                             + std::to_string(s.index);
                    addCase(name,
                            onScreen(&ScreenControls::catalog,
                                     [=](Window& f) {
                                         fullCatalog(f);
                                         f.ui.catalog.hardDisk->setItemIndex(hd);
                                         f.ui.catalog.ram->setItemIndex(ram);
                                         f.ui.catalog.priceRange->setItemIndex(price);
                                         // The search that narrows the list belongs to the set-up;
                                         // only the click on the article is timed.
                                         f.ui.catalog.searchButton->click();
                                     }),
                            chooseItem(&CatalogControls::articles, s.index));
                }
            }
        }
    }

    // Gives the button something to clear: a filter, a searched list and a chosen article. The
    // search has to leave at least one article, since place 0 is clicked next.
    addCase("clear/Button4",
            onScreen(&ScreenControls::catalog,
                     [](Window& f) {
                         fullCatalog(f);
                         f.ui.catalog.hardDisk->setItemIndex(0);
                         f.ui.catalog.searchButton->click();
                         f.ui.catalog.articles->button(0)->click();
                     }),
            click(&CatalogControls::clearButton));
}

void registerPurchases()
{
    for (int i = 0; i < 8; ++i) {
        addCase("add/item" + std::to_string(i),
                onScreen(&ScreenControls::catalog,
                         [i](Window& f) {
                             // Keep the purchase list at a realistic length.
                             if (f.ui.account.purchases->count() > 200)
                                 f.ui.account.returnButton->click();
                             // Done before the index is set, because clearing the catalog also
                             // drops the choice.
                             fullCatalog(f);
                             f.ui.catalog.articles->setItemIndex(i);
                         }),
                click(&CatalogControls::addButton));
    }
    addCase("bill/Button8",
            onScreen(&ScreenControls::account,
                     [](Window& f) {
                         // Only an empty list is filled. Purchases left by earlier cases stay and
                         // are billed too, so the length of the bill depends on what ran before.
                         if (f.ui.account.purchases->count() == 0)
                             addPurchases(f, 3);
                         // Each click writes into an empty bill instead of one filled by the
                         // iteration before.
                         f.ui.account.bill->clear();
                     }),
            click(&AccountControls::billButton));
    // Five purchases are added before every click, so there is something to return each time.
    addCase("return/Button9",
            onScreen(&ScreenControls::account, [](Window& f) { addPurchases(f, 5); }),
            click(&AccountControls::returnButton));
}

void registerNavigation()
{
    // Registers before `more` runs, so that the screen `more` shows is the one in place at the
    // click, whatever the entry button did to the window.
    auto registered = [](Step more) {
        return [more](Window& f) {
            ensureRegistered(f);
            more(f);
        };
    };
    auto unregistered = [](Step more) {
        return [more](Window& f) {
            unregister(f);
            more(f);
        };
    };
    addCase("nav/N8-adverts-from-catalog", onScreen(&ScreenControls::catalog),
            trigger(&MenuControls::adverts));
    // The fields are emptied so that this times the bare move; with the fields filled, the same
    // action is timed as an entry in registerCustomer().
    addCase("nav/N3-registration-from-adverts",
            onScreen(&ScreenControls::adverts, [](Window& f) { fillCustomer(f, 0); }),
            trigger(&MenuControls::enterCustomer));
    addCase("nav/Button12-registration-from-adverts",
            onScreen(&ScreenControls::adverts, [](Window& f) { fillCustomer(f, 0); }),
            click(&AdvertsControls::registrationButton));
    addCase("nav/N5-catalog-from-adverts", registered(onScreen(&ScreenControls::adverts)),
            trigger(&MenuControls::search));
    addCase("nav/Button7-catalog-from-customer", registered(onScreen(&ScreenControls::customer)),
            click(&CustomerControls::catalogButton));
    addCase("nav/Button13-catalog-from-account", registered(onScreen(&ScreenControls::account)),
            click(&AccountControls::catalogButton));
    addCase("nav/N6-account-from-catalog", registered(onScreen(&ScreenControls::catalog)),
            trigger(&MenuControls::account));
    addCase("nav/Button5-account-from-catalog", registered(onScreen(&ScreenControls::catalog)),
            click(&CatalogControls::accountButton));
    // The same action as the case above it, but with no customer registered: the click is expected
    // to end in one message box.
    addCase("nav/N5-refused", unregistered(onScreen(&ScreenControls::adverts)),
            trigger(&MenuControls::search), 1);
    addCase("nav/N6-refused", unregistered(onScreen(&ScreenControls::adverts)),
            trigger(&MenuControls::account), 1);
    addCase("nav/Button5-refused", unregistered(onScreen(&ScreenControls::catalog)),
            click(&CatalogControls::accountButton), 1);
    // The customer is registered again before each click, in case the click before dropped the
    // registration.
    addCase("nav/Button11-customer-from-account-clears",
            registered(onScreen(&ScreenControls::account)),
            click(&AccountControls::registrationErrorButton));
}

void registerCustomer()
{
    addCase("entry/Button1-all-fields",
            onScreen(&ScreenControls::customer, [](Window& f) { fillCustomer(f); }),
            click(&CustomerControls::enterButton));
    addCase("entry/N3-all-fields",
            onScreen(&ScreenControls::adverts, [](Window& f) { fillCustomer(f); }),
            trigger(&MenuControls::enterCustomer));
    // Seven of the eight fields are filled, so the entry is refused with one box.
    addCase("entry/Button1-field-missing",
            onScreen(&ScreenControls::customer, [](Window& f) { fillCustomer(f, 7); }),
            click(&CustomerControls::enterButton), 1);
    // Fills the fields a second time because ensureRegistered() may have used them up for the
    // entry, or not touched them at all. The clear then has both a registered customer and full
    // fields to deal with.
    auto filledAndRegistered = [](Window& f) {
        ensureRegistered(f);
        fillCustomer(f);
    };
    addCase("clear/Button2", onScreen(&ScreenControls::customer, filledAndRegistered),
            click(&CustomerControls::clearButton));
    addCase("clear/N4", onScreen(&ScreenControls::customer, filledAndRegistered),
            trigger(&MenuControls::clearCustomer));
}

void registerAdverts()
{
    struct Shop {
        // A member pointer again, so the table can be written without a window and handed to
        // chooseItem().
        controls::ChoiceGroup* AdvertsControls::*group;
        int index;
        const char* name;
    };
    const Shop shops[] = {
        {&AdvertsControls::ruse, 0, "RadioGroup5/0"},
        {&AdvertsControls::ruse, 1, "RadioGroup5/1"},
        {&AdvertsControls::varna, 0, "RadioGroup6/0"},
        {&AdvertsControls::sofia, 0, "RadioGroup7/0"},
        {&AdvertsControls::sofia, 1, "RadioGroup7/1"},
        {&AdvertsControls::sofia, 2, "RadioGroup7/2"},
    };
    for (const Shop& shop : shops) {
        addCase(std::string("shop/") + shop.name,
                onScreen(&ScreenControls::adverts,
                         [shop](Window& f) {
                             // Another shop is shown before the click.
                             controls::ChoiceGroup* other = shop.group == &AdvertsControls::varna
                                                                ? f.ui.adverts.ruse
                                                                : f.ui.adverts.varna;
                             // The choice is taken off first, so that the click on item 0 is a new
                             // choice even when the iteration before made the same one.
                             other->setItemIndex(-1);
                             other->button(0)->click();
                         }),
                chooseItem(shop.group, shop.index));
    }
}

// The exit question must be answered with no, since the same window goes on to serve the cases
// after it. The two menu cases need no particular screen and have no set-up.
void registerExit()
{
    addCase("exit/N7-answered-no", {}, trigger(&MenuControls::exit));
    addCase("exit/N9-answered-no", {}, trigger(&MenuControls::contextExit));
    addCase("exit/Button10-answered-no", onScreen(&ScreenControls::account),
            click(&AccountControls::exitButton));
}

void registerFirstVisits()
{
    auto registered = [](Window& f) { ensureRegistered(f); };
    addFirstVisit("N5-catalog", registered, trigger(&MenuControls::search));
    addFirstVisit("N6-account", registered, trigger(&MenuControls::account));
    addFirstVisit("N3-registration", {}, trigger(&MenuControls::enterCustomer));
    // With no set-up, this relies on a new window opening with the adverts on screen; otherwise
    // clickOnScreen() would refuse the click and the case would fail.
    addFirstVisit("shop-RadioGroup5/0", {}, chooseItem(&AdvertsControls::ruse, 0));
    addFirstVisit(
        "description-item0",
        [](Window& f) {
            // The catalog is refused without a customer, so registration comes first. The catalog
            // is then already laid out and painted when the click comes, which leaves only the
            // first description to be timed.
            ensureRegistered(f);
            f.ui.menu.search->trigger();
        },
        chooseItem(&CatalogControls::articles, 0));
}

// Prints up to five cases per group and compares the worst with a goal of 1000 microseconds, or
// one millisecond, with exactly that value still meeting it. The verdict is only printed and does
// not change the exit code.
void printSlowest(const bench::ResultTable& table)
{
    constexpr double goalUs = 1000;
    std::printf("\nSlowest clicks, by median (mean and slowest single click beside it)\n");
    for (const char* group : {"handler/", "paint/", "first/handler/", "first/paint/"}) {
        const auto all = table.slowest(group, "median_us");
        // A group can be empty, for example when --benchmark_filter leaves it out, and front()
        // below needs at least one entry.
        if (all.empty())
            continue;
        std::printf("  %s\n", group);
        for (size_t i = 0; i < all.size() && i < 5; ++i) {
            const auto& r = all[i];
            std::printf("    %-50s median %8.1f  mean %8.1f  max %8.1f  cpu median %8.1f us\n",
                        r.name.c_str(), r.counters.at("median_us"), r.realNs / 1e3,
                        r.counters.at("max_us"), r.counters.at("cpu_median_us"));
        }
        const double worst = all.front().counters.at("median_us");
        // Ranked again by CPU time, because the slowest case by wall time need not be the slowest
        // by CPU.
        const auto byCpu = table.slowest(group, "cpu_median_us");
        const double worstCpu = byCpu.front().counters.at("cpu_median_us");
        std::printf("    slowest: %s, median %.1f us wall: goal <= %.0f us %s\n",
                    all.front().name.c_str(), worst, goalUs, worst <= goalUs ? "met" : "NOT MET");
        std::printf("    slowest by CPU: %s, median %.1f us CPU: goal <= %.0f us %s\n",
                    byCpu.front().name.c_str(), worstCpu, goalUs,
                    worstCpu <= goalUs ? "met" : "NOT MET");
    }
}

// Takes --iterations=N and --first-iterations=N out of the arguments.
void takeOwnArguments(int& argc, char** argv)
{
    // Starts after the program name and packs the kept arguments towards the front. It never
    // passes `i`, so no argument is overwritten before it is read: with --iterations=5 and a
    // filter, the filter moves from place 2 to place 1 and argc becomes 2.
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // 13 and 19 are the lengths of the two option names with their equals sign, so the number
        // starts there. atoi() gives 0 for text that is not a number, and max() raises that and
        // negative values to 1.
        if (std::strncmp(arg, "--iterations=", 13) == 0)
            iterations = std::max(1, std::atoi(arg + 13));
        else if (std::strncmp(arg, "--first-iterations=", 19) == 0)
            firstVisitIterations = std::max(1, std::atoi(arg + 19));
        else
            argv[out++] = argv[i];
    }
    argc = out;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the library reads the arguments, because its check for unrecognized ones
    // would otherwise end the program on these two options.
    takeOwnArguments(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Must precede the QApplication, which picks its platform when it is constructed.
    bench::prepareOffscreenApp();
    QApplication app(argc, argv);

    InstantDialogs boxes;
    dialogs = &boxes;
    PaintCounter counter;
    paintCounter = &counter;
    // A filter on the application object is asked about events for all objects in its thread, so
    // windows built later need no filter of their own.
    app.installEventFilter(&counter);

    form = std::make_unique<Window>(boxes);
    showAndWait(form->form);
    waitForAllScreens(form->form);
    // The controls are looked up only after every screen has been built, as freshWindow() does.
    form->ui = FormControls(form->form);

    // The benchmarks run in the order they are registered, so these calls also decide which state
    // the shared window is in when each case starts.
    registerCatalog();
    registerPurchases();
    registerNavigation();
    registerCustomer();
    registerAdverts();
    registerExit();
    registerFirstVisits();

    // Passed as the reporter of the run, so it holds the results that printSlowest() ranks
    // afterwards.
    bench::ResultTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    printSlowest(table);

    // The window is a global and would otherwise be destroyed after main() returns, when the
    // QApplication it needs and the dialogs it refers to are already gone.
    form.reset();
    benchmark::Shutdown();
    return 0;
}
