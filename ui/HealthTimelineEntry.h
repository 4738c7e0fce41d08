#pragma once

#include "engine/OleDate.h"
#include "ui/HealthTimelineWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Clock;
class QAction;

// The Options menu's "Health Timeline...": available while the vice is Smoking, greyed otherwise.
// It opens, or raises, the one timeline window, which belongs to the main window (no task-bar
// entry of its own) and leaves the main window usable. The window exists only while open: closed,
// nothing of it is kept or computed.
class HealthTimelineEntry : public QObject
{
    Q_OBJECT

public:

    // quitMoment gives the quit moment as the meters last computed it; owner is the main window.
    // The menu entry belongs to menu.
    HealthTimelineEntry(const Clock &clock, std::function<OleDate()> quitMoment, QWidget *owner, QObject *menu);
    // Dresses the window once it is made, as every window of the program is (the skin).
    void setWindowDresser(std::function<void(QWidget *)> dress) { m_dress = std::move(dress); }

    QAction *entry() const { return m_entry; }
    // The open window, or none.
    HealthTimelineWindow *window() const { return m_window; }

    // The vice now current, by its section name: the entry is available for Smoking alone, and
    // an open window closes when the vice is another.
    void followVice(const QString &viceSection);
    // The open window catches up with the present and the quit moment.
    void refresh();
    void open();

private:
    HealthTimelineWindow *createWindow();

    const Clock &m_clock;
    const std::function<OleDate()> m_quitMoment;
    QWidget *const m_owner;
    std::function<void(QWidget *)> m_dress;
    QAction *m_entry;
    QPointer<HealthTimelineWindow> m_window;
};
