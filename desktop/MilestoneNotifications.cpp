/*
 * Passes the milestones reached together to the notifier as one notice, while the switch is on.
 */
#include "desktop/MilestoneNotifications.h"

#include "desktop/DesktopNotifier.h"

MilestoneNotifications::MilestoneNotifications(DesktopNotifier &notifier, QObject *parent)
    : QObject(parent), m_notifier(notifier)
{
}

void MilestoneNotifications::setEnabled(bool enabled)
{
    // An unchanged value emits nothing, so two-way connections to the switch settle.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged(enabled);
}

void MilestoneNotifications::announce(const ReachedMilestones &reached)
{
    if (!m_enabled || reached.editPause || !reached.any())
        return;
    m_notifier.notify(tr(kMilestoneNoticeTitle), MilestoneNoticeText(reached));
}
