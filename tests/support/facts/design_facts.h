#pragma once

// The main window as its designer drew it: every control with its parent,
// position and size (pixels at 96 DPI, inside the parent), its caption and
// whether it is visible at start; and the items of every choice group. Tests
// read the built window back and compare it with this table, never with the
// table the program builds the window from.
#include "support/facts/catalog_facts.h"
#include "support/facts/shop_facts.h"

#include <QString>
#include <QStringList>

#include <iterator>
#include <vector>

namespace facts {

using namespace Qt::StringLiterals;

enum class ControlKind { Panel, Label, Edit, Memo, Button, ChoiceGroup, ListBox, Picture };

struct Control {
    const char* name;
    ControlKind kind;
    const char* parent; // "Form1" for the four screens
    int left, top, width, height;
    QString caption; // a label's or button's text, a choice group's caption, the
                     // text an edit box or memo holds, a list box's lines
    bool visible;    // visible at start (on its own screen)
};

// Within each screen the rows stand in the order the controls are created.
inline const std::vector<Control>& windowControls()
{
    using K = ControlKind;
    constexpr bool shown = true;
    constexpr bool hidden = false;
    // An advert memo holds its shop's lines, the i-th shop's in the i-th memo.
    auto advert = [](size_t i) { return shopAdverts().at(i).lines.join(QLatin1Char('\n')); };
    static const std::vector<Control> controls = {
        {"Panel1", K::Panel, "Form1", 8, 8, 841, 521, {}, hidden},
        {"Panel2", K::Panel, "Form1", 8, 8, 841, 521, {}, hidden},
        {"Panel3", K::Panel, "Form1", 8, 8, 841, 521, {}, shown},
        {"Panel4", K::Panel, "Form1", 8, 8, 841, 521, {}, hidden},

        {"Label1", K::Label, "Panel1", 112, 16, 22, 13, u"Име"_s, shown},
        {"Label2", K::Label, "Panel1", 104, 40, 46, 13, u"Презиме"_s, shown},
        {"Label3", K::Label, "Panel1", 104, 72, 49, 13, u"Фамилия"_s, shown},
        {"Label4", K::Label, "Panel1", 120, 112, 21, 13, u"ЕГН"_s, shown},
        {"Label5", K::Label, "Panel1", 112, 152, 31, 13, u"Адрес"_s, shown},
        {"Label6", K::Label, "Panel1", 112, 200, 45, 13, u"Телефон"_s, shown},
        {"Label7", K::Label, "Panel1", 16, 248, 131, 13, u"Номер на кредитна карта"_s, shown},
        {"Label8", K::Label, "Panel1", 8, 304, 119, 13, u"Пощенска кутия номер"_s, shown},
        {"Edit1", K::Edit, "Panel1", 160, 8, 289, 21, {}, shown},
        {"Edit2", K::Edit, "Panel1", 160, 40, 289, 21, {}, shown},
        {"Edit3", K::Edit, "Panel1", 160, 72, 289, 21, {}, shown},
        {"Edit4", K::Edit, "Panel1", 160, 112, 289, 21, {}, shown},
        {"Edit5", K::Edit, "Panel1", 160, 152, 289, 21, {}, shown},
        {"Edit6", K::Edit, "Panel1", 160, 200, 289, 21, {}, shown},
        {"Edit7", K::Edit, "Panel1", 160, 248, 289, 21, {}, shown},
        {"Edit8", K::Edit, "Panel1", 160, 296, 289, 21, {}, shown},
        {"memo1", K::Memo, "Panel1", 528, 24, 281, 481, {}, shown},
        {"Button1", K::Button, "Panel1", 24, 376, 153, 89, u"Въведи данни"_s, shown},
        {"Button2", K::Button, "Panel1", 216, 376, 121, 89, u"Изстии Данни"_s, shown},
        {"Button7", K::Button, "Panel1", 360, 376, 129, 81, u"Към Каталог"_s, shown},

        {"RadioGroup1", K::ChoiceGroup, "Panel2", 32, 32, 177, 129, u"Хард диск"_s, shown},
        {"RadioGroup2", K::ChoiceGroup, "Panel2", 32, 168, 177, 121, u"Рам памет"_s, shown},
        {"RadioGroup3", K::ChoiceGroup, "Panel2", 32, 296, 177, 137, u"Според Цени"_s, shown},
        {"RadioGroup4", K::ChoiceGroup, "Panel2", 232, 32, 305, 457, u"Артикули"_s, shown},
        {"Memo2", K::Memo, "Panel2", 560, 40, 257, 289, {}, shown},
        {"Button3", K::Button, "Panel2", 560, 344, 257, 49, u"Добави "_s, shown},
        {"Button4", K::Button, "Panel2", 560, 400, 257, 41, u"Изчисти"_s, shown},
        {"Button5", K::Button, "Panel2", 560, 448, 257, 41, u"Премини към Сметка"_s, shown},
        {"Button6", K::Button, "Panel2", 32, 448, 177, 41, u"Търсене"_s, shown},

        {"Label9", K::Label, "Panel3", 40, 8, 346, 13,
         u"Рекламация на магазините за почистващи препарати по градовете"_s, shown},
        {"Image1", K::Picture, "Panel3", 600, 24, 233, 169, {}, shown},
        {"Image2", K::Picture, "Panel3", 600, 200, 185, 137, {}, shown},
        {"RadioGroup6", K::ChoiceGroup, "Panel3", 40, 192, 241, 121, u"Варна"_s, shown},
        {"RadioGroup5", K::ChoiceGroup, "Panel3", 40, 32, 241, 145, u"Русе"_s, shown},
        {"RadioGroup7", K::ChoiceGroup, "Panel3", 40, 328, 241, 121, u"София"_s, shown},
        {"Memo3", K::Memo, "Panel3", 320, 40, 233, 409, advert(0), hidden},
        {"Memo4", K::Memo, "Panel3", 328, 40, 241, 409, advert(1), hidden},
        {"Memo5", K::Memo, "Panel3", 336, 40, 233, 409, advert(2), hidden},
        {"Memo6", K::Memo, "Panel3", 344, 40, 233, 409, advert(3), hidden},
        {"Memo7", K::Memo, "Panel3", 352, 40, 233, 409, advert(4), hidden},
        {"memo8", K::Memo, "Panel3", 360, 40, 233, 409, advert(5), hidden},
        {"Button12", K::Button, "Panel3", 608, 400, 169, 49, u"Премини към Регистрация"_s, shown},

        {"Label10", K::Label, "Panel4", 40, 40, 115, 13, u"Данни за потребителя"_s, shown},
        {"Label11", K::Label, "Panel4", 304, 40, 43, 13, u"Покупки"_s, shown},
        {"memo9", K::Memo, "Panel4", 40, 72, 217, 257, {}, shown},
        {"ListBox1", K::ListBox, "Panel4", 304, 72, 217, 257, {}, shown},
        {"Button8", K::Button, "Panel4", 568, 72, 113, 25, u"Изходна сметка"_s, shown},
        {"Panel5", K::Panel, "Panel4", 568, 120, 113, 41, {}, shown},
        {"Label12", K::Label, "Panel5", 8, 8, 3, 13, {}, shown},
        {"Button9", K::Button, "Panel4", 568, 176, 113, 33, u"Върни покупки"_s, shown},
        {"Button10", K::Button, "Panel4", 568, 272, 113, 33, u"Изход"_s, shown},
        {"Button11", K::Button, "Panel4", 568, 224, 161, 33, u"Грешка по Регистрацията?"_s, shown},
        {"Button13", K::Button, "Panel4", 568, 40, 121, 25, u"Каталог"_s, shown},
    };
    return controls;
}

struct GroupItems {
    const char* group;
    QStringList items; // at start, from index 0
};

// The items every choice group holds when the window comes up.
inline std::vector<GroupItems> choiceGroupItems()
{
    std::vector<GroupItems> all;
    const char* const filterNames[] = {"RadioGroup1", "RadioGroup2",
                                       "RadioGroup3"}; // in filterGroups() order
    for (size_t i = 0; i < std::size(filterNames); ++i)
        all.push_back({filterNames[i], filterGroups().at(i).items});
    all.push_back({"RadioGroup4", articleNames()});
    const char* const cityNames[] = {"RadioGroup5", "RadioGroup6",
                                     "RadioGroup7"}; // Ruse, Varna, Sofia
    for (size_t i = 0; i < std::size(cityNames); ++i)
        all.push_back({cityNames[i], cityGroups().at(i).items});
    return all;
}

} // namespace facts
