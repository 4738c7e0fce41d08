#include "desktop/TrayAnimation.h"

#include <QCoreApplication>

#include <array>

namespace {

struct Speed
{
    const char *caption;
    int intervalMs;
};

constexpr std::array<Speed, TrayAnimation::kSpeedCount> kSpeeds{{
    {QT_TRANSLATE_NOOP("TrayAnimation", "Very Slow"), 350},
    {QT_TRANSLATE_NOOP("TrayAnimation", "Slow"), 200},
    {QT_TRANSLATE_NOOP("TrayAnimation", "Fast"), 100},
    {QT_TRANSLATE_NOOP("TrayAnimation", "Very fast"), 30},
}};

constexpr int kFrameCount = 6;

bool validSpeed(int index)
{
    return index >= 0 && index < TrayAnimation::kSpeedCount;
}

} // namespace

QString TrayAnimation::speedCaption(int index)
{
    return validSpeed(index) ? QCoreApplication::translate("TrayAnimation", kSpeeds[index].caption) : QString();
}

TrayAnimation::TrayAnimation(QObject *parent)
    : QObject(parent)
{
    m_timer.setObjectName(QStringLiteral("animationTimer"));
    m_timer.setTimerType(Qt::PreciseTimer); // 30 ms frames would wobble on a coarse timer
    connect(&m_timer, &QTimer::timeout, this, &TrayAnimation::animationTick);
}

void TrayAnimation::StartIconAnimation()
{
    setEnabled(true);
}

void TrayAnimation::chooseSpeed(int i)
{
    if (validSpeed(i)) {
        const int unchecked = m_checkedItem;
        // Changing the interval keeps the run's count: a run half done finishes at the new pace.
        m_timer.setInterval(kSpeeds[i].intervalMs);
        applyTimerState();
        m_checkedItem = i;
        m_speed = i;
        Q_EMIT speedChecked(unchecked, i);
    }
    StartIconAnimation();
}

void TrayAnimation::animationTick()
{
    ++m_frame;
    ++m_runTicks;
    if (m_frame > kFrameCount)
        m_frame = 1;
    Q_EMIT frameChanged(m_frame);
    if (m_runTicks > kTicksPerRun - 1) {
        m_runTicks = 0;
        setEnabled(false);
    }
}

void TrayAnimation::setEnabled(bool enabled)
{
    m_enabled = enabled;
    applyTimerState();
}

void TrayAnimation::applyTimerState()
{
    // A QTimer with interval 0 would fire on each pass of the event loop, so it stays stopped
    // until a speed is chosen.
    const bool shouldRun = m_enabled && m_timer.interval() > 0;
    if (shouldRun && !m_timer.isActive())
        m_timer.start();
    else if (!shouldRun && m_timer.isActive())
        m_timer.stop();
}
