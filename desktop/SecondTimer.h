#pragma once

#include <QObject>
#include <QTimer>

// A once-a-second timer that fires just after each whole second of the wall clock, so that a
// meter reading the clock to the second never skips or repeats a second, whatever the drift.
class SecondTimer : public QObject
{
    Q_OBJECT

public:
    explicit SecondTimer(QObject *parent = nullptr);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void timeout();

private:
    void schedule();
    QTimer m_timer;
    bool m_enabled = false;
};
