#include "ui/TypingLimit.h"

#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit *edit, int limit)
    : QValidator(edit), m_edit(edit), m_limit(limit), m_length(edit->text().size())
{
    // Every change, by the user or by code, arrives here after it has been validated.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_length = text.size(); });
    edit->setValidator(this);
}

QValidator::State TypingLimit::validate(QString &input, int &) const
{
    // setText() resets the modified flag before it validates; the user's edits set it.
    const bool typed = m_edit->isModified();
    return typed && input.size() > m_limit && input.size() > m_length ? Invalid : Acceptable;
}
