/*
 * Links the meter timer to the engine and passes what the engine reports on to the window,
 * signals, sounds and notices. Each timeout runs tick(), and readings arrive through the host
 * method showReading. Changes to unit, direction or meters' switch also raise headingsOutdated.
 */
#include "ui/Meters.h"

#include "desktop/MilestoneNotifications.h"
#include "engine/Milestones.h"
#include "engine/SoundPlayer.h"
#include "ui/MainWindow.h"
#include "ui/ProgramPhase.h"

// The engine takes m_model and this host while they are being set up, so m_model must stay
// declared before m_engine.
Meters::Meters(MainWindow &window, const Clock &clock, const ProgramPhase &phase, SoundPlayer *sounds,
               MilestoneNotifications &notifications, QObject *parent)
    : QObject(parent),
      m_window(window),
      m_phase(phase),
      m_sounds(sounds),
      m_notifications(notifications),
      m_engine(m_model, window, *this, clock),
      m_timer(this)
{
    m_timer.setObjectName(QStringLiteral("meterTimer"));
    connect(&m_timer, &SecondTimer::timeout, this, &Meters::tick);
}

void Meters::tick()
{
    m_engine.MeterTick();
    Q_EMIT ticked();
}

void Meters::showMetersOrWords(bool meters)
{
    m_window.showMetersOrWords(meters);
    // The model is updated before the signal, so slots that read it see the new switch.
    m_model.setMetersShown(meters);
    Q_EMIT headingsOutdated();
}

void Meters::chooseTimeUnit(int index)
{
    if (index < 0)
        return;
    m_engine.TakeTimeUnit(index);
    Q_EMIT headingsOutdated();
}

void Meters::showReading(const MeterReading &reading)
{
    m_window.showReading(reading);
    if (reading.countingDownChanged)
        Q_EMIT headingsOutdated();
    if (reading.ticked)
        Q_EMIT tooltipChanged(reading.figures.tooltip);
    if (reading.iconAnimationStarts)
        Q_EMIT wholeMinute();
    if (m_sounds && reading.soundsMayPlay) {
        for (const QString &sound : MilestoneSounds(reading.reached))
            m_sounds->playEffect(sound);
    }
    // Independent of soundsMayPlay and m_sounds: a silent reading still announces.
    if (reading.reached.any())
        m_notifications.announce(reading.reached);
}

bool Meters::startingUp() const { return m_phase.loading(); }
