// Where the keyboard is: the control with the focus changes, against its
// look once the focus has moved on, at least as many pixels as a line two
// pixels thick round it would take, each by 3:1 (for a choice item: round
// its circle and caption), and the change stands out 3:1 from the pixels
// just outside it; under Fusion and under Breeze (where this Debian packages
// it for Qt 6: it draws an edit box of the window's height flat), on a
// light, a dark and a black-and-yellow scheme, also after the scheme changes
// while the program runs.
#include "application_style.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "desktop/program_style.h"
#include "support/widgets/high_contrast_palette.h"
#include "support/widgets/scheme_contrast.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using desktop::ProgramStyle;

QPalette fusionsOwn()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))
        ->standardPalette();
}

// A control of the window's kinds, in a window with a second control that
// takes the focus away; where a line two pixels thick round it runs.
struct Kind {
    const char* name;
    std::function<QWidget*(QWidget* window)> make;
};

const Kind kKinds[] = {
    {"PushButton",
     [](QWidget* w) {
         auto* b = new QPushButton(QStringLiteral("Търсене"), w);
         b->setGeometry(20, 20, 177, 41);
         return b;
     }},
    {"EditBox",
     [](QWidget* w) {
         auto* e = new QLineEdit(w);
         e->setGeometry(20, 20, 289, 21);
         return e;
     }},
    {"Memo",
     [](QWidget* w) {
         auto* m = new controls::Memo(w);
         m->setPlainText(QStringLiteral("Данни"));
         m->setGeometry(20, 20, 217, 120);
         return m;
     }},
    {"List",
     [](QWidget* w) {
         auto* l = new QListWidget(w);
         l->addItems({QStringLiteral("Компютър 2"), QStringLiteral("Компютър 5")});
         l->setGeometry(20, 20, 217, 120);
         return l;
     }},
    {"ChoiceItem",
     [](QWidget* w) {
         auto* group = new QGroupBox(QStringLiteral("Варна"), w);
         group->setGeometry(20, 20, 241, 121);
         auto* item = new QRadioButton(QStringLiteral("Сапун & Гъба"), group);
         item->setGeometry(14, 20, 200, 90); // a designed rectangle much larger than the item
         return item;
     }},
};

const Scheme kSchemes[] = {
    {"FusionsOwn", fusionsOwn}, {"Dark", darkScheme}, {"BlackAndYellow", blackAndYellow}};

// The base style under the program's.
const char* const kBases[] = {"Fusion", "Breeze"};

void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

class FocusRingTest : public StyledWindowTest<Kind> {
protected:
    void SetUp() override
    {
        StyledWindowTest::SetUp();
        if (IsSkipped())
            return;
        window_.resize(340, 180);
        control_ = testCase().make(&window_);
        away_ = new QPushButton(QStringLiteral("away"), &window_);
        away_->setGeometry(300, 150, 30, 20);
        ASSERT_TRUE(shownActive(window_));
    }

    QImage focusedOn(QWidget* widget)
    {
        widget->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); }));
        return settledImage([this] { return window_.grab().toImage(); });
    }

    // Where a line two pixels thick round the control runs: its rectangle,
    // or a choice item's circle and caption, in the window.
    QRect outline(const QImage& unfocused) const
    {
        const QRect rect(control_->mapTo(&window_, QPoint(0, 0)), control_->size());
        if (!qobject_cast<QRadioButton*>(control_))
            return rect;
        const QColor ground = window_.palette().color(QPalette::Window);
        QRect drawn;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            QRect row;
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (wcagContrast(unfocused.pixelColor(x, y), ground) >= 1.5)
                    row |= QRect(x, y, 1, 1);
            }
            // A line across the whole rectangle is the group's frame (a
            // designed rectangle may reach over it), not the item.
            if (row.width() <= rect.width() * 4 / 5)
                drawn |= row;
        }
        return drawn;
    }

    QWidget* control_ = nullptr;
    QPushButton* away_ = nullptr;
};

TEST_P(FocusRingTest, ChangesALineRoundTheControlByThreeToOne)
{
    const QImage unfocused = focusedOn(away_);
    const QImage focused = focusedOn(control_);
    const QRect line = outline(unfocused);
    ASSERT_FALSE(line.isEmpty());
    const bool item = qobject_cast<QRadioButton*>(control_) != nullptr;
    // Round a choice item (outside its circle and caption), along the edge of
    // any other control (inside it).
    const int needed = item ? 4 * (line.width() + line.height()) + 16
                            : 4 * (line.width() + line.height()) - 16;
    const QRect zone = line.adjusted(-6, -6, 6, 6);
    const QRect inner = item ? QRect() : line.adjusted(3, 3, -3, -3);
    int changed = 0;
    QRect changedRect;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            if (inner.contains(x, y))
                continue;
            if (wcagContrast(unfocused.pixelColor(x, y), focused.pixelColor(x, y)) >= 3.0) {
                ++changed;
                changedRect |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_GE(changed, needed)
        << "round " << unfocused.pixelColor(line.left(), line.center().y()).name().toStdString()
        << " " << unfocused.pixelColor(line.left() + 1, line.center().y()).name().toStdString()
        << " -> " << focused.pixelColor(line.left(), line.center().y()).name().toStdString() << " "
        << focused.pixelColor(line.left() + 1, line.center().y()).name().toStdString() << " "
        << line.x() << "," << line.y() << " " << line.width() << "x" << line.height();
    // The change stands out from what lies just outside it, on each side.
    ASSERT_FALSE(changedRect.isEmpty());
    const QPoint c = changedRect.center();
    const std::array<std::pair<QPoint, QPoint>, 4> sides{{
        {{changedRect.left(), c.y()}, {-1, 0}},
        {{c.x(), changedRect.top()}, {0, -1}},
        {{changedRect.right(), c.y()}, {1, 0}},
        {{c.x(), changedRect.bottom()}, {0, 1}},
    }};
    for (const auto& [at, out] : sides) {
        EXPECT_GE(wcagContrast(focused.pixelColor(at), focused.pixelColor(at + out)), 3.0)
            << "at " << at.x() << "," << at.y();
    }
    // Nothing of it beyond a few pixels round what the control shows.
    EXPECT_TRUE(line.adjusted(-6, -6, 6, 6).contains(changedRect));
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, FocusRingTest, FocusRingTest::rows(kKinds, kSchemes, kBases),
                         FocusRingTest::rowName);

// After a scheme change while the program runs, the focus follows the new
// colours: on black with yellow text the edit box's ring stands out from the
// new window; back on the light scheme it is what it was.
TEST(FocusRingSchemeChangeTest, FollowsTheNewColours)
{
    const QPalette saved = QApplication::palette();
    ProgramStyle style(QStringLiteral("Fusion"));
    QWidget window;
    window.setStyle(&style);
    window.resize(340, 80);
    auto* edit = new QLineEdit(&window);
    edit->setStyle(&style);
    edit->setGeometry(20, 20, 289, 21);
    QApplication::setPalette(fusionsOwn());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));

    auto switchTo = [&](const QPalette& palette) {
        QApplication::setPalette(palette);
        return QTest::qWaitFor([&] {
            return edit->palette().color(QPalette::Window) == palette.color(QPalette::Window);
        });
    };
    const QImage light = window.grab().toImage();
    ASSERT_TRUE(switchTo(blackAndYellow()));
    const QImage dark = window.grab().toImage();
    // The ring's outer line, on the left side's middle, against the window
    // just outside the box.
    const QPoint ring(20, 30);
    const QPoint outside(19, 30);
    EXPECT_GE(wcagContrast(dark.pixelColor(ring), dark.pixelColor(outside)), 3.0);
    EXPECT_GE(wcagContrast(dark.pixelColor(ring), light.pixelColor(ring)), 3.0);
    ASSERT_TRUE(switchTo(fusionsOwn()));
    EXPECT_TRUE(window.grab().toImage() == light);
    QApplication::setPalette(saved);
}

} // namespace

// The purchase list's current row, while the list has the focus: it shows by
// a fill under its text that keeps the text at 4.5:1; its rows stay 13 pixels
// and its neighbours look as they did.
// Under Fusion and the desktop styles this Debian packages, on the schemes
// above and on the style's own palette.
const char* const kRowBases[] = {"Fusion", "Adwaita", "Adwaita-Dark", "Breeze"};
const Scheme kRowSchemes[] = {{"FusionsOwn", fusionsOwn},
                              {"Dark", darkScheme},
                              {"BlackAndYellow", blackAndYellow},
                              {"StylesOwn", nullptr}};

class CurrentRowTest : public ::testing::TestWithParam<std::tuple<Scheme, const char*>> {};

TEST_P(CurrentRowTest, ShowsByAFillThatKeepsItsTextReadable)
{
    const QString base = QString::fromLatin1(std::get<1>(GetParam()));
    if (!QStyleFactory::keys().contains(base, Qt::CaseInsensitive))
        GTEST_SKIP() << "no " << base.toStdString() << " style for Qt 6 on this system";
    ProgramStyle style(base);
    QWidget window;
    window.setStyle(&style);
    const Scheme& scheme = std::get<0>(GetParam());
    window.setPalette(scheme.palette ? scheme.palette() : style.standardPalette());
    window.resize(340, 180);
    auto* list = new controls::ListBox(13, &window);
    list->addItems(
        {QStringLiteral("Компютър 2"), QStringLiteral("Компютър 5"), QStringLiteral("Мишка")});
    list->setGeometry(20, 20, 217, 120);
    auto* away = new QPushButton(QStringLiteral("away"), &window);
    away->setGeometry(300, 150, 30, 20);
    for (QWidget* w : window.findChildren<QWidget*>())
        w->setStyle(&style);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The current row, not a chosen one.
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    auto focusedOn = [&](QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); }));
        QCoreApplication::processEvents();
        return window.grab().toImage();
    };
    const QImage unfocused = focusedOn(away);
    const QImage focused = focusedOn(list);
    ASSERT_TRUE(list->selectedItems().isEmpty());

    auto rowRect = [&](int row) {
        const QRect r = list->visualItemRect(list->item(row));
        return QRect(list->viewport()->mapTo(&window, r.topLeft()), r.size());
    };
    const QRect current = rowRect(0);
    ASSERT_EQ(current.height(), 13);
    ASSERT_EQ(rowRect(1).height(), 13);
    // Away from the list's edges, where its focus ring runs.
    const QRect inside = current.adjusted(4, 0, -4, 0);
    const QColor ground = unfocused.pixelColor(inside.right(), inside.center().y());
    const QColor fill = focused.pixelColor(inside.right(), inside.center().y());
    // The text stays readable: its strongest pixel against the fill, on the
    // fill as it stood on the ground.
    double text = 1.0;
    double before = 1.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            text = std::max(text, wcagContrast(focused.pixelColor(x, y), fill));
            before = std::max(before, wcagContrast(unfocused.pixelColor(x, y), ground));
        }
    }
    EXPECT_GE(before, 4.5);
    EXPECT_GE(text, 4.5);
    // The fill stands out 3:1 from the ground, or as far as the text allows
    // (a text under 13.5:1 on the ground leaves no fill room for both): the
    // text then stands close above 4.5 on it.
    EXPECT_TRUE(wcagContrast(fill, ground) >= 3.0 || text < 4.8)
        << fill.name().toStdString() << " on " << ground.name().toStdString() << ": "
        << wcagContrast(fill, ground) << ":1, the text " << text << ":1 on it";
    // Its neighbour's row looks as it did.
    const QRect next = rowRect(1).adjusted(4, 0, -4, 0);
    EXPECT_TRUE(focused.copy(next) == unfocused.copy(next));
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, CurrentRowTest,
                         ::testing::Combine(::testing::ValuesIn(kRowSchemes),
                                            ::testing::ValuesIn(kRowBases)),
                         [](const ::testing::TestParamInfo<std::tuple<Scheme, const char*>>& row) {
                             std::string base = std::get<1>(row.param);
                             std::erase(base, '-');
                             return std::string(std::get<0>(row.param).name) + "Under" + base;
                         });
