/*
 * Holds the constant tables the main window is assembled from and hands them out as read-only
 * spans. Each screen walks the control rows to create, place and name its widgets, and the window
 * walks the menu rows to make menus and actions. Rows refer to one another only by name, compared
 * at run time and with case, so "memo1" and "Memo2" must be spelled exactly as they stand. A
 * parent's row has to precede its children: a control whose parent is not built yet is skipped
 * silently, while a menu item with an unknown parent stops the program through qFatal.
 */
#include "shell/form1_design.h"

#include "shell/main_window.h"

namespace form1 {

namespace {

using K = ControlKind;
// This is the control's own flag, not whether the user can see it: Label1 is shown although its
// screen Panel1 starts hidden, so it appears as soon as Panel1 does. Rows with this flag are built
// even under Build::ShownOnly.
constexpr bool kShown = true;
// place() hides such a control explicitly, so showing its screen later does not reveal it. Under
// Build::ShownOnly the row is skipped until buildHiddenControls() runs, which then stacks the
// control under its next built sibling, from the last row up: memo8 goes under Button12, Memo7
// under memo8, and so on to Memo3 under Memo4.
constexpr bool kHidden = false;
// collectTabStops() leaves these rows out before it sorts siblings by their tab value. The chain
// follows that value, not the position: RadioGroup6 (tab 0, top 192) comes before RadioGroup5 (tab
// 1, top 32). The screens are sorted the same way, so Panel4 with 2 precedes Panel3 with 3. A
// K::Panel row's number only places its children in the chain, and Panel5 adds no stop because its
// one child, Label12, has this value.
constexpr int kNone = kNoTabStop;

// Within each screen the rows stand in the order the controls are created.
// clang-format off
constexpr ControlDesign kControls[] = {
    // name          kind            parent    left top  width height caption                                  tab    start
    {"Panel1",      K::Screen,      kWindow,      8,   8, 841, 521, u"",                                       0,     kHidden},
    {"Panel2",      K::Screen,      kWindow,      8,   8, 841, 521, u"",                                       1,     kHidden},
    {"Panel3",      K::Screen,      kWindow,      8,   8, 841, 521, u"",                                       3,     kShown},
    {"Panel4",      K::Screen,      kWindow,      8,   8, 841, 521, u"",                                       2,     kHidden},
    // The customer data screen.
    {"Label1",      K::Label,       "Panel1",  112,  16,  22,  13, u"Име",                                    kNone, kShown},
    {"Label2",      K::Label,       "Panel1",  104,  40,  46,  13, u"Презиме",                                kNone, kShown},
    {"Label3",      K::Label,       "Panel1",  104,  72,  49,  13, u"Фамилия",                                kNone, kShown},
    {"Label4",      K::Label,       "Panel1",  120, 112,  21,  13, u"ЕГН",                                    kNone, kShown},
    {"Label5",      K::Label,       "Panel1",  112, 152,  31,  13, u"Адрес",                                  kNone, kShown},
    {"Label6",      K::Label,       "Panel1",  112, 200,  45,  13, u"Телефон",                                kNone, kShown},
    {"Label7",      K::Label,       "Panel1",   16, 248, 131,  13, u"Номер на кредитна карта",                kNone, kShown},
    {"Label8",      K::Label,       "Panel1",    8, 304, 119,  13, u"Пощенска кутия номер",                   kNone, kShown},
    {"Edit1",       K::Edit,        "Panel1",  160,   8, 289,  21, u"",                                       0,     kShown},
    {"Edit2",       K::Edit,        "Panel1",  160,  40, 289,  21, u"",                                       1,     kShown},
    {"Edit3",       K::Edit,        "Panel1",  160,  72, 289,  21, u"",                                       2,     kShown},
    {"Edit4",       K::Edit,        "Panel1",  160, 112, 289,  21, u"",                                       3,     kShown},
    {"Edit5",       K::Edit,        "Panel1",  160, 152, 289,  21, u"",                                       4,     kShown},
    {"Edit6",       K::Edit,        "Panel1",  160, 200, 289,  21, u"",                                       5,     kShown},
    {"Edit7",       K::Edit,        "Panel1",  160, 248, 289,  21, u"",                                       6,     kShown},
    {"Edit8",       K::Edit,        "Panel1",  160, 296, 289,  21, u"",                                       7,     kShown},
    {"memo1",       K::Memo,        "Panel1",  528,  24, 281, 481, u"",                                       8,     kShown},
    {"Button1",     K::Button,      "Panel1",   24, 376, 153,  89, u"Въведи данни",                           9,     kShown},
    {"Button2",     K::Button,      "Panel1",  216, 376, 121,  89, u"Изстии Данни",                           10,    kShown},
    {"Button7",     K::Button,      "Panel1",  360, 376, 129,  81, u"Към Каталог",                            11,    kShown},
    // The catalog screen.
    {"RadioGroup1", K::ChoiceGroup, "Panel2",   32,  32, 177, 129, u"Хард диск",                              0,     kShown},
    {"RadioGroup2", K::ChoiceGroup, "Panel2",   32, 168, 177, 121, u"Рам памет",                              1,     kShown},
    {"RadioGroup3", K::ChoiceGroup, "Panel2",   32, 296, 177, 137, u"Според Цени",                            2,     kShown},
    {"RadioGroup4", K::ChoiceGroup, "Panel2",  232,  32, 305, 457, u"Артикули",                               3,     kShown},
    {"Memo2",       K::Memo,        "Panel2",  560,  40, 257, 289, u"",                                       4,     kShown},
    {"Button3",     K::Button,      "Panel2",  560, 344, 257,  49, u"Добави ",                                5,     kShown},
    {"Button4",     K::Button,      "Panel2",  560, 400, 257,  41, u"Изчисти",                                6,     kShown},
    {"Button5",     K::Button,      "Panel2",  560, 448, 257,  41, u"Премини към Сметка",                     7,     kShown},
    {"Button6",     K::Button,      "Panel2",   32, 448, 177,  41, u"Търсене",                                8,     kShown},
    // The adverts screen.
    {"Label9",      K::Label,       "Panel3",   40,   8, 346,  13, u"Рекламация на магазините за почистващи препарати по градовете", kNone, kShown},
    {"Image1",      K::Picture,     "Panel3",  600,  24, 233, 169, u"",                                       kNone, kShown},
    {"Image2",      K::Picture,     "Panel3",  600, 200, 185, 137, u"",                                       kNone, kShown},
    {"RadioGroup6", K::ChoiceGroup, "Panel3",   40, 192, 241, 121, u"Варна",                                  0,     kShown},
    {"RadioGroup5", K::ChoiceGroup, "Panel3",   40,  32, 241, 145, u"Русе",                                   1,     kShown},
    {"RadioGroup7", K::ChoiceGroup, "Panel3",   40, 328, 241, 121, u"София",                                  2,     kShown},
    {"Memo3",       K::Memo,        "Panel3",  320,  40, 233, 409, u"",                                       3,     kHidden},
    {"Memo4",       K::Memo,        "Panel3",  328,  40, 241, 409, u"",                                       4,     kHidden},
    {"Memo5",       K::Memo,        "Panel3",  336,  40, 233, 409, u"",                                       5,     kHidden},
    {"Memo6",       K::Memo,        "Panel3",  344,  40, 233, 409, u"",                                       6,     kHidden},
    {"Memo7",       K::Memo,        "Panel3",  352,  40, 233, 409, u"",                                       7,     kHidden},
    {"memo8",       K::Memo,        "Panel3",  360,  40, 233, 409, u"",                                       8,     kHidden},
    {"Button12",    K::Button,      "Panel3",  608, 400, 169,  49, u"Премини към Регистрация",                9,     kShown},
    // The account screen.
    {"Label10",     K::Label,       "Panel4",   40,  40, 115,  13, u"Данни за потребителя",                   kNone, kShown},
    {"Label11",     K::Label,       "Panel4",  304,  40,  43,  13, u"Покупки",                                kNone, kShown},
    {"memo9",       K::Memo,        "Panel4",   40,  72, 217, 257, u"",                                       0,     kShown},
    {"ListBox1",    K::ListBox,     "Panel4",  304,  72, 217, 257, u"",                                       1,     kShown},
    {"Button8",     K::Button,      "Panel4",  568,  72, 113,  25, u"Изходна сметка",                         2,     kShown},
    {"Panel5",      K::Panel,       "Panel4",  568, 120, 113,  41, u"",                                       3,     kShown},
    {"Label12",     K::Label,       "Panel5",    8,   8,   3,  13, u"",                                       kNone, kShown},
    {"Button9",     K::Button,      "Panel4",  568, 176, 113,  33, u"Върни покупки",                          4,     kShown},
    {"Button10",    K::Button,      "Panel4",  568, 272, 113,  33, u"Изход",                                  5,     kShown},
    {"Button11",    K::Button,      "Panel4",  568, 224, 161,  33, u"Грешка по Регистрацията?",               6,     kShown},
    {"Button13",    K::Button,      "Panel4",  568,  40, 121,  25, u"Каталог",                                7,     kShown},
};

using W = MainWindow;
// A null command tells buildMenus() to make a QMenu and remember it by name, so that the later row
// N8 can find its parent "N1". Such a row must have kMenuBar as its parent, or the program stops
// with qFatal; a submenu inside another menu therefore cannot be described here. A row with a
// command becomes a plain action, even directly on the bar, as N6 and N7 do.
constexpr MenuCommand kHoldsItems = nullptr;

// Each menu on the bar stands before its items; the last column is the
// window's slot an item's triggered() reaches.
constexpr MenuDesign kMenus[] = {
    {"N1", kMenuBar,   u"Начало",                           kHoldsItems},
    {"N8", "N1",       u"Реклама",                          &W::showAdverts},
    {"N3", "N1",       u"Въведи Данни на Потребител",       &W::openRegistration},
    {"N4", "N1",       u"Изтрии данни на потребител",       &W::clearCustomerData},
    {"N2", kMenuBar,   u"Каталог",                          kHoldsItems},
    {"N5", "N2",       u"Търсене",                          &W::openCatalog},
    {"N6", kMenuBar,   u"Сметка",                           &W::openAccount},
    {"N7", kMenuBar,   u"Изход",                            &W::confirmExit},
    {"N9", kPopupMenu, u"Изход",                            &W::confirmExit},
};

// Each label names the control beside or below it, for the keyboard and for
// assistive technology.
constexpr BuddyDesign kBuddies[] = {
    {"Label1", "Edit1"}, {"Label2", "Edit2"}, {"Label3", "Edit3"}, {"Label4", "Edit4"},
    {"Label5", "Edit5"}, {"Label6", "Edit6"}, {"Label7", "Edit7"}, {"Label8", "Edit8"},
    {"Label10", "memo9"}, {"Label11", "ListBox1"},
};

// nameControls() applies these rows after the buddy pairs, so a row for a control that also has a
// label would replace the name taken from that label. A screen can be named here as well, because
// it registers itself among its own controls. Names that a screen does not hold are passed over,
// which lets every screen walk the same table.
constexpr AccessibleNameDesign kAccessibleNames[] = {
    {"Panel1", u"Регистрация"},
    {"Panel2", u"Каталог"},
    {"Panel3", u"Реклама"},
    {"Panel4", u"Сметка"},
    // The bill's frame: the label inside it shows the digits alone.
    {"Panel5", u"Сметка"},
    {"memo1",  u"Данни на потребителя"},
    {"Memo2",  u"Описание на артикула"},
    {"Image1", u"Рекламна снимка: сапун, пяна и гъба"},
    {"Image2", u"Рекламна снимка: бутилки с почистващи препарати"},
};
// clang-format on

} // namespace

// The rows have static storage, so the pointers that designOf() and collectTabStops() take into
// them stay valid for the whole run. Row order is also the stacking order of siblings, so moving a
// row changes which control overlaps which.
std::span<const ControlDesign> controls() { return kControls; }
// Items are appended in row order, so this order is the one the user sees on the bar and inside
// each menu.
std::span<const MenuDesign> menus() { return kMenus; }
// A pair takes effect only when both of its controls exist on the same screen. Otherwise it is
// skipped, and tried again when nameControls() runs after the hidden controls are built. The
// label's text becomes the accessible name, so Edit4 is announced as "ЕГН".
std::span<const BuddyDesign> buddies() { return kBuddies; }
// The span takes its length from the array, so a new row needs no change here. Applying the rows
// twice is harmless, since each one sets the name afresh.
std::span<const AccessibleNameDesign> accessibleNames() { return kAccessibleNames; }

} // namespace form1
