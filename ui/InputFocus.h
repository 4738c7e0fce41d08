#pragma once

#include "ui/MainWindow.h"

#include <QObject>

class MeterEngine;

// What the focus moving over the main window's inputs does. While the user edits, the milestone
// sounds wait: an input taking the focus starts the pause, leaving it ends the pause, but for the
// slippage's, which the ticks end. Leaving the price rewrites it as currency. From the quit date
// to the quit time is one edit still; it is over once the focus has gone elsewhere.
class InputFocus : public QObject
{
    Q_OBJECT

public:
    explicit InputFocus(MeterEngine &engine, QObject *parent = nullptr);

    void focusChanged(MainWindow::Input input, bool gained);

Q_SIGNALS:
    // The focus left the quit date and time for another control: the edit of the quit moment is over.
    void quitMomentLeft();

private:
    MeterEngine &m_engine;
    bool m_quitMomentLeft = false; // the quit date or time lost the focus, and neither has it again
};
