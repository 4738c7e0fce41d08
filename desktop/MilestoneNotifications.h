#pragma once

#include "engine/MilestoneNotice.h"

#include <QObject>

class DesktopNotifier;

// Milestones announced as desktop notifications, beside their sounds: one notification for all
// the milestones of a tick. Like the sounds, it keeps quiet during the pause after an edit of the
// quit details, and the checks themselves do not run while counting down.
class MilestoneNotifications : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit MilestoneNotifications(DesktopNotifier &notifier, QObject *parent = nullptr);

    // The user's switch, on by default.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void announce(const ReachedMilestones &reached);

Q_SIGNALS:
    void enabledChanged(bool enabled);

private:
    DesktopNotifier &m_notifier;
    bool m_enabled = true;
};
