#include "ui/NoteEdit.h"

#include "engine/Attempt.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

NoteEdit::NoteEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setAccessibleDescription(QStringLiteral("Plain text, at most %1 characters.").arg(kMaxNoteLength));
    const int lines = 4;
    setMinimumHeight(fontMetrics().lineSpacing() * lines + 2 * frameWidth() + 8);
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        m_insertEnd = position + added;
        m_inserted = added;
    });
    // Cut once the change is done: the document cannot be changed while it tells of a change.
    connect(this, &QPlainTextEdit::textChanged, this, &NoteEdit::keepToTheLimit);
}

QString NoteEdit::note() const { return CleanNote(toPlainText()); }

void NoteEdit::setNote(const QString &note) { setPlainText(note); }

void NoteEdit::keepToTheLimit()
{
    const int length = document()->characterCount() - 1; // the document's closing paragraph mark
    const int excess = length - kMaxNoteLength;
    if (excess <= 0)
        return;
    QTextCursor cursor(document());
    // What just went in gives way first; a longer text set as a whole is cut at its end.
    const int end = m_insertEnd > 0 && m_inserted > 0 ? std::min(m_insertEnd, length) : length;
    const int cut = std::min(excess, m_inserted > 0 ? std::min(m_inserted, end) : excess);
    int from = end - cut;
    if (from > 0 && document()->characterAt(from - 1).isHighSurrogate())
        --from; // never half of a character
    cursor.setPosition(from);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_inserted = 0;
    cursor.removeSelectedText();
    setTextCursor(cursor);
}
