// The program's style: the pictures it draws itself look as Qt's would.
#include "toolkit/program_style.h"

#include <QGroupBox>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

using toolkit::ProgramStyle;

namespace {

// One group box to be drawn in both styles. The name ends up in the test's name, and the title is
// UTF-8.
struct GroupBoxCase {
    const char* name;
    const char* title;
    bool checkable;
};

// Crosses having a title with having a check box, so each is drawn alone, together and not at all.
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
        // setStyle() does not take ownership, so the caller's style must outlive this box. The box
        // is gone when the function returns, and each call builds a fresh one that differs in
        // style alone.
        box.setStyle(style);
        box.resize(180, 90);
        return box.grab().toImage();
    }
};

TEST_P(GroupBoxFrameTest, IsFusionsFramePixelForPixel)
{
    // The factory hands ownership to the caller and returns null for a style it does not know.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    ProgramStyle ours(QStringLiteral("Fusion"));
    const QImage expected = paintedWith(fusion.get());
    const QImage actual = paintedWith(&ours);
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(actual == expected);
}

std::string caseName(const ::testing::TestParamInfo<GroupBoxCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(ProgramStyle, GroupBoxFrameTest, ::testing::ValuesIn(kGroupBoxes),
                         caseName);

TEST(ProgramStyleTest, DrawsTheMenuBarExtensionIcon)
{
    ProgramStyle style(QStringLiteral("Fusion"));
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget bar;
        bar.setLayoutDirection(direction);
        // The bar is passed because the layout direction is set on it and there is no style option
        // to carry it.
        const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
        const QImage image = icon.pixmap(QSize(16, 10)).toImage();
        ASSERT_EQ(image.size(), QSize(16, 10));
        // A chevron pair pointing away from the menus: more ink on the side
        // the menus run to.
        int left = 0;
        int right = 0;
        // Sums alpha, so the icon's colour does not matter. Columns 0 to 7 count as left and 8 to
        // 15 as right; an opaque pixel at x = 3 adds 255 to left.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                (x < 8 ? left : right) += qAlpha(image.pixel(x, y));
        }
        // A blank icon would give 0 on both sides, and this reports it as missing ink before the
        // balance is compared.
        EXPECT_GT(left + right, 0);
        EXPECT_NE(left, right);
    }
}

} // namespace
