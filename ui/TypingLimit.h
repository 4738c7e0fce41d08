#pragma once

#include <QValidator>

class QLineEdit;

// A length limit on what the user types or pastes into a line edit. QLineEdit's maxLength would
// also cut what the program writes there (a reformatted price, a stored value), so the limit is a
// validator instead: an edit of the user's that makes the text longer than the limit is refused,
// while a longer text written by the program stays whole; the user may shorten it but not lengthen it.
class TypingLimit : public QValidator
{
    Q_OBJECT

public:
    // Takes over the edit's validator.
    TypingLimit(QLineEdit *edit, int limit);

    int limit() const { return m_limit; }
    State validate(QString &input, int &pos) const override;

private:
    QLineEdit *m_edit;
    int m_limit;
    qsizetype m_length; // of the text as it stood before the edit being validated
};
