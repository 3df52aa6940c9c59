#include "shell/form1_design.h"

#include "adverts/shops.h"
#include "catalog/catalog.h"
#include "catalog/search.h"

#include <array>
#include <cstring>

namespace form1 {

namespace {

using K = Kind;
constexpr bool kShown = true;
constexpr bool kHidden = false;
constexpr int kNone = kNoTabStop;

// Within each screen the rows stand in the order the controls are created.
// clang-format off
constexpr ControlDesign kControls[] = {
    // name          kind            parent    left top  width height caption                              tab    start
    {"Panel1",      K::Panel,       "Form1",     8,   8, 841, 521, "",                                       0,     kHidden},
    {"Panel2",      K::Panel,       "Form1",     8,   8, 841, 521, "",                                       1,     kHidden},
    {"Panel3",      K::Panel,       "Form1",     8,   8, 841, 521, "",                                       3,     kShown},
    {"Panel4",      K::Panel,       "Form1",     8,   8, 841, 521, "",                                       2,     kHidden},
    // The customer data screen.
    {"Label1",      K::Label,       "Panel1",  112,  16,  22,  13, "Име",                                    kNone, kShown},
    {"Label2",      K::Label,       "Panel1",  104,  40,  46,  13, "Презиме",                                kNone, kShown},
    {"Label3",      K::Label,       "Panel1",  104,  72,  49,  13, "Фамилия",                                kNone, kShown},
    {"Label4",      K::Label,       "Panel1",  120, 112,  21,  13, "ЕГН",                                    kNone, kShown},
    {"Label5",      K::Label,       "Panel1",  112, 152,  31,  13, "Адрес",                                  kNone, kShown},
    {"Label6",      K::Label,       "Panel1",  112, 200,  45,  13, "Телефон",                                kNone, kShown},
    {"Label7",      K::Label,       "Panel1",   16, 248, 131,  13, "Номер на кредитна карта",                kNone, kShown},
    {"Label8",      K::Label,       "Panel1",    8, 304, 119,  13, "Пощенска кутия номер",                   kNone, kShown},
    {"Edit1",       K::Edit,        "Panel1",  160,   8, 289,  21, "",                                       0,     kShown},
    {"Edit2",       K::Edit,        "Panel1",  160,  40, 289,  21, "",                                       1,     kShown},
    {"Edit3",       K::Edit,        "Panel1",  160,  72, 289,  21, "",                                       2,     kShown},
    {"Edit4",       K::Edit,        "Panel1",  160, 112, 289,  21, "",                                       3,     kShown},
    {"Edit5",       K::Edit,        "Panel1",  160, 152, 289,  21, "",                                       4,     kShown},
    {"Edit6",       K::Edit,        "Panel1",  160, 200, 289,  21, "",                                       5,     kShown},
    {"Edit7",       K::Edit,        "Panel1",  160, 248, 289,  21, "",                                       6,     kShown},
    {"Edit8",       K::Edit,        "Panel1",  160, 296, 289,  21, "",                                       7,     kShown},
    {"memo1",       K::Memo,        "Panel1",  528,  24, 281, 481, "",                                       8,     kShown},
    {"Button1",     K::Button,      "Panel1",   24, 376, 153,  89, "Въведи данни",                           9,     kShown},
    {"Button2",     K::Button,      "Panel1",  216, 376, 121,  89, "Изстии Данни",                           10,    kShown},
    {"Button7",     K::Button,      "Panel1",  360, 376, 129,  81, "Към Каталог",                            11,    kShown},
    // The catalog screen.
    {"RadioGroup1", K::ChoiceGroup, "Panel2",   32,  32, 177, 129, "Хард диск",                              0,     kShown},
    {"RadioGroup2", K::ChoiceGroup, "Panel2",   32, 168, 177, 121, "Рам памет",                              1,     kShown},
    {"RadioGroup3", K::ChoiceGroup, "Panel2",   32, 296, 177, 137, "Според Цени",                            2,     kShown},
    {"RadioGroup4", K::ChoiceGroup, "Panel2",  232,  32, 305, 457, "Артикули",                               3,     kShown},
    {"Memo2",       K::Memo,        "Panel2",  560,  40, 257, 289, "",                                       4,     kShown},
    {"Button3",     K::Button,      "Panel2",  560, 344, 257,  49, "Добави ",                                5,     kShown},
    {"Button4",     K::Button,      "Panel2",  560, 400, 257,  41, "Изчисти",                                6,     kShown},
    {"Button5",     K::Button,      "Panel2",  560, 448, 257,  41, "Премини към Сметка",                     7,     kShown},
    {"Button6",     K::Button,      "Panel2",   32, 448, 177,  41, "Търсене",                                8,     kShown},
    // The adverts screen.
    {"Label9",      K::Label,       "Panel3",   40,   8, 346,  13, "Рекламация на магазините за почистващи препарати по градовете", kNone, kShown},
    {"Image1",      K::Picture,     "Panel3",  600,  24, 233, 169, "",                                       kNone, kShown},
    {"Image2",      K::Picture,     "Panel3",  600, 200, 185, 137, "",                                       kNone, kShown},
    {"RadioGroup6", K::ChoiceGroup, "Panel3",   40, 192, 241, 121, "Варна",                                  0,     kShown},
    {"RadioGroup5", K::ChoiceGroup, "Panel3",   40,  32, 241, 145, "Русе",                                   1,     kShown},
    {"RadioGroup7", K::ChoiceGroup, "Panel3",   40, 328, 241, 121, "София",                                  2,     kShown},
    {"Memo3",       K::Memo,        "Panel3",  320,  40, 233, 409, "",                                       3,     kHidden},
    {"Memo4",       K::Memo,        "Panel3",  328,  40, 241, 409, "",                                       4,     kHidden},
    {"Memo5",       K::Memo,        "Panel3",  336,  40, 233, 409, "",                                       5,     kHidden},
    {"Memo6",       K::Memo,        "Panel3",  344,  40, 233, 409, "",                                       6,     kHidden},
    {"Memo7",       K::Memo,        "Panel3",  352,  40, 233, 409, "",                                       7,     kHidden},
    {"memo8",       K::Memo,        "Panel3",  360,  40, 233, 409, "",                                       8,     kHidden},
    {"Button12",    K::Button,      "Panel3",  608, 400, 169,  49, "Премини към Регистрация",                9,     kShown},
    // The account screen.
    {"Label10",     K::Label,       "Panel4",   40,  40, 115,  13, "Данни за потребителя",                   kNone, kShown},
    {"Label11",     K::Label,       "Panel4",  304,  40,  43,  13, "Покупки",                                kNone, kShown},
    {"memo9",       K::Memo,        "Panel4",   40,  72, 217, 257, "",                                       0,     kShown},
    {"ListBox1",    K::ListBox,     "Panel4",  304,  72, 217, 257, "",                                       1,     kShown},
    {"Button8",     K::Button,      "Panel4",  568,  72, 113,  25, "Изходна сметка",                         2,     kShown},
    {"Panel5",      K::Panel,       "Panel4",  568, 120, 113,  41, "",                                       3,     kShown},
    {"Label12",     K::Label,       "Panel5",    8,   8,   3,  13, "",                                       kNone, kShown},
    {"Button9",     K::Button,      "Panel4",  568, 176, 113,  33, "Върни покупки",                          4,     kShown},
    {"Button10",    K::Button,      "Panel4",  568, 272, 113,  33, "Изход",                                  5,     kShown},
    {"Button11",    K::Button,      "Panel4",  568, 224, 161,  33, "Грешка по Регистрацията?",               6,     kShown},
    {"Button13",    K::Button,      "Panel4",  568,  40, 121,  25, "Каталог",                                7,     kShown},
};

constexpr MenuDesign kMenus[] = {
    {"N1", "MainMenu1", "Начало"},
    {"N8", "N1",        "Реклама"},
    {"N3", "N1",        "Въведи Данни на Потребител"},
    {"N4", "N1",        "Изтрии данни на потребител"},
    {"N2", "MainMenu1", "Каталог"},
    {"N5", "N2",        "Търсене"},
    {"N6", "MainMenu1", "Сметка"},
    {"N7", "MainMenu1", "Изход"},
    {"N9", "PopupMenu1", "Изход"},
};

// Each label names the control beside or below it, for the keyboard and for
// assistive technology.
constexpr BuddyDesign kBuddies[] = {
    {"Label1", "Edit1"}, {"Label2", "Edit2"}, {"Label3", "Edit3"}, {"Label4", "Edit4"},
    {"Label5", "Edit5"}, {"Label6", "Edit6"}, {"Label7", "Edit7"}, {"Label8", "Edit8"},
    {"Label10", "memo9"}, {"Label11", "ListBox1"},
};

constexpr AccessibleNameDesign kAccessibleNames[] = {
    {"memo1", "Данни на потребителя"},
    {"Memo2", "Описание на артикула"},
    {"Image1", "Рекламна снимка: сапун, пяна и гъба"},
    {"Image2", "Рекламна снимка: бутилки с почистващи препарати"},
};
// clang-format on

bool same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

} // namespace

std::span<const ControlDesign> controls() { return kControls; }
std::span<const MenuDesign> menus() { return kMenus; }
std::span<const BuddyDesign> buddies() { return kBuddies; }
std::span<const AccessibleNameDesign> accessibleNames() { return kAccessibleNames; }

QStringList initialItems(const char* control)
{
    // The three filters of the catalog search (display texts only; the search
    // reads which item is chosen, never the text).
    if (same(control, "RadioGroup1"))
        return catalog::hardDiskItems();
    if (same(control, "RadioGroup2"))
        return catalog::ramItems();
    if (same(control, "RadioGroup3"))
        return catalog::priceItems();
    if (same(control, "RadioGroup4"))
        return catalog::fullArticleList();
    for (const char* city : adverts::kCityGroups) {
        if (same(control, city))
            return adverts::shopNames(city);
    }
    return {};
}

QStringList initialLines(const char* control)
{
    return adverts::descriptionLines(control);
}

} // namespace form1
