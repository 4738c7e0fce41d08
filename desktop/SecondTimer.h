#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A once-a-second timer that fires just after each whole second of the wall clock, so that a
// meter reading the clock to the second never skips or repeats a second, whatever the drift.
class SecondTimer : public QObject
{
    Q_OBJECT

public:
    // The wall clock in milliseconds since the epoch.
    using MsecsClock = std::function<qint64()>;

    explicit SecondTimer(QObject *parent = nullptr);
    SecondTimer(MsecsClock clock, QObject *parent = nullptr);
    // How long from the wall clock's msecsSinceEpoch until just past its next whole second.
    static int msecsToNextSecond(qint64 msecsSinceEpoch);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void timeout();

private:
    void schedule();
    MsecsClock m_clock;
    QTimer m_timer;
    bool m_enabled = false;
};
