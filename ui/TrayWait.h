#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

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
    // A steady clock in milliseconds.
    using MsecsClock = std::function<qint64()>;

    // Looks for the tray every quarter second.
    explicit TrayWait(TrayService &tray, QObject *parent = nullptr);
    // Looks every lookEveryMs, and measures the wait on clock.
    TrayWait(TrayService &tray, MsecsClock clock, int lookEveryMs, QObject *parent = nullptr);

    // Looks for the tray, for at most limitMs.
    void start(int limitMs);
    void stop();

Q_SIGNALS:
    void trayCame();
    void gaveUp();

private:
    void look();

    TrayService &m_tray;
    MsecsClock m_clock;
    QTimer m_look;
    qint64 m_since = 0;
    int m_limitMs = 0;
};
