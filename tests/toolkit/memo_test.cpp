// The memo as a line list.
#include "toolkit/memo.h"

#include "support/typing.h"

#include <QTest>

#include <gtest/gtest.h>

using toolkit::Memo;

TEST(Memo, IsAnEditableWrappingBoxWithoutScrollBars)
{
    Memo memo;
    EXPECT_FALSE(memo.isReadOnly());
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A new memo has zero lines, not one empty line. Three lines joined need two breaks, so the empty
// middle line gives "\n\n" and nothing follows the last line but its own trailing space.
TEST(Memo, LinesJoinIntoTheText)
{
    Memo memo;
    EXPECT_TRUE(memo.lines().isEmpty());
    EXPECT_EQ(memo.text(), QString());
    memo.setLines({QStringLiteral("първи"), QString(), QStringLiteral("трети ")});
    EXPECT_EQ(memo.lines(), (QStringList{QStringLiteral("първи"), QString(), QStringLiteral("трети ")}));
    EXPECT_EQ(memo.text(), QStringLiteral("първи\n\nтрети "));
    memo.clearLines();
    EXPECT_TRUE(memo.lines().isEmpty());
    EXPECT_TRUE(memo.isEmpty());
}

// These lines join to "\na\n", and both outer empty strings must come back as entries of their
// own.
TEST(Memo, SetLinesKeepsLeadingAndTrailingEmptyLines)
{
    Memo memo;
    const QStringList lines{QString(), QStringLiteral("a"), QString()};
    memo.setLines(lines);
    EXPECT_EQ(memo.lines(), lines);
}

TEST(Memo, LinesKeepEveryCharacterButTheBreaks)
{
    Memo memo;
    const QStringList lines{QStringLiteral("a\u00A0b"), QStringLiteral("c\u2028d"), QStringLiteral("e")};
    memo.setLines(lines);
    EXPECT_EQ(memo.lines(), lines);
    EXPECT_EQ(memo.text(), lines.join(QLatin1Char('\n')));
}

TEST(Memo, ReplacingTheLinesCannotBeUndone)
{
    Memo memo;
    memo.show();
    memo.setFocus();
    // The typing gives the undo history something to restore. Without it, undo() would have
    // nothing to do and the check would pass whatever setLines() did.
    typeText(&memo, QStringLiteral("тайна"));
    memo.setLines({QStringLiteral("ново")});
    memo.undo();
    EXPECT_EQ(memo.text(), QStringLiteral("ново"));
}

TEST(Memo, TypedTextIsPartOfTheLines)
{
    Memo memo;
    memo.show();
    memo.setFocus();
    typeText(&memo, QStringLiteral("ред"));
    QTest::keyClick(&memo, Qt::Key_Return);
    typeText(&memo, QStringLiteral("втори"));
    EXPECT_EQ(memo.lines(), (QStringList{QStringLiteral("ред"), QStringLiteral("втори")}));
}
