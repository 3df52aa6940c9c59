#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace toolkit {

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
};

} // namespace toolkit
