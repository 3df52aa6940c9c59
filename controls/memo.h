#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace controls {

// An editable multi-line text box with word wrap and no scroll bars, seen by
// code as a list of lines. A line is a paragraph: a long line that wraps on
// screen is still one line.
//
// The line list and the text are two views of the same content: the text is
// the lines joined with '\n'. An empty memo has no lines.
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget* parent = nullptr);

    QStringList lines() const;
    // All lines joined with line breaks; empty for an empty memo. Every other
    // character comes back as it was typed or set (no-break spaces included).
    QString text() const;
    bool isEmpty() const { return document()->isEmpty(); }

    // Each of these replaces the content at once and drops the undo history,
    // so nothing that was replaced can be brought back with Ctrl+Z.
    void clearLines();
    void setLines(const QStringList& lines);

protected:
    // What a copy or a drag takes out of the memo: the selected characters
    // as they stand (no-break spaces and line separators included), as plain
    // text only. Qt would also offer the selection as HTML, Markdown and
    // OpenDocument, and its Markdown writer takes a time that grows with the
    // square of an unbroken run's length (seconds for a megabyte).
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace controls
