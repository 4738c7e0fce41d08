/*
 * Ties a menu action to one non-modal window created on demand. followVice enables the action or
 * closes the window, refresh passes on to it, and open creates it when needed and brings it
 * forward. They all go by m_window, a QPointer that turns null once the window is deleted.
 */
#include "ui/HealthTimelineEntry.h"

#include "ui/HealthTimelineWindow.h"
#include "vices/ViceCatalogue.h"

#include <QAction>

HealthTimelineEntry::HealthTimelineEntry(const Clock &clock, std::function<OleDate()> quitMoment, QWidget *owner,
                                         QObject *menu)
    : m_clock(clock), m_quitMoment(std::move(quitMoment)), m_owner(owner)
    , m_entry(new QAction(tr("Health Timeline..."), menu))
{
    m_entry->setObjectName(QStringLiteral("healthTimelineEntry"));
    connect(m_entry, &QAction::triggered, this, &HealthTimelineEntry::open);
}

void HealthTimelineEntry::followVice(const QString &viceSection)
{
    // The stages are those of smoking; the catalogue's first vice.
    const bool smoking = viceSection == ViceCatalogue()[0].listText;
    m_entry->setEnabled(smoking);
    if (!smoking && m_window)
        m_window->close();
}

void HealthTimelineEntry::refresh()
{
    if (m_window)
        m_window->refresh();
}

void HealthTimelineEntry::open()
{
    // Callers can reach open without the menu, so the action's state is checked here too.
    if (!m_entry->isEnabled())
        return;
    if (!m_window)
        m_window = createWindow();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// The one place the window is made.
HealthTimelineWindow *HealthTimelineEntry::createWindow()
{
    auto *window = new HealthTimelineWindow(m_clock, m_quitMoment, m_owner);
    // Closing deletes the window and thereby clears m_window, so the next open builds a fresh one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    if (m_dress)
        m_dress(window);
    return window;
}
