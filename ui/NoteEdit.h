#pragma once

#include <QPlainTextEdit>

// The field of an attempt's note: plain text of a few lines, at most kMaxNoteLength characters.
// What is typed or pasted beyond the limit is cut off where it went in; Tab moves on to the next
// control, as in the other fields.
class NoteEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit NoteEdit(QWidget *parent = nullptr);

    // The note as it is kept (CleanNote).
    QString note() const;
    void setNote(const QString &note);

private:
    void keepToTheLimit();

    int m_insertEnd = -1; // where the last insertion ended
    int m_inserted = 0;
};
