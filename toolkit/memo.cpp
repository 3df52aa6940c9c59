#include "toolkit/memo.h"

using namespace Qt::StringLiterals;

namespace toolkit {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Words wrap at blanks; a word longer than the line breaks anywhere, which
    // also keeps a very long unbroken line cheap to lay out.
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

void Memo::clearLines() { setPlainText(QString()); }

void Memo::setLines(const QStringList& lines)
{
    setPlainText(lines.join(u'\n'));
}

} // namespace toolkit
