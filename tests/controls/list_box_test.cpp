// A list box's rows take the height it was given, each right below the one
// before, under a style that would make them taller or shorter.
#include "controls/list_box.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fusion with item rows of a height of its own, as some desktop styles pad
// or squeeze them.
class RowHeightStyle final : public QProxyStyle {
public:
    explicit RowHeightStyle(int height)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), height_(height)
    {
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize given = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ItemViewItem)
            given.setHeight(height_);
        return given;
    }

private:
    int height_;
};

struct RowCase {
    const char* name;
    int styleRowHeight; // 0: Fusion's own
    int rowHeight;
};

class ListBoxRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ListBoxRows, StandAtTheGivenHeightOneBelowTheOther)
{
    const RowCase& c = GetParam();
    std::unique_ptr<QStyle> style(c.styleRowHeight
                                      ? new RowHeightStyle(c.styleRowHeight)
                                      : QStyleFactory::create(QStringLiteral("Fusion")));
    controls::ListBox list(c.rowHeight);
    list.setStyle(style.get());
    list.resize(200, 200);
    list.addItems({QStringLiteral("Компютър 2"), QStringLiteral("с рам 256 мб"),
                   QStringLiteral(" "), QStringLiteral("gjpqy Йй")});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    for (int row = 0; row < list.count(); ++row) {
        const QRect line = list.visualItemRect(list.item(row));
        EXPECT_EQ(line.height(), c.rowHeight) << "row " << row;
        EXPECT_EQ(line.top(), row * c.rowHeight) << "row " << row;
    }
    list.setStyle(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Styles, ListBoxRows,
                         ::testing::Values(RowCase{"FusionsOwn", 0, 13},
                                           RowCase{"PaddedTo19", 19, 13},
                                           RowCase{"SqueezedTo9", 9, 13},
                                           RowCase{"PaddedTo19Rows20", 19, 20}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
