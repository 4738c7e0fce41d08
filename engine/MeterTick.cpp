#include "engine/MeterTick.h"

#include "engine/LocaleText.h"
#include "engine/MeterMath.h"
#include "engine/Milestones.h"
#include "engine/Reading.h"
#include "engine/Rounding.h"

#include <QCoreApplication>

#include <cmath>

bool MeterEngine::Sink::countingDown() const { return m_engine.m_state.countingDown; }
void MeterEngine::Sink::updateViceCaptions() { m_engine.m_host.updateViceCaptions(); }
void MeterEngine::Sink::startIconAnimation() { m_engine.m_host.StartIconAnimation(); }
void MeterEngine::Sink::setElapsedSeconds(qint64 seconds) { m_engine.m_state.elapsedSeconds = seconds; }

MeterEngine::MeterEngine(MeterState &state, MeterView &view, MeterTickHost &host, const Clock &clock,
                         SoundPlayer *sounds)
    : m_state(state), m_view(view), m_host(host), m_clock(clock), m_sounds(sounds)
{
}

void MeterEngine::MeterTick()
{
    if (m_state.tickBusy)
        return;
    if (!m_host.meterTimerEnabled())
        return;
    m_state.tickBusy = true;
    const MilestoneCounts milestonesBefore(m_state.milestones);
    tickBody();
    if (milestonesReached)
        reportMilestones(milestonesBefore);
    m_state.tickBusy = false;
}

void MeterEngine::tickBody()
{
    MeterState &s = m_state;

    if (s.soundsPaused) {
        ++s.pauseTicks;
        if (s.pauseTicks > 10) {
            s.pauseTicks = 0;
            setSoundsPaused(false);
        }
    }

    m_host.updateViceCaptions();
    const OleDate now = m_clock.now();

    // The two texts share their calendar parts; each call still has its own effects.
    ElapsedParts parts;
    MeterReading &shown = s.reading;
    const QString longText = ElapsedText(now, s.quitMoment, s.timeUnit, false, false, &m_sink, &parts);
    shown.timeText = longText;
    m_view.setTimeResult(longText);
    shown.shortTimeText = ElapsedText(now, s.quitMoment, s.timeUnit, true, false, &m_sink, &parts);

    const double elapsedDays = std::fabs(now - s.quitMoment);
    const QuitDetails &quit = s.quit;
    const qint32 units = UnitsNotConsumed(elapsedDays, quit.amount, quit.slippage, s.periodFactor);

    // An unreadable price skips the money statement as a whole: label and amount stay.
    if (quit.price) {
        double money = 0;
        shown.moneyText = ComputeMoneySaved(units, *quit.price, quit.packSize, money);
        s.moneySaved = money;
        m_view.setMoneyResult(shown.moneyText);
    }

    const MeterOdometers odometers = m_view.odometers();

    if (units != s.lastUnits) {
        shown.unitsText = FormatGrouped(units);
        m_view.setUnitsResult(shown.unitsText);
        if (odometers.cigs)
            odometers.cigs->setValue(units);
        s.lastUnits = units;
        ::UpdateMilestoneIncrements(s, odometers);
        if (!s.countingDown)
            CheckUnitsMilestone(s.milestones, units, now, {m_sounds, soundsMayPlay()});
        ShowLastMilestones();
    }

    // After the units: the tooltip carries this tick's figures, from the first tick on.
    //: The tray icon's tooltip: the time in short form, the units not consumed, the money saved.
    shown.tooltip = QCoreApplication::translate("MeterTick", "%1. %2. %3")
                        .arg(shown.shortTimeText, shown.unitsText, shown.moneyText);
    m_host.showTrayTip(shown.tooltip);

    const double money = s.moneySaved.value_or(0);
    if (money != s.lastMoney) {
        if (odometers.money)
            odometers.money->setValue(RoundDecimalsHalfEven(money, 2));
        s.lastMoney = money;
        ::UpdateMilestoneIncrements(s, odometers);
        if (!s.countingDown)
            CheckMoneyMilestone(s.milestones, s.moneySaved, now, {m_sounds, soundsMayPlay()});
        ShowLastMilestones();
    }

    const qint64 elapsed = s.elapsedSeconds.value_or(0);
    if (elapsed != s.lastElapsed) {
        const QChar letter = UnitLetter(s.timeUnit);
        if (!letter.isNull() && odometers.seconds)
            odometers.seconds->setValue(std::fabs(ElapsedInUnit(letter, s.quitMoment, now)));
        s.lastElapsed = elapsed;
        // No increment update here: the time step stays as the last units, money or list
        // rebuild left it.
        if (!s.countingDown)
            CheckTimeMilestone(
                s.milestones, s.elapsedSeconds, now,
                [&] { return StoredElapsedText(now, s.quitMoment, s.timeUnit, &parts); },
                {m_sounds, soundsMayPlay()}, [this] { ShowLastMilestones(); });
    }
}

void MeterEngine::PauseEffects()
{
    setSoundsPaused(true);
    m_state.pauseTicks = 0;
}

void MeterEngine::ResumeEffects()
{
    setSoundsPaused(false);
    m_state.pauseTicks = 0;
}

void MeterEngine::setSoundsPaused(bool paused)
{
    m_state.soundsPaused = paused;
    m_view.showSoundsPaused(paused);
}

bool MeterEngine::soundsMayPlay() const
{
    return !m_state.soundsPaused && m_state.soundsOn;
}

void MeterEngine::TakeQuitInputs()
{
    m_state.quit = ReadQuitDetails(m_view.quitInputs());
}

void MeterEngine::ReadPeriodFactor()
{
    TakeQuitInputs();
    m_state.periodFactor = ::ReadPeriodFactor(m_view.perDaySelected(), m_view.perDayTag(),
                                              m_view.perWeekTag());
}

void MeterEngine::ShowLastMilestones()
{
    ::ShowLastMilestones(m_state, m_view, m_view.odometers());
}

void MeterEngine::TakeTimeUnit(int index)
{
    m_state.timeUnit = RoundHalfEven<qint16>(double(index));
    ApplyTimeOdometerDecimals(m_view.odometers().seconds, m_state.timeUnit);
    MeterTick();
}

void MeterEngine::onCigarettesChanged()
{
    PauseEffects();
    TakeQuitInputs();
    MeterTick();
}

void MeterEngine::onCigarettesGotFocus() { PauseEffects(); }
void MeterEngine::onCigarettesLostFocus() { ResumeEffects(); }

void MeterEngine::onDateChanged()
{
    PauseEffects();
    TakeQuitInputs();
    m_host.updateViceCaptions();
    MeterTick();
}

void MeterEngine::onDateGotFocus() { PauseEffects(); }
void MeterEngine::onDateLostFocus() { ResumeEffects(); }

void MeterEngine::onPackClicked()
{
    PauseEffects();
    TakeQuitInputs();
    MeterTick();
}

void MeterEngine::onPeriodClicked()
{
    PauseEffects();
    ReadPeriodFactor();
    MeterTick();
}

void MeterEngine::onOptionGotFocus() { PauseEffects(); }
void MeterEngine::onOptionLostFocus() { ResumeEffects(); }

void MeterEngine::onPriceChanged()
{
    PauseEffects();
    TakeQuitInputs();
    if (!m_host.startingUp())
        MeterTick();
}

void MeterEngine::onPriceGotFocus() { PauseEffects(); }

void MeterEngine::onPriceLostFocus()
{
    ResumeEffects();
    const CurrencyAmount amount = m_state.quit.price.value_or(CurrencyAmount{});
    m_view.setPriceText(FormatCurrency(amount.toDouble()));
}

void MeterEngine::onSlippageChanged()
{
    PauseEffects();
    TakeQuitInputs();
    if (!m_host.startingUp())
        MeterTick();
}

void MeterEngine::onSlippageGotFocus() { PauseEffects(); }

void MeterEngine::reportMilestones(const MilestoneCounts &before)
{
    ReachedMilestones reached(before, m_state.milestones);
    if (!reached.any())
        return;
    reached.records = m_state.milestones;
    reached.unitsHeading = m_view.unitsHeading();
    reached.editPause = m_state.soundsPaused;
    milestonesReached(reached);
}
