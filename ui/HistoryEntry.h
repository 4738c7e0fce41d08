#pragma once

#include "ui/HistoryWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AttemptHistory;
class HistorySource;
class QAction;

// The Options menu's "History...": opens, or raises, the one History window, which belongs to the
// main window (no task-bar entry of its own) and leaves it usable. The window exists only while
// open: closed, nothing of it is kept or computed.
class HistoryEntry : public QObject
{
    Q_OBJECT

public:

    // owner is the main window; the menu entry belongs to menu.
    HistoryEntry(AttemptHistory &history, HistorySource &source, QWidget *owner, QObject *menu);
    // Dresses the window once it is made, as every window of the program is (the skin).
    void setWindowDresser(std::function<void(QWidget *)> dress) { m_dress = std::move(dress); }
    // Dresses the window's own dialogs, each once it is made.
    void setDialogDresser(std::function<void(QWidget *)> dress) { m_dressDialog = std::move(dress); }

    QAction *entry() const { return m_entry; }
    HistoryWindow *window() const { return m_window; }
    void open();

    // The open window shows the attempts again: the vice changed, an attempt was kept, the skin changed.
    void reload();
    // The open window catches up with the present (each tick).
    void refresh();

private:
    AttemptHistory &m_history;
    HistorySource &m_source;
    QWidget *const m_owner;
    std::function<void(QWidget *)> m_dress;
    std::function<void(QWidget *)> m_dressDialog;
    QAction *m_entry;
    QPointer<HistoryWindow> m_window;
};
