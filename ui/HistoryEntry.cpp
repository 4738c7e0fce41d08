/*
 * Makes the History window when it is first opened and again after it was closed, since closing
 * deletes it and the QPointer then reads null; reload and refresh pass through only while it
 * exists.
 */
#include "ui/HistoryEntry.h"

#include <QAction>

HistoryEntry::HistoryEntry(AttemptHistory &history, HistorySource &source, QWidget *owner, QObject *menu)
    : m_history(history), m_source(source), m_owner(owner), m_entry(new QAction(tr("History..."), menu))
{
    m_entry->setObjectName(QStringLiteral("historyEntry"));
    connect(m_entry, &QAction::triggered, this, &HistoryEntry::open);
}

void HistoryEntry::open()
{
    if (!m_window) {
        m_window = new HistoryWindow(m_history, m_source, m_owner);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setModal(false);
        // A dresser set while the window is open reaches just the next one made.
        m_window->setDialogDresser(m_dressDialog);
        if (m_dress)
            m_dress(m_window);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HistoryEntry::reload()
{
    if (m_window)
        m_window->reload();
}

void HistoryEntry::refresh()
{
    if (m_window)
        m_window->refresh();
}
