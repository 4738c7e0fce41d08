#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class TrayService;

// At login the desktop starts its autostart entries alongside its panel, so the tray may come a
// moment after the program. This watches for it a while: the window that is to wait in the tray
// shows only if no tray came.
class TrayWait : public QObject
{
    Q_OBJECT

public:
    // How long a program started at login waits for the tray before it shows its window.
    static constexpr int kAtLoginMs = 10000;

    explicit TrayWait(TrayService &tray, QObject *parent = nullptr);

    // Looks for the tray every quarter second, for at most limitMs.
    void start(int limitMs);
    void stop();
    bool waiting() const { return m_poll.isActive(); }

Q_SIGNALS:
    void trayCame();
    void gaveUp();

private:
    void look();

    TrayService &m_tray;
    QTimer m_poll;
    QElapsedTimer m_since;
    int m_limitMs = 0;
};
