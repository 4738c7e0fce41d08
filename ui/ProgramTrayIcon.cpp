/*
 * Keeps the tray icon and its tooltip, and lets the window start hidden only if the icon is hooked
 * or still awaited, so add() must run before showWindowAtStart().
 */
#include "ui/ProgramTrayIcon.h"

#include "desktop/TrayService.h"
#include "ui/WindowVisibility.h"

ProgramTrayIcon::ProgramTrayIcon(TrayService *tray, WindowVisibility &visibility, QObject *parent)
    : QObject(parent), m_tray(tray), m_visibility(visibility)
{
}

ProgramTrayIcon::~ProgramTrayIcon() = default;

void ProgramTrayIcon::showTip(const QString &tip)
{
    m_tip = tip;
    if (m_tray && m_added)
        m_tray->setToolTip(m_tip);
}

void ProgramTrayIcon::add()
{
    const bool hooked = m_tray && m_tray->addIcon(m_tip);
    // Set even when addIcon() fails, so later tips still reach the tray service.
    m_added = m_tray != nullptr;
    setHooked(hooked);
}

void ProgramTrayIcon::showWindowAtStart(bool storedVisible, bool atLogin)
{
    const bool waitForTray = atLogin && m_tray && !m_hooked;
    // With no icon hooked, a normal start shows even a window stored as hidden; a login start with
    // a tray service passes false and waits.
    m_visibility.showAtStart((storedVisible && !atLogin) || (!m_hooked && !waitForTray));
    if (!waitForTray)
        return;
    m_wait = std::make_unique<TrayWait>(*m_tray);
    connect(m_wait.get(), &TrayWait::trayCame, this, [this] { setHooked(true); });
    connect(m_wait.get(), &TrayWait::gaveUp, &m_visibility, &WindowVisibility::show);
    m_wait->start(TrayWait::kAtLoginMs);
}

void ProgramTrayIcon::remove()
{
    if (m_hooked && m_tray) {
        m_tray->removeIcon();
        setHooked(false);
    }
}

void ProgramTrayIcon::setHooked(bool hooked)
{
    // A repeated state emits nothing, so hookedChanged marks real changes only.
    if (hooked == m_hooked)
        return;
    m_hooked = hooked;
    Q_EMIT hookedChanged(hooked);
}
