// Huge and odd customer data: a megabyte in the fields, control characters,
// right-to-left text and emoji go into the summary as typed (the card number
// masked) and from there into the account screen's copy.
#include "support/window/window_fixture.h"

#include "customer/customer_data.h"
#include "support/facts/customer_facts.h"
#include "support/text/mixed_words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// What a memo shows, line breaks apart: its document's characters exactly as
// stored (no blank stands in for a no-break space), every kind of line or
// paragraph break written as '\n'.
QString shownText(const controls::Memo* memo)
{
    QString text = memo->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

// The summary lines as one memo text; a carriage return, line feed (or the
// two together), line or paragraph separator inside a field breaks the line
// there.
QString asShown(const QStringList& lines)
{
    QString text = lines.join(QLatin1Char('\n'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

// Where two texts first differ, for a failure message that does not print
// the texts themselves.
std::string firstDifference(const QString& actual, const QString& expected)
{
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    auto unit = [](const QString& s, qsizetype i) {
        return i < s.size() ? QStringLiteral("U+%1").arg(s[i].unicode(), 4, 16, QLatin1Char('0'))
                            : QStringLiteral("the end");
    };
    return QStringLiteral("first difference at character %1 of %2: %3 where %4 belongs")
        .arg(at)
        .arg(expected.size())
        .arg(unit(actual, at), unit(expected, at))
        .toStdString();
}

class HugeInput : public WindowTest {
protected:
    // Puts `values` into the eight fields, each followed by `typed`: the user
    // types a little into the empty field, then pastes the value in front of
    // it. (Typing behind a megabyte would lay the whole line out again for
    // every key.)
    customer::Fields fill(const std::array<QString, 8>& values, const QString& typed)
    {
        customer::Fields fields;
        for (std::size_t i = 0; i < 8; ++i) {
            QLineEdit* edit = edits()[i];
            type(edit, typed);
            edit->home(false);
            edit->insert(values[i]);
            fields[i] = values[i] + typed;
            // Compared as a whole but not printed: a failure must not print
            // megabytes.
            EXPECT_TRUE(edit->text() == fields[i])
                << edit->objectName().toStdString() << " holds " << edit->text().size()
                << " of the " << fields[i].size() << " characters put into it";
        }
        return fields;
    }

    // Enters the fields, checks the summary (each field as typed, the card
    // written as `maskedCard`), moves to the account screen and checks the
    // copy there.
    void enterAndCopy(const customer::Fields& fields, const QString& maskedCard)
    {
        click(ui.customer.enterButton);
        EXPECT_TRUE(dialogs.calls.empty());
        EXPECT_EQ(editTexts(), QStringList(8, QString()));
        const QString summary = asShown(
            facts::summary(QStringList(fields.begin(), fields.end()), maskedCard));
        EXPECT_TRUE(shownText(ui.customer.summary) == summary)
            << "memo1 does not hold the summary; "
            << firstDifference(shownText(ui.customer.summary), summary);
        ASSERT_TRUE(form.isRegistered());

        trigger(ui.menu.account);
        EXPECT_TRUE(dialogs.calls.empty());
        EXPECT_EQ(visibleScreen(), QStringLiteral("account"));
        EXPECT_TRUE(shownText(ui.account.summary) == summary)
            << "memo9 is no copy of the summary; "
            << firstDifference(shownText(ui.account.summary), summary);
    }
};

TEST_F(HugeInput, AMegabyteInTheFieldsGoesIntoTheSummaryAndItsCopy)
{
    trigger(ui.menu.enterCustomer);
    std::array<QString, 8> values;
    for (int i = 0; i < 8; ++i)
        values[static_cast<std::size_t>(i)] = mixed::text(qsizetype{1} << 20,
                                                          static_cast<std::size_t>(i));
    // The masked card line is one run of a megabyte of '*' without a blank:
    // the memo must wrap it anywhere, and promptly.
    QString card;
    while (card.size() < (qsizetype{1} << 20))
        card += QStringLiteral("4111 1111 1111 1111 ");
    values[customer::kCardField] = card;

    const customer::Fields fields = fill(values, QStringLiteral(" край\U0001F642"));
    ASSERT_FALSE(HasFailure()) << "the fields do not hold what was put into them";
    // Every character but the last four (the typed "рай" and the emoji)
    // masked: the card and the typed blank and "к".
    const QString maskedCard = QString(card.size() + 2, QLatin1Char('*'))
                               + QStringLiteral("рай\U0001F642");
    enterAndCopy(fields, maskedCard);

    // The card line as the memo holds it.
    const QStringList shown = shownText(ui.customer.summary).split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 10);
    const QString prefix = QStringLiteral("Номер на кредитна карта: ");
    ASSERT_TRUE(shown[8].startsWith(prefix));
    const QString masked = shown[8].sliced(prefix.size());
    EXPECT_TRUE(masked == maskedCard) << "the card line holds " << masked.size() << " characters";
}

// What the user gets by selecting all of a memo and copying it.
QString copiedOut(controls::Memo* memo)
{
    memo->selectAll();
    memo->copy();
    return QGuiApplication::clipboard()->text();
}

// How many lines a paragraph of a memo takes on screen, once painted.
int shownLines(controls::Memo* memo, int paragraph)
{
    memo->grab();
    return memo->document()->findBlockByNumber(paragraph).layout()->lineCount();
}

// A megabyte without a blank is one unbroken run that each memo wraps over
// thousands of lines on screen; the text itself goes through whole.
TEST_F(HugeInput, AnUnbrokenRunInTheCardFieldGoesWholeIntoTheSummaryAndItsCopy)
{
    trigger(ui.menu.enterCustomer);
    QString digits;
    while (digits.size() < (qsizetype{1} << 20))
        digits += QStringLiteral("4111111111111111");
    std::array<QString, 8> values;
    std::ranges::copy(facts::sampleCustomer(), values.begin());
    values[6] = digits;
    const customer::Fields fields = fill(values, QStringLiteral("9876"));
    ASSERT_FALSE(HasFailure());
    // Every digit but the typed last four masked, as one line.
    const QString maskedCard = QString(digits.size(), QLatin1Char('*')) + QStringLiteral("9876");
    enterAndCopy(fields, maskedCard);

    const QString cardLine = QStringLiteral("Номер на кредитна карта: ") + maskedCard;
    for (controls::Memo* memo : {ui.account.summary, ui.customer.summary}) {
        SCOPED_TRACE(memo->objectName().toStdString());
        EXPECT_GT(shownLines(memo, 8), 1000);
        const QStringList copied = copiedOut(memo).split(QLatin1Char('\n'));
        ASSERT_EQ(copied.size(), 10);
        EXPECT_TRUE(copied[8] == cardLine)
            << "the card line copied out: " << firstDifference(copied[8], cardLine);
    }
}

TEST_F(HugeInput, AnUnbrokenRunTypedIntoMemo1GoesWholeIntoItsCopy)
{
    trigger(ui.menu.enterCustomer);
    QString run;
    while (run.size() < (qsizetype{1} << 20))
        run += QStringLiteral("9f86d081884c7d659a2feaa0c55ad015");
    // Typed, a megabyte pasted, typed on.
    type(ui.customer.summary, QStringLiteral("ab"));
    ui.customer.summary->insertPlainText(run);
    typeText(ui.customer.summary, QStringLiteral("я\U0001F642"));
    const QString expected = QStringLiteral("ab") + run + QStringLiteral("я\U0001F642");
    EXPECT_GT(shownLines(ui.customer.summary, 0), 1000);
    EXPECT_TRUE(copiedOut(ui.customer.summary) == expected)
        << "memo1 copied out: " << firstDifference(copiedOut(ui.customer.summary), expected);
    ASSERT_TRUE(form.isRegistered());

    trigger(ui.menu.account);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(visibleScreen(), QStringLiteral("account"));
    EXPECT_TRUE(ui.account.summary->text() == expected)
        << "memo9: " << firstDifference(ui.account.summary->text(), expected);
    EXPECT_GT(shownLines(ui.account.summary, 0), 1000);
    EXPECT_TRUE(copiedOut(ui.account.summary) == expected)
        << "memo9 copied out: " << firstDifference(copiedOut(ui.account.summary), expected);
}

// Odd characters, each set into every field: what the user can paste or type
// besides ordinary letters.
struct OddText {
    const char* name;
    std::u32string_view text;
};

const OddText kOddTexts[] = {
    {"ControlCharacters", U"\x01\x02\x07\x08\x1b\x7f\u0085\u009f"},
    {"TabsAndBlanks", U"\t \t  "},
    {"LineBreaksInsideAField", U"първи\nвтори\r\nтрети\rчетвърти"},
    {"LineAndParagraphSeparators", U"едно\u2028две\u2029три"},
    {"HebrewAndArabic", U"שלום עולם مرحبا بالعالم ١٢٣٤٥"},
    {"DirectionOverrides", U"\u202Eабв\u202C\u2067גדה\u2069\u200F\u200E"},
    {"EmojiSequences", U"\U0001F469\u200D\U0001F469\u200D\U0001F467\U0001F1E7\U0001F1EC\U0001F44D"
                       U"\U0001F3FD\u2764\uFE0F"},
    {"CombiningMarks", U"e\u0301\u0308и\u0306\u20DD"},
    {"InvisibleCharacters", U"\u200B\uFEFF\u2060\u00AD"},
    {"NoBreakSpaces", U"Иван\u00A0Петров\u202Fул.\u00A0Солун"},
    {"ReplacementCharacter", U"\uFFFD\uFFFC"},
};

void PrintTo(const OddText& odd, std::ostream* os) { *os << odd.name; }

class OddInput : public HugeInput, public ::testing::WithParamInterface<OddText> {};

TEST_P(OddInput, GoesIntoTheSummaryAndItsCopyAsTyped)
{
    trigger(ui.menu.enterCustomer);
    const QString odd = mixed::fromUcs4(GetParam().text);
    std::array<QString, 8> values;
    for (int i = 0; i < 8; ++i)
        values[static_cast<std::size_t>(i)] = QString::number(i + 1) + odd;
    // Typed characters that a text box takes from the keyboard.
    const customer::Fields fields = fill(values, QStringLiteral("\u05D0\U0001F642я"));
    ASSERT_FALSE(HasFailure());
    // The card is "7", the odd text and the three typed characters: all but
    // the odd text's last character and the typed ones masked.
    const std::u32string_view oddText = GetParam().text;
    const QString maskedCard = QString(static_cast<qsizetype>(oddText.size()), QLatin1Char('*'))
                               + mixed::fromUcs4(oddText.substr(oddText.size() - 1))
                               + QStringLiteral("\u05D0\U0001F642я");
    enterAndCopy(fields, maskedCard);
    EXPECT_TRUE(ui.customer.summary->text().endsWith(QStringLiteral("\u05D0\U0001F642я")));
}

INSTANTIATE_TEST_SUITE_P(Texts, OddInput, ::testing::ValuesIn(kOddTexts),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
