#pragma once

#include <QObject>

class QDateTimeEdit;

// A date or time typed in the locale's own form, separators and all, into a QDateTimeEdit. The
// edit moves on to the next part by itself once a part is full ("12" of a month, "8" of an
// hour); the separator the user types next then moved on once more, so "12/16/2018" and
// "16.12.2018" landed in the wrong parts. Here that separator only confirms the move.
class TypedSeparators : public QObject
{
    Q_OBJECT

public:
    // Owned by the edit.
    explicit TypedSeparators(QDateTimeEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDateTimeEdit *m_edit;
    bool m_afterDigit = false; // the last key typed a digit
    int m_sectionBeforeDigit = -1; // the part that digit went into
};
