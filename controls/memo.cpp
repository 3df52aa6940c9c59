#include "controls/memo.h"

#include <QFontMetrics>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace controls {

namespace {

// Paragraphs up to this length are laid out by Qt as they are.
constexpr int kLongParagraph = 1024;
// A line that starts at least this many characters before the next place
// where a line may break is taken to start inside an unbroken run.
constexpr int kLongRun = 256;

// Qt's plain-text layout, with one thing done differently for long
// paragraphs: the lines inside a long unbroken run.
//
// With words wrapping at their boundaries and a word longer than the line
// broken anywhere, Qt lays out each line of such a word by first measuring
// the word from the line's start to its very end, and only then, finding it
// too wide, breaking it anywhere. A run of n characters thus costs n²/2
// characters measured (a megabyte of '*': minutes). The lines come out as
// if broken anywhere from the start, so that is how this layout lays out a
// line that starts deep inside a run: the same break, found in the time the
// line's own characters take. A line whose run would fit after all is laid
// out again the usual way. Everything else (short paragraphs, every line
// that starts near a break opportunity) goes through Qt's own code.
class MemoLayout final : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        // Qt lays out a paragraph here when it has no lines yet; a long one is
        // laid out first, so that Qt finds it done.
        if (isLong(block) && block.layout()->lineCount() == 0)
            const_cast<MemoLayout*>(this)->layOutLongParagraph(block);
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        QTextDocument* doc = document();
        const QTextBlock block = doc->findBlock(from);
        // The text now in [from, from + charsAdded) is what changed.
        const bool inOneParagraph = block == doc->findBlock(qMax(0, from + charsAdded - 1));
        if (inOneParagraph && doc->blockCount() == blockCount_ && isLong(block)) {
            // Typing into a long paragraph: Qt would lay it out again at once
            // in its own way; do it here, and repaint as Qt does.
            const int linesBefore = block.lineCount();
            block.layout()->clearLayout();
            layOutLongParagraph(block);
            if (block.lineCount() == linesBefore)
                Q_EMIT updateBlock(block);
            else
                Q_EMIT update(QRectF(0., -doc->documentMargin(), 1e9, 1e9));
            return;
        }
        blockCount_ = doc->blockCount();
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

private:
    static bool isLong(const QTextBlock& block)
    {
        return block.isValid() && block.length() > kLongParagraph;
    }

    void layOutLongParagraph(const QTextBlock& block);

    // Qt's own count of paragraphs is private; this follows it.
    int blockCount_ = 1;
};

// Where the next line break is possible after a line start, scanning each
// character once however many lines ask. A break is possible where the
// line-breaking rules allow one and at every blank but a no-break one (as Qt
// ends a word there). Where these differ from Qt's own rules they allow more
// breaks, never fewer: a line taken to start inside a run does.
class NextBreak {
public:
    explicit NextBreak(const QString& text) : text_(text), finder_(QTextBoundaryFinder::Line, text)
    {
    }

    qsizetype after(qsizetype start)
    {
        if (start >= next_) {
            finder_.setPosition(start);
            const qsizetype ruleBreak = finder_.toNextBoundary();
            next_ = ruleBreak < 0 ? text_.size() : ruleBreak;
        }
        if (start >= nextBlank_) {
            nextBlank_ = start + 1;
            while (nextBlank_ < text_.size() && !isBreakableBlank(text_.at(nextBlank_)))
                ++nextBlank_;
        }
        return qMin(next_, nextBlank_);
    }

private:
    static bool isBreakableBlank(QChar c)
    {
        return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
    }

    const QString& text_;
    QTextBoundaryFinder finder_;
    qsizetype next_ = -1;
    qsizetype nextBlank_ = -1;
};

// Mirrors the steps of Qt's own paragraph layout,
// QPlainTextDocumentLayout::layoutBlock(): the document's default text option;
// the width available to the text (the layout's width less the document
// margin on both sides, and less the mark drawn for a line or paragraph
// separator where the option asks for room for one); the text with any
// pre-edit text of an input method; each line with its leading included, its
// width, its place at the margin below the previous line (a negative leading
// pulling the next one up); and last the paragraph's line count, with the
// document's size reported when the document's line count changed. Only the
// width each line is given differs, as told above MemoLayout. The memo's
// line-by-line test (LongLines in tests/controls/memo_test.cpp) compares the
// result with a real QPlainTextEdit on both systems the project is built and
// tested on: Debian 12 with Qt 6.4 and Debian 13 with Qt 6.8. A Qt whose
// layout takes other steps fails that test.
void MemoLayout::layOutLongParagraph(const QTextBlock& block)
{
    QTextDocument* doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout* layout = block.layout();
    QTextOption option = doc->defaultTextOption();
    layout->setTextOption(option);
    // The width Qt gave the layout (its own record is private): the frame is
    // as wide as that, or as the widest line where one is wider still,
    // which only a single character wider than the memo can be.
    const qreal textWidth = QPlainTextDocumentLayout::frameBoundingRect(nullptr).width();
    qreal width = textWidth > 0 ? textWidth : qreal(INT_MAX);
    width -= 2 * margin;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        width -= QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));

    QString text = block.text();
    if (!layout->preeditAreaText().isEmpty())
        text.insert(layout->preeditAreaPosition(), layout->preeditAreaText());
    NextBreak nextBreak(text);
    const bool breakRunsAnywhere = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTextOption anywhere = option;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);

    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        const int start = line.textStart();
        const qsizetype runEnd = breakRunsAnywhere ? nextBreak.after(start) : start;
        if (runEnd - start >= kLongRun) {
            layout->setTextOption(anywhere);
            line.setLineWidth(width);
            layout->setTextOption(option);
            if (line.textStart() + line.textLength() >= runEnd)
                line.setLineWidth(width); // the run fits on the line after all
        } else {
            line.setLineWidth(width);
        }
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();

    const int linesBefore = doc->lineCount();
    const_cast<QTextBlock&>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != linesBefore)
        Q_EMIT documentSizeChanged(documentSize());
}

} // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    auto* doc = new QTextDocument(this);
    doc->setDocumentLayout(new MemoLayout(doc));
    setDocument(doc);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Words wrap at blanks; a word longer than the line breaks anywhere.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control, as in any dialog-like window.
    setTabChangesFocus(true);
}

QString Memo::text() const
{
    // toPlainText() would also turn no-break spaces into blanks and line
    // separators into breaks; only the paragraph ends are line breaks here.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

QStringList Memo::lines() const
{
    const QString all = text();
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

QMimeData* Memo::createMimeDataFromSelection() const
{
    QString text = textCursor().selection().toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    auto* selection = new QMimeData;
    selection->setText(text);
    return selection;
}

void Memo::clearLines() { setPlainText(QString()); }

void Memo::setLines(const QStringList& lines) { setPlainText(lines.join(u'\n')); }

} // namespace controls
