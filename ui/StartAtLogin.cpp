/*
 * Keeps a checkable menu action in step with the autostart entry, whose state is read back rather
 * than remembered.
 */
#include "ui/StartAtLogin.h"

#include <QAction>

StartAtLogin::StartAtLogin(QString programPath, UserNotice notice, QObject *menu)
    : m_programPath(std::move(programPath)), m_notice(notice), m_entry(new QAction(tr("Start at Login"), menu))
{
    m_entry->setObjectName(QStringLiteral("startAtLoginEntry"));
    m_entry->setCheckable(true);
    reread();
    // triggered, not toggled: only the user's choice writes the entry.
    connect(m_entry, &QAction::triggered, this, &StartAtLogin::choose);
}

void StartAtLogin::reread()
{
    m_entry->setChecked(m_autostart.isOn());
}

void StartAtLogin::choose(bool on)
{
    QString reason;
    const bool done = m_autostart.setOn(on, m_programPath, reason);
    // The click has already flipped the mark, so it is read back even after a failure, before the
    // user is told.
    reread();
    if (!done)
        m_notice.tell(tr("Start at Login"), reason);
}
