/*
 * Drops a separator typed just after a digit that already moved the edit to its next section.
 */
#include "ui/TypedSeparators.h"

#include <QDateTimeEdit>
#include <QKeyEvent>

TypedSeparators::TypedSeparators(QDateTimeEdit *edit) : QObject(edit), m_edit(edit)
{
    edit->installEventFilter(this);
}

bool TypedSeparators::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        const int section = m_edit->currentSectionIndex();
        // With dd.MM, the 2 of 12 is noted in section 0 and the edit moves to 1; a dot then finds
        // 1 == 0 + 1 and is swallowed.
        const bool movedOnByItself = m_afterDigit && section == m_sectionBeforeDigit + 1;
        m_afterDigit = text.size() == 1 && text.front().isDigit();
        m_sectionBeforeDigit = section;
        const bool separator = text.size() == 1 && !text.front().isLetterOrNumber()
                            && m_edit->displayFormat().contains(text);
        return movedOnByItself && separator;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
        // Focus or a click can change the section too, so the digit no longer explains a move.
        m_afterDigit = false;
        break;
    default:
        break;
    }
    return false;
}
