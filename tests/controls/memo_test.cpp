// The memo as a line list.
#include "controls/memo.h"

#include "support/typing.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using controls::Memo;

// The two scroll bar policies are pinned because a visible bar would take width from the text and
// so move the wrapped line breaks.
TEST(Memo, IsAnEditableWrappingBoxWithoutScrollBars)
{
    Memo memo;
    EXPECT_FALSE(memo.isReadOnly());
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(Memo, LinesJoinIntoTheText)
{
    Memo memo;
    // A document holds at least one block even when empty, so an empty memo has to give an empty
    // list here, not a list of one empty string.
    EXPECT_TRUE(memo.lines().isEmpty());
    EXPECT_EQ(memo.text(), QString());
    memo.setLines({QStringLiteral("първи"), QString(), QStringLiteral("трети ")});
    EXPECT_EQ(memo.lines(),
              (QStringList{QStringLiteral("първи"), QString(), QStringLiteral("трети ")}));
    // Three lines give two breaks: the empty middle line shows as two breaks in a row, the blank
    // after the last word stays, and no break follows the last line.
    EXPECT_EQ(memo.text(), QStringLiteral("първи\n\nтрети "));
    memo.clearLines();
    EXPECT_TRUE(memo.lines().isEmpty());
    EXPECT_TRUE(memo.isEmpty());
}

TEST(Memo, SetLinesKeepsLeadingAndTrailingEmptyLines)
{
    Memo memo;
    // Joined, these are a break, "a" and a break; trimming or skipping empty parts would leave one
    // line instead of three.
    const QStringList lines{QString(), QStringLiteral("a"), QString()};
    memo.setLines(lines);
    EXPECT_EQ(memo.lines(), lines);
}

TEST(Memo, LinesKeepEveryCharacterButTheBreaks)
{
    Memo memo;
    // Qt's toPlainText() turns a no-break space into a blank and U+2028 into a line break, so
    // lines taken from it would lose the first character and split "c" from "d".
    const QStringList lines{QStringLiteral("a\u00A0b"), QStringLiteral("c\u2028d"),
                            QStringLiteral("e")};
    memo.setLines(lines);
    EXPECT_EQ(memo.lines(), lines);
    EXPECT_EQ(memo.text(), lines.join(QLatin1Char('\n')));
}

TEST(Memo, ReplacingTheLinesCannotBeUndone)
{
    Memo memo;
    memo.show();
    memo.setFocus();
    typeText(&memo, QStringLiteral("тайна"));
    memo.setLines({QStringLiteral("ново")});
    // The typing above gave the undo history something to bring back; if setLines kept that
    // history, this call could show the replaced text again.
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
    // The Return key starts a new paragraph, so the lines have to come from the document as it
    // stands now, not from a list stored by setLines.
    EXPECT_EQ(memo.lines(), (QStringList{QStringLiteral("ред"), QStringLiteral("втори")}));
}

TEST(Memo, CopyTakesTheSelectedCharactersAsTheyStand)
{
    Memo memo;
    const QStringList lines{u"a\u00A0b\u2028c"_s, QString(), u"\U0001F642 ж"_s};
    memo.setLines(lines);
    memo.selectAll();
    memo.copy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The plain text has to be the only format offered, without the HTML that Qt's editor adds to
    // a copied selection.
    EXPECT_EQ(copied->formats(), QStringList{u"text/plain"_s});
    EXPECT_EQ(copied->text(), lines.join(u'\n'));

    QTextCursor cursor(memo.document());
    // Positions in the first line are a 0, no-break space 1, b 2, U+2028 3, c 4 and the paragraph
    // break 5. Selecting from 2 to 6 therefore takes b, U+2028, c and the break, which must be
    // copied as a newline.
    cursor.setPosition(2);
    cursor.setPosition(6, QTextCursor::KeepAnchor); // into the empty second line
    memo.setTextCursor(cursor);
    memo.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"b\u2028c\n"_s);
}

// The memo lays out lines inside a long unbroken run in its own way (Qt's
// takes a time that grows with the square of the run's length). Qt's own
// QPlainTextEdit, with the memo's size, font and wrapping, is the yardstick:
// every line must start, end and stand where Qt puts it. The texts are long
// enough to take the memo's way and short enough for Qt's.
namespace {

// The defaulted comparison is exact for y too, with no tolerance, so a line that breaks at the
// right place but stands slightly off still fails.
struct LaidOutLine {
    int start;
    int length;
    double y; // the top of the line in its paragraph
    bool operator==(const LaidOutLine&) const = default;
};

// GoogleTest finds this overload by the argument's type, also inside the vector of pairs, and a
// failed comparison then shows readable lines.
void PrintTo(const LaidOutLine& line, std::ostream* os)
{
    *os << '[' << line.start << ", +" << line.length << " y " << line.y << ']';
}

// Every line of every paragraph, with the paragraph's number.
std::vector<std::pair<int, LaidOutLine>> laidOutLines(QPlainTextEdit& edit)
{
    std::vector<std::pair<int, LaidOutLine>> lines;
    QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        // Called for its effect, with the result unused: the layout is made on demand, and a
        // paragraph not yet laid out would report no lines.
        layout->blockBoundingRect(block);
        const QTextLayout* blockLayout = block.layout();
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            lines.push_back({block.blockNumber(), {line.textStart(), line.textLength(), line.y()}});
        }
    }
    return lines;
}

// Adds whole pieces until the size is reached, so the result can be longer than asked: 301
// characters repeated for 6000 give 20 pieces, 6020 in all. The piece must not be empty, or the
// loop would never end.
QString repeated(const QString& piece, qsizetype size)
{
    QString text;
    while (text.size() < size)
        text += piece;
    return text;
}

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The text comes from a plain function pointer, hence the lambdas capture nothing, and it is built
// only when a test calls it.
struct LongText {
    const char* name;
    QString (*make)();
};

const LongText kLongTexts[] = {
    {"OneRunOfStars", [] { return QString(6000, u'*'); }},
    {"EmojiInRun", [] { return QString(6000, u'*') + u"\U0001F642"_s + QString(2000, u'*'); }},
    {"ArabicInRun", [] { return QString(6000, u'*') + u"مرحبا"_s + QString(2000, u'*'); }},
    {"MaskedCardLine",
     [] {
         // The newlines make three paragraphs, the second one empty, so the long run does not
         // start at the beginning of its paragraph or of the document.
         return u"Данни\n\nНомер на кредитна карта: "_s + QString(6000, u'*') + u"рай\U0001F642"_s;
     }},
    {"RunBetweenWords",
     [] {
         return repeated(u"Иван Петров "_s, 1500) + QString(5000, u'x')
                + repeated(u" ул. Солун"_s, 1500);
     }},
    {"RunsOfSeveralLengths",
     [] {
         QString text;
         // Runs of 200, 237, 274 and so on, each of one digit and followed by a blank, so breaks
         // between words and inside runs fall at changing places. The 17th run, 792 long, takes
         // the text to 8449 characters and ends the loop.
         for (int n = 200; text.size() < 8000; n += 37)
             text += QString(n, QChar(char16_t(u'0' + n % 10))) + u' ';
         return text;
     }},
    {"ManyWords", [] { return repeated(u"Петрова-Иванова ул. 4 שלום مرحبا "_s, 6000); }},
    {"RightToLeftRun", [] { return QString(5000, QChar(0x05E9)); }},
    {"NoBreakSpacesHoldTogether", [] { return repeated(u"ab\u00A0"_s, 6000); }},
    {"SoftHyphensAllowBreaks", [] { return repeated(u"abc\u00AD"_s, 6000); }},
    {"CombiningMarksFitManyOnALine",
     [] { return repeated(u"a"_s + QString(300, QChar(0x0301)), 6000); }},
    {"EmojiRun",
     [] { return repeated(u"\U0001F642\U0001F469\u200D\U0001F469\u200D\U0001F467"_s, 6000); }},
    {"TabsInARun", [] { return repeated(u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\t"_s, 6000); }},
};

void PrintTo(const LongText& text, std::ostream* os) { *os << text.name; }

class LongLines : public ::testing::TestWithParam<LongText> {
protected:
    LongLines()
    {
        // The cast gives both list elements one type, which the loop needs to deduce the list.
        // Font and size are set alike because either would change where lines break.
        for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(&memo), &qt}) {
            edit->setFont(QFont(u"DejaVu Sans"_s, 8));
            edit->resize(281, 481);
            edit->show();
        }
        // The wrapping and scroll bar settings are read from the memo rather than written out
        // again, so the yardstick follows the memo if its settings change.
        qt.setLineWrapMode(memo.lineWrapMode());
        qt.setWordWrapMode(memo.wordWrapMode());
        qt.setVerticalScrollBarPolicy(memo.verticalScrollBarPolicy());
        qt.setHorizontalScrollBarPolicy(memo.horizontalScrollBarPolicy());
    }

    Memo memo;
    QPlainTextEdit qt;
};

TEST_P(LongLines, BreakWhereQtBreaksThem)
{
    const QString text = GetParam().make();
    memo.setPlainText(text);
    qt.setPlainText(text);
    EXPECT_EQ(laidOutLines(memo), laidOutLines(qt));
    // Checked after laidOutLines has laid out each paragraph, since the document's total depends
    // on the line count each paragraph has been given.
    EXPECT_EQ(memo.document()->lineCount(), qt.document()->lineCount());
}

TEST_P(LongLines, BreakWhereQtBreaksThemAfterTyping)
{
    const QString text = GetParam().make();
    memo.setPlainText(text);
    qt.setPlainText(text);
    for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(&memo), &qt}) {
        // Lays out the whole text before the typing, so the edit meets finished lines that have to
        // be laid out again.
        laidOutLines(*edit);
        QTextCursor cursor(edit->document());
        cursor.setPosition(int(text.size() / 2));
        edit->setTextCursor(cursor);
        edit->setFocus();
        typeText(edit, u"*ж"_s);
    }
    // If the two texts differed, comparing their lines would say nothing about the breaks, so the
    // test stops here.
    ASSERT_EQ(memo.toPlainText(), qt.toPlainText());
    EXPECT_EQ(laidOutLines(memo), laidOutLines(qt));
}

INSTANTIATE_TEST_SUITE_P(Texts, LongLines, ::testing::ValuesIn(kLongTexts),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
