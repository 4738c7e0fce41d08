#pragma once

// The hot key tests' receiving window (tests/hotkey/hotkey_receiver.cpp), run as a program of its
// own, and what it reports of the text typed into it.

#include <QObject>
#include <QProcess>
#include <QString>

class ReceivingWindow : public QObject
{
    Q_OBJECT

public:
    explicit ReceivingWindow(QObject *parent = nullptr);
    // Ends the program: its input closed, then killed if it lingers.
    ~ReceivingWindow() override;

    // Starts the program and waits until its window has the focus.
    bool start(const QString &program);
    // Empties the window's text and waits until it says so.
    bool clear();

    QString received; // the window's text, as it last reported it
    int returns = 0;  // Enter keys it saw

private:
    QProcess m_process{this};
};
