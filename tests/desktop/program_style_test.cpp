// The program's style: what it draws itself looks as Qt's would, and every
// frame and indicator shows whatever the colour scheme, also after the
// palette changes while the program runs.
#include "desktop/program_style.h"
#include "support/widgets/high_contrast_palette.h"
#include "support/widgets/scheme_contrast.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>

using desktop::ProgramStyle;

namespace {

struct GroupBoxCase {
    const char* name;
    const char* title;
    bool checkable;
};

const GroupBoxCase kGroupBoxes[] = {
    {"Titled", "Град", false},
    {"Untitled", "", false},
    {"CheckableUntitled", "", true},
    {"CheckableTitled", "Град", true},
};

void PrintTo(const GroupBoxCase& c, std::ostream* os) { *os << c.name; }

class GroupBoxFrameTest : public ::testing::TestWithParam<GroupBoxCase> {
protected:
    QImage paintedWith(QStyle* style)
    {
        QGroupBox box(QString::fromUtf8(GetParam().title));
        box.setCheckable(GetParam().checkable);
        box.setStyle(style);
        box.resize(180, 90);
        return box.grab().toImage();
    }
};

TEST_P(GroupBoxFrameTest, IsFusionsFramePixelForPixel)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    ProgramStyle ours(QStringLiteral("Fusion"));
    QImage expected = paintedWith(fusion.get());
    QImage actual = paintedWith(&ours);
    ASSERT_EQ(actual.size(), expected.size());
    // A check box is an input of its own, whose edge must stand out by 3:1
    // (ControlBoundaryTest): here the frame around it is compared, and the
    // corner where the box stands is left out.
    if (GetParam().checkable) {
        const QRect corner(0, 0, fusion->pixelMetric(QStyle::PM_IndicatorWidth) + 12,
                           fusion->pixelMetric(QStyle::PM_IndicatorHeight) + 6);
        for (QImage* image : {&expected, &actual}) {
            QPainter painter(image);
            painter.fillRect(corner, Qt::magenta);
        }
    }
    EXPECT_TRUE(actual == expected);
}

std::string caseName(const ::testing::TestParamInfo<GroupBoxCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(ProgramStyle, GroupBoxFrameTest, ::testing::ValuesIn(kGroupBoxes),
                         caseName);

TEST(ProgramStyleTest, DrawsTheMenuBarExtensionIcon)
{
    ProgramStyle style(QStringLiteral("Fusion"));
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget bar;
        bar.setLayoutDirection(direction);
        const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr,
                                              &bar);
        const QImage image = icon.pixmap(QSize(16, 10)).toImage();
        ASSERT_EQ(image.size(), QSize(16, 10));
        // A chevron pair pointing away from the menus: a chevron's open end
        // (its top and bottom rows) stands behind its tip (the middle rows),
        // so the ink of the top rows lies on the menus' side of the middle
        // rows' ink.
        auto inkCentre = [&](int top, int bottom) {
            double weighted = 0;
            double ink = 0;
            for (int y = top; y <= bottom; ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    weighted += x * qAlpha(image.pixel(x, y));
                    ink += qAlpha(image.pixel(x, y));
                }
            }
            return ink > 0 ? weighted / ink : -1.0;
        };
        const double openEnds = inkCentre(0, 2);
        const double tips = inkCentre(4, 5);
        ASSERT_GE(openEnds, 0);
        ASSERT_GE(tips, 0);
        if (direction == Qt::LeftToRight)
            EXPECT_LT(openEnds + 1, tips) << "the chevrons point left, toward the menus";
        else
            EXPECT_GT(openEnds - 1, tips) << "the chevrons point right, toward the menus";
    }
}

// Pixels of `image` that plainly stand out from black (a quarter of full
// brightness or more in some channel).
int pixelsOffBlack(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::max({qRed(p), qGreen(p), qBlue(p)}) >= 64;
        }
    }
    return count;
}

// The controls the window is made of, without captions or text (a caption
// would show anyway; the question is whether the control itself does).
struct ControlCase {
    const char* name;
    std::function<QWidget*()> make;
    QSize size;
};

// What takes input: its edge must stand out by 3:1.
const ControlCase kInputs[] = {
    {"ChoiceItem", [] { return new QRadioButton; }, {20, 20}},
    {"CheckBox", [] { return new QCheckBox; }, {20, 20}},
    {"EditBox", [] { return new QLineEdit; }, {120, 21}},
    {"Memo", [] { return new QPlainTextEdit; }, {120, 80}},
    {"ListBox", [] { return new QListWidget; }, {120, 80}},
};

// What only groups or commands: it must show.
const ControlCase kControls[] = {
    {"Button", [] { return new QPushButton; }, {120, 30}},
    {"Group", [] { return new QGroupBox; }, {120, 80}},
    {"Panel",
     [] {
         auto* panel = new QFrame;
         panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
         return panel;
     },
     {120, 80}},
    {"Menu",
     [] {
         auto* menu = new QMenu;
         menu->addAction(QString());
         return menu;
     },
     {120, 40}},
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

class ControlLookTest : public ::testing::TestWithParam<ControlCase> {
protected:
    QImage paintedWith(QStyle* style, const QPalette* palette = nullptr)
    {
        const std::unique_ptr<QWidget> control(GetParam().make());
        control->setStyle(style);
        if (palette)
            control->setPalette(*palette);
        control->resize(GetParam().size);
        return control->grab().toImage();
    }
};

// On a palette where the base style's frames show, the program style draws
// exactly what the base style draws (what takes input: ControlBoundaryTest).
TEST_P(ControlLookTest, IsFusionsOwnOnFusionsPalette)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ProgramStyle ours(QStringLiteral("Fusion"));
    const QPalette palette = fusion->standardPalette();
    EXPECT_TRUE(paintedWith(&ours, &palette) == paintedWith(fusion.get(), &palette));
}

// On black with yellow text every control still shows where it is: Fusion
// alone draws most of them black on black.
TEST_P(ControlLookTest, ShowsOnABlackAndYellowScheme)
{
    ProgramStyle ours(QStringLiteral("Fusion"));
    const QPalette palette = blackAndYellow();
    const QSize size = GetParam().size;
    // At least half the control's outline.
    EXPECT_GE(pixelsOffBlack(paintedWith(&ours, &palette)), size.width() + size.height());
}

std::string controlName(const ::testing::TestParamInfo<ControlCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, ControlLookTest, ::testing::ValuesIn(kControls),
                         controlName);

struct SchemeCase {
    const char* name;
    QPalette (*palette)();
};

const SchemeCase kSchemes[] = {
    {"FusionsOwn",
     [] {
         return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))
             ->standardPalette();
     }},
    {"Dark", darkScheme},
    {"BlackAndYellow", blackAndYellow},
};

// Fusion, drawing text and list boxes flat the way Breeze does: no room for
// a frame round them, and no frame.
class FlatViewsStyle : public QProxyStyle {
public:
    FlatViewsStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget))
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// The style the program's style is made over.
struct BaseCase {
    const char* name; // "" for Fusion itself
    bool flatViews;
};

const BaseCase kBases[] = {{"", false}, {"WithFlatViews", true}};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const BaseCase& c, std::ostream* os)
{
    *os << (c.flatViews ? "flat views" : "Fusion");
}

class ControlBoundaryTest
    : public ::testing::TestWithParam<std::tuple<ControlCase, SchemeCase, BaseCase>> {};

// The edge of what takes input stands out from the window by 3:1 on each of
// its four sides (WCAG 2.1, 1.4.11), and no more than the window's text
// does: a line between the two, not a box in the text colour.
TEST_P(ControlBoundaryTest, StandsOutByThreeToOneOnEachSide)
{
    const auto& [control, scheme, base] = GetParam();
    ProgramStyle ours(QStringLiteral("Fusion"));
    if (base.flatViews)
        ours.setBaseStyle(new FlatViewsStyle);
    const QPalette palette = scheme.palette();
    const std::unique_ptr<QWidget> widget(control.make());
    widget->setStyle(&ours);
    widget->setPalette(palette);
    widget->resize(control.size);
    const QImage image = widget->grab().toImage();
    const QColor window = palette.color(QPalette::Window);
    const double text = wcagContrast(palette.color(QPalette::WindowText), window);
    // Where anything is drawn (a choice's circle and a check item's box are
    // smaller than the item).
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (wcagContrast(image.pixelColor(x, y), window) > 1.05)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(drawn.isEmpty());
    const QPoint centre = drawn.center();
    const std::array<std::pair<QPoint, QPoint>, 4> sides{{
        {{drawn.left(), centre.y()}, {1, 0}},
        {{centre.x(), drawn.top()}, {0, 1}},
        {{drawn.right(), centre.y()}, {-1, 0}},
        {{centre.x(), drawn.bottom()}, {0, -1}},
    }};
    for (const auto& [start, step] : sides) {
        double strongest = 1;
        for (int i = 0; i < 4; ++i)
            strongest = std::max(strongest,
                                 wcagContrast(image.pixelColor(start + step * i), window));
        EXPECT_GE(strongest, 3.0) << "the side from " << start.x() << "," << start.y();
        // Not a box in the window-text colour: a line clearly fainter.
        EXPECT_LT(strongest, text * 0.9) << "the side from " << start.x() << "," << start.y();
    }
}

std::string
boundaryName(const ::testing::TestParamInfo<std::tuple<ControlCase, SchemeCase, BaseCase>>& info)
{
    return std::string(std::get<0>(info.param).name) + "On" + std::get<1>(info.param).name
           + std::get<2>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, ControlBoundaryTest,
                         ::testing::Combine(::testing::ValuesIn(kInputs),
                                            ::testing::ValuesIn(kSchemes),
                                            ::testing::ValuesIn(kBases)),
                         boundaryName);

// A base style that pads text: an edit box's and a list row's text rectangle
// a few pixels high, a choice item's focus frame round its whole row.
class PaddingStyle : public QProxyStyle {
public:
    PaddingStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override
    {
        switch (element) {
        case SE_LineEditContents:
        case SE_ItemViewItemText: {
            const QRect given = QProxyStyle::subElementRect(element, option, widget);
            return QRect(given.left(), given.center().y() - 3, given.width(), 6);
        }
        case SE_RadioButtonFocusRect:
            return option->rect;
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }
};

// Room for a whole line: where the base style leaves an edit box's or a list
// row's text less than a line of the font, the text gets the line back,
// within the control.
TEST(ProgramStylePathsTest, TextGetsAWholeLineInAnEditBoxAndAListRow)
{
    ProgramStyle ours(QStringLiteral("Fusion"));
    ours.setBaseStyle(new PaddingStyle);
    QLineEdit edit;
    edit.resize(289, 21);
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.rect = edit.rect();
    const int line = frame.fontMetrics.height();
    ASSERT_LT(line, 19) << "the font leaves the test no padding to give back";
    const QRect text = ours.subElementRect(QStyle::SE_LineEditContents, &frame, &edit);
    EXPECT_GE(text.height(), line);
    EXPECT_TRUE(frame.rect.adjusted(0, 1, 0, -1).contains(text));

    QStyleOptionViewItem row;
    row.initFrom(&edit);
    row.rect = QRect(0, 26, 217, 13); // a purchase list's row
    row.text = QStringLiteral("Компютър 2");
    const QRect rowText = ours.subElementRect(QStyle::SE_ItemViewItemText, &row, nullptr);
    EXPECT_EQ(rowText.height(), std::min(line, 13));
    EXPECT_TRUE(row.rect.contains(rowText));
}

// A choice item's focus frame goes round its caption, not round the row the
// base style gives it.
TEST(ProgramStylePathsTest, AChoiceItemsFocusFrameGoesRoundItsCaption)
{
    ProgramStyle ours(QStringLiteral("Fusion"));
    ours.setBaseStyle(new PaddingStyle);
    QRadioButton item(QStringLiteral("Сапун"));
    item.resize(200, 90);
    QStyleOptionButton option;
    option.initFrom(&item);
    option.rect = item.rect();
    option.text = item.text();
    const QRect caption = option.fontMetrics.boundingRect(item.text());
    const QRect focus = ours.subElementRect(QStyle::SE_RadioButtonFocusRect, &option, &item);
    EXPECT_LE(focus.width(), caption.width() + 6);
    EXPECT_LE(focus.height(), caption.height() + 4);
    EXPECT_GT(focus.left(), 0) << "the frame starts at the circle, not right of it";
}

// A list without the focus is drawn in the palette's inactive colours; a
// scheme whose inactive text is too pale for the list's ground keeps its
// rows readable (4.5:1) in the active text colour.
TEST(ProgramStylePathsTest, ListRowsWithoutTheFocusStayReadable)
{
    ProgramStyle ours(QStringLiteral("Fusion"));
    QPalette palette =
        std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))->standardPalette();
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(0xd8, 0xd8, 0xd8)); // 1.4 on white
    palette.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    QListWidget list;
    list.setStyle(&ours);
    list.setPalette(palette);
    list.addItem(QStringLiteral("Компютър 2"));
    list.resize(217, 60);
    ASSERT_FALSE(list.hasFocus());
    const QImage image = list.grab().toImage();
    double strongest = 1;
    for (int y = 4; y < 17; ++y) {
        for (int x = 4; x < 100; ++x)
            strongest = std::max(strongest, wcagContrast(image.pixelColor(x, y), Qt::white));
    }
    EXPECT_GE(strongest, 4.5);
}

// The application's palette changes while the program runs (the desktop's
// scheme was switched): what the style draws follows, with nothing kept from
// the colours before.
class PaletteChangeTest : public ::testing::Test {
protected:
    void TearDown() override { QApplication::setPalette(saved_); }

    // Qt hands a new application palette to the widgets by posted events:
    // waits until `shown` has it.
    static bool switchTo(const QPalette& palette, const QWidget& shown)
    {
        QApplication::setPalette(palette);
        return QTest::qWaitFor([&] {
            return shown.palette().color(QPalette::Window) == palette.color(QPalette::Window)
                   && shown.palette().color(QPalette::ButtonText)
                          == palette.color(QPalette::ButtonText);
        });
    }

    QPalette saved_ = QApplication::palette();
};

TEST_F(PaletteChangeTest, ChoiceCirclesFollowTheScheme)
{
    ProgramStyle ours(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QRadioButton item;
    item.setStyle(&ours);
    item.resize(20, 20);
    item.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&item));
    ASSERT_TRUE(switchTo(fusion->standardPalette(), item));
    const QImage light = item.grab().toImage();

    ASSERT_TRUE(switchTo(blackAndYellow(), item));
    EXPECT_GE(pixelsOffBlack(item.grab().toImage()), 20);

    ASSERT_TRUE(switchTo(fusion->standardPalette(), item));
    EXPECT_TRUE(item.grab().toImage() == light);
}

TEST_F(PaletteChangeTest, TheMenuBarsExtensionIconFollowsTheScheme)
{
    // The application's style, as in the program: the menu bar asks it for
    // the icon when the bar is made.
    QApplication::setStyle(new ProgramStyle(QStringLiteral("Fusion")));
    QWidget window;
    auto* bar = new QMenuBar(&window);
    for (const char* title : {"Начало", "Каталог", "Сметка", "Изход"})
        bar->addMenu(QString::fromUtf8(title));
    bar->resize(60, bar->sizeHint().height());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* extension = bar->findChild<QToolButton*>();
    ASSERT_NE(extension, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return extension->isVisible(); }));

    // The chevrons' colour: the most saturated pixels of the button.
    auto inkOf = [&] {
        const QImage image = extension->grab().toImage();
        QColor ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (!ink.isValid() || c.hsvSaturation() > ink.hsvSaturation())
                    ink = c;
            }
        }
        return ink;
    };
    for (const QColor text : {QColor(Qt::red), QColor(Qt::blue)}) {
        SCOPED_TRACE(text.name().toStdString());
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::ButtonText, text);
        ASSERT_TRUE(switchTo(palette, *bar));
        const QColor ink = inkOf();
        EXPECT_EQ(ink.hsvHue(), text.hsvHue());
        EXPECT_GT(ink.hsvSaturation(), 128);
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
}

} // namespace
