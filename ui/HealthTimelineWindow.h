#pragma once

#include "engine/OleDate.h"

#include <QDialog>

#include <functional>

class Clock;
class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QTableWidget;

// The stages of recovery after the last cigarette and how far the user has come: each reached
// stage with the moment it was reached, the next one with the time still to go and a progress
// bar. It follows the quit moment while shown (refresh, once a tick) and does nothing while hidden.
class HealthTimelineWindow : public QDialog
{
    Q_OBJECT

public:

    // quitMoment gives the quit moment as the meters last computed it.
    HealthTimelineWindow(const Clock &clock, std::function<OleDate()> quitMoment, QWidget *parent = nullptr);

public Q_SLOTS:
    // Brings the window up to the present; returns at once while it is hidden.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPresent();
    void fitRows();

    const Clock &m_clock;
    const std::function<OleDate()> m_quitMoment;
    int m_shownNext = -2; // the next stage as last shown; rows are re-measured when it moves

    QLabel *m_intro;
    QTableWidget *m_stages;
    QLabel *m_nextStage;
    QProgressBar *m_progress;
    QLabel *m_timeToGo;
    QLabel *m_notes;
    QDialogButtonBox *m_buttons;
};
