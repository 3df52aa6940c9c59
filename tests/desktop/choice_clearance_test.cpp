// A choice item keeps clear of its group's frame: the focus ring round an
// item placed close to the frame never crosses the frame's line, and in the
// window's choice groups the last item (its circle, caption and ring) keeps
// two pixels of the group's ground above the frame's bottom line, under
// Fusion on its own, a dark and a black-and-yellow palette, and under the
// desktop styles this Debian packages, on their own palettes.
#include "application_style.h"
#include "controls/choice_group.h"
#include "support/widgets/high_contrast_palette.h"
#include "support/widgets/scheme_contrast.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// A base style and the palette it runs on (none: the style's own).
struct Look {
    const char* name;
    const char* base;
    QPalette (*palette)();
};

const Look kLooks[] = {
    {"Fusion", "Fusion", nullptr},
    {"FusionDark", "Fusion", darkScheme},
    {"FusionBlackAndYellow", "Fusion", blackAndYellow},
    {"Adwaita", "Adwaita", nullptr},
    {"AdwaitaDark", "Adwaita-Dark", nullptr},
    {"Breeze", "Breeze", nullptr},
};

void PrintTo(const Look& l, std::ostream* os) { *os << l.name; }

// The window's font: a sans-serif face with Cyrillic glyphs, 11 pixels.
QFont windowFont()
{
    QFont font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Arial")});
    font.setPixelSize(11);
    return font;
}

// How much a pixel must differ from another to count as a mark.
constexpr double kMark = 1.05;

// A window with a group on it and a button that takes the focus away.
class GroupWindow {
public:
    explicit GroupWindow(const Look& look)
    {
        window.setFont(windowFont());
        if (look.palette)
            window.setPalette(look.palette());
        else
            window.setPalette(QApplication::style()->standardPalette());
        window.resize(340, 500);
        away = new QPushButton(QStringLiteral("away"), &window);
        away->setGeometry(300, 470, 30, 20);
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // The window once two grabs in a row agree (a style may fade its focus
    // in), with the focus on `widget`.
    QImage focusedOn(QWidget* widget)
    {
        widget->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); }));
        return settled();
    }

    QImage settled()
    {
        QImage last = window.grab().toImage();
        for (int i = 0; i < 40; ++i) {
            QTest::qWait(30);
            QImage now = window.grab().toImage();
            if (now == last)
                break;
            last = std::move(now);
        }
        return last;
    }

    QWidget window;
    QPushButton* away = nullptr;
};

// The top row of the group's bottom frame line in `image`: the lowest run of
// rows, across the middle of `group`, that differ from the group's ground
// inside it (at its middle) along most of their length.
int bottomLine(const QImage& image, QRect group)
{
    const QColor ground = image.pixelColor(group.center());
    const int from = group.left() + group.width() / 5;
    const int to = group.right() - group.width() / 5;
    auto isLine = [&](int y) {
        int marked = 0;
        for (int x = from; x <= to; ++x)
            marked += wcagContrast(image.pixelColor(x, y), ground) >= kMark;
        return marked * 10 >= (to - from + 1) * 9;
    };
    int y = group.bottom();
    while (y > group.center().y() && !isLine(y))
        --y;
    while (y > group.center().y() && isLine(y - 1))
        --y;
    return y;
}

// The pixels of `a` and `b` inside `rect` that differ by `least`, and the
// lowest row of them (-1 if none) at or above `above`, and how many lie
// below it.
struct Difference {
    int lowestAbove = -1;
    int onOrBelow = 0;
};

Difference differences(const QImage& a, const QImage& b, QRect rect, int line, double least)
{
    Difference d;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (wcagContrast(a.pixelColor(x, y), b.pixelColor(x, y)) < least)
                continue;
            if (y >= line)
                ++d.onOrBelow;
            else
                d.lowestAbove = std::max(d.lowestAbove, y);
        }
    }
    return d;
}

class ClearanceTest : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override
    {
        const QString base = QString::fromLatin1(GetParam().base);
        if (!ApplicationStyle::available(base))
            GTEST_SKIP() << "no " << base.toStdString() << " style for Qt 6 on this system";
        style_.emplace(base);
    }

    std::optional<ApplicationStyle> style_;
};

// A choice item placed low in its group, its caption just above the frame's
// bottom line: its ring would run over the line and below it, and is cut off
// at the frame's inside.
TEST_P(ClearanceTest, TheRingOfAnItemCloseToTheFrameStopsAtTheFrame)
{
    GroupWindow w(GetParam());
    auto* group = new QGroupBox(QStringLiteral("Варна"), &w.window);
    group->setGeometry(20, 20, 241, 121);
    ASSERT_TRUE(w.show());
    const QImage empty = w.settled();
    const QRect rect(group->mapTo(&w.window, QPoint(0, 0)), group->size());
    const int line = bottomLine(empty, rect);
    ASSERT_GT(line, rect.center().y());
    // The item's caption ends just above the line (a line of the font is
    // about 13 pixels; the item centres it in a row of 21).
    auto* item = new QRadioButton(QStringLiteral("Сапун & Гъба"), group);
    const int rowTop = line - rect.top() - 17;
    item->setGeometry(14, rowTop, 200, 21);
    item->show();
    const QImage unfocused = w.focusedOn(w.away);
    const QImage focused = w.focusedOn(item);
    const Difference ring = differences(unfocused, focused, rect, line, 3.0);
    EXPECT_GT(ring.lowestAbove, 0) << "no ring shows";
    EXPECT_EQ(ring.onOrBelow, 0) << "ring pixels on or below the frame's line at row " << line;
}

// The window's choice groups, by their design sizes and items.
struct Group {
    const char* name;
    int width;
    int height;
    const char16_t* caption;
    std::vector<const char16_t*> items;
};

const Group kGroups[] = {
    {"HardDisk", 177, 129, u"Хард диск", {u"40 Гб", u"80 ГБ", u"120 ГБ"}},
    {"Ram", 177, 121, u"Рам памет", {u"128 мб", u"256 мб", u"512 мб"}},
    {"PriceRange",
     177,
     137,
     u"Според Цени",
     {u" 0-100 лв", u"110-200 лв", u"210-300 лв", u"310-400 лв"}},
    {"Articles",
     305,
     457,
     u"Артикули",
     {u"Компютър 1", u"Компютър 2", u"Компютър 3", u"Компютър 4", u"Компютър 5", u"Компютър 6",
      u"Компютър 7", u"Компютър 8"}},
    {"Ruse", 241, 145, u"Русе", {u"Vadar", u"Vavader"}},
    {"Varna", 241, 121, u"Варна", {u"Сапун & Гъба"}},
    {"Sofia", 241, 121, u"София", {u"Чистота", u"Пяна", u"Блясък "}},
};

void PrintTo(const Group& g, std::ostream* os) { *os << g.name; }

class GroupClearanceTest : public ::testing::TestWithParam<std::tuple<Look, Group>> {
protected:
    void SetUp() override
    {
        const QString base = QString::fromLatin1(std::get<0>(GetParam()).base);
        if (!ApplicationStyle::available(base))
            GTEST_SKIP() << "no " << base.toStdString() << " style for Qt 6 on this system";
        style_.emplace(base);
    }

    std::optional<ApplicationStyle> style_;
};

// The last item, its circle and caption at rest and its ring with the focus,
// keeps two pixels of the group's ground above the frame's bottom line.
TEST_P(GroupClearanceTest, TheLastItemKeepsTwoPixelsFromTheFrame)
{
    const Group& g = std::get<1>(GetParam());
    GroupWindow w(std::get<0>(GetParam()));
    auto* group = new controls::ChoiceGroup(&w.window);
    group->setTitle(QString::fromUtf16(g.caption));
    QStringList items;
    for (const char16_t* item : g.items)
        items << QString::fromUtf16(item);
    group->setItems(items);
    group->setGeometry(10, 10, g.width, g.height);
    ASSERT_TRUE(w.show());
    const QRect rect(group->mapTo(&w.window, QPoint(0, 0)), group->size());
    QAbstractButton* last = group->button(group->count() - 1);
    last->hide();
    const QImage without = w.focusedOn(w.away);
    last->show();
    const QImage unfocused = w.settled();
    const QImage focused = w.focusedOn(last);
    const int line = bottomLine(without, rect);
    ASSERT_GT(line, rect.center().y());
    const Difference item = differences(without, unfocused, rect, line, kMark);
    const Difference ring = differences(unfocused, focused, rect, line, kMark);
    ASSERT_GT(item.lowestAbove, 0) << "the last item does not show";
    ASSERT_GT(ring.lowestAbove, 0) << "no ring shows";
    const int clearance = line - std::max(item.lowestAbove, ring.lowestAbove) - 1;
    std::cout << std::get<0>(GetParam()).name << " " << g.name << ": clearance " << clearance
              << " px (item " << line - item.lowestAbove - 1 << ", ring "
              << line - ring.lowestAbove - 1 << "), on or below the line: item " << item.onOrBelow
              << ", ring " << ring.onOrBelow << "\n";
    if (const char* folder = std::getenv("MAGAZIN_CLEARANCE_PICTURES")) {
        const QString base = QStringLiteral("%1/%2-%3")
                                 .arg(QString::fromLocal8Bit(folder),
                                      QString::fromLatin1(std::get<0>(GetParam()).name),
                                      QString::fromLatin1(g.name));
        unfocused.copy(rect).save(base + QStringLiteral("-rest.png"));
        focused.copy(rect).save(base + QStringLiteral("-focused.png"));
    }
    EXPECT_EQ(item.onOrBelow, 0);
    EXPECT_EQ(ring.onOrBelow, 0);
    // The rows, one above the next, none over another.
    for (int i = 1; i < group->count(); ++i)
        EXPECT_GT(group->button(i)->geometry().top(), group->button(i - 1)->geometry().bottom())
            << i;
    EXPECT_GE(clearance, 2) << "the frame's line at row " << line - rect.top();
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, ClearanceTest, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& row) {
                             return std::string(row.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(ProgramStyle, GroupClearanceTest,
                         ::testing::Combine(::testing::ValuesIn(kLooks),
                                            ::testing::ValuesIn(kGroups)),
                         [](const ::testing::TestParamInfo<std::tuple<Look, Group>>& row) {
                             return std::string(std::get<1>(row.param).name) + "Under"
                                    + std::get<0>(row.param).name;
                         });

} // namespace
