/*
 * Computes one tick of the meters and runs it for the program. The free MeterTick reads the model,
 * compares the new figures with those kept in the progress, runs the milestone checks on a copy of
 * the records and returns the outcome as a reading. The engine then writes the records back to the
 * model and hands the reading to the host. Edits take the same path after pausing the sounds and
 * storing the new value.
 */
#include "engine/MeterTick.h"

#include "engine/ElapsedTime.h"
#include "engine/LastMilestones.h"
#include "engine/LocaleText.h"
#include "engine/MeterMath.h"
#include "engine/Milestones.h"
#include "engine/Rounding.h"
#include "engine/ShownLanguage.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The list of last milestones into the reading when it reads differently now.
void listLastMilestones(MilestoneState &m, MeterProgress &p, const MeterModel &model, bool countingDown,
                        MeterReading &r)
{
    const QString text = ShowLastMilestones(m, p, model, countingDown, r);
    // The last text is remembered, so an unchanged list leaves the reading's optional empty.
    if (text != p.lastMilestones) {
        p.lastMilestones = text;
        r.lastMilestones = text;
    }
}

} // namespace

MeterReading MeterTick(const MeterModel &model, MeterProgress &p, OleDate now)
{
    MeterReading r;
    r.ticked = true;
    // The model is const here, so the checks work on this copy, which goes back to the caller in
    // r.records.
    MilestoneState m = model.milestones();
    const MilestoneCounts before(m);

    bool paused = model.soundsPaused();
    // The count is raised before it is compared: ticks 1 to 10 stay paused and the 11th lifts the
    // pause. An edit's own tick counts as the first. Clearing the local flag lets this same tick
    // play sounds, while the model's flag changes only when the engine acts on soundsPauseEnded.
    if (paused && ++p.pauseTicks > 10) {
        p.pauseTicks = 0;
        paused = false;
        r.soundsPauseEnded = true;
    }

    const QuitDetails &quit = model.quit();
    const OleDate quitMoment = quit.quitMoment();
    const int unit = model.timeUnit();
    MeterFigures &f = p.shown;
    // A quit moment equal to now counts as ahead.
    const bool countingDown = quitMoment >= now;
    // Compared before the line below overwrites the old direction.
    r.countingDownChanged = countingDown != f.countingDown;
    f.countingDown = countingDown;
    f.elapsedSeconds = std::abs(now.seconds() - quitMoment.seconds());
    // Zero seconds counts as a whole minute too: 0 and 120 start the animation, 121 does not.
    r.iconAnimationStarts = f.elapsedSeconds % 60 == 0;

    // The two texts share their calendar parts.
    ElapsedParts parts;
    f.timeText = ElapsedText(now, quitMoment, unit, false, &parts);
    f.shortTimeText = ElapsedText(now, quitMoment, unit, true, &parts);

    // The distance is taken without its sign, so units also count before the quit moment, but no
    // milestone is checked then.
    const double elapsedDays = std::fabs(now - quitMoment);
    const qint32 units = UnitsNotConsumed(elapsedDays, quit.amount, quit.slippage, quit.periodDays);

    // An unreadable price skips the money statement as a whole: text and amount stay.
    if (quit.price) {
        double money = 0;
        f.moneyText = ComputeMoneySaved(units, *quit.price, quit.packSize, money);
        f.moneySaved = money;
        r.moneyRead = true;
    }

    // The list of last milestones follows any change of the units or the money and a time
    // milestone: rebuilt once, after the checks.
    bool listChanged = false;
    MilestoneMoment moment(now);
    if (units != p.lastUnits) {
        f.units = units;
        f.unitsText = FormatGrouped(units);
        r.unitsChanged = true;
        r.unitsCounter.value = units;
        p.lastUnits = units;
        // The steps are brought up to date before the check, which works on the same records.
        UpdateMilestoneIncrements(m, p, unit, model.currencyDigits(), r);
        if (!countingDown)
            CheckUnitsMilestone(m, units, moment);
        listChanged = true;
    }

    // After the units: the tooltip carries this tick's figures, from the first tick on.
    //: The tray icon's tooltip: the time in short form, the units not consumed, the money saved.
    static const KeptTranslation tooltip("MeterTick", QT_TRANSLATE_NOOP("MeterTick", "%1. %2. %3"));
    f.tooltip = tooltip.text().arg(f.shortTimeText, f.unitsText, f.moneyText);

    // Until a price has been read this is 0 and equals the initial lastMoney, so the money steps
    // are skipped. Later an unreadable price leaves the old amount, which is no change either.
    const double money = f.moneySaved.value_or(0);
    if (money != p.lastMoney) {
        r.moneyCounter.value = RoundDecimalsHalfEven(money, 2);
        // The unrounded amount is remembered, so a change too small to show in two decimals still
        // counts as one.
        p.lastMoney = money;
        UpdateMilestoneIncrements(m, p, unit, model.currencyDigits(), r);
        if (!countingDown)
            CheckMoneyMilestone(m, f.moneySaved, moment);
        listChanged = true;
    }

    // A second tick within the same second, such as one run by an edit, neither sets the time
    // counter nor checks the time milestone again.
    if (f.elapsedSeconds != p.lastElapsed) {
        const QChar letter = UnitLetter(unit);
        if (!letter.isNull())
            r.timeCounter.value = std::fabs(ElapsedInUnit(letter, quitMoment, now));
        p.lastElapsed = f.elapsedSeconds;
        // No increment update here: the time step stays as the last units, money or list
        // rebuild left it.
        if (!countingDown && CheckTimeMilestone(m, f.elapsedSeconds, moment))
            listChanged = true;
    }
    if (listChanged)
        listLastMilestones(m, p, model, countingDown, r);

    // Compared only after the checks and the list rebuild have finished with m, so the notice and
    // r.records carry the same final state.
    r.reached = ReachedMilestones(before, m);
    if (r.reached.any()) {
        r.reached.records = m;
        r.reached.unitsHeading = model.vice().unitsHeading;
        r.reached.editPause = paused;
    }
    r.soundsMayPlay = !paused && model.soundsOn();
    r.records = m;
    r.figures = f;
    return r;
}

MeterEngine::MeterEngine(MeterModel &model, MeterView &view, MeterTickHost &host, const Clock &clock)
    : m_model(model), m_view(view), m_host(host), m_clock(clock)
{
}

void MeterEngine::MeterTick()
{
    // The flag stays set until the host has shown the reading, so a tick set off from inside
    // showReading returns here instead of changing the progress midway.
    if (m_tickBusy || !m_host.meterTimerEnabled())
        return;
    m_tickBusy = true;
    const MeterReading reading = ::MeterTick(m_model, m_progress, m_clock.now());
    if (reading.soundsPauseEnded)
        setSoundsPaused(false);
    // The free MeterTick fills records on each run, so the dereference holds. The model gets them
    // before the host is called, so whatever reads the model from there finds the new records.
    m_model.recordMilestones(*reading.records);
    m_host.showReading(reading);
    m_tickBusy = false;
}

void MeterEngine::restartFigures()
{
    // An empty lastUnits differs from every count, and a lastMoney of 0 makes any other amount
    // count as changed. The rest of the progress is kept.
    m_progress.lastUnits.reset();
    m_progress.lastMoney = 0;
}

void MeterEngine::PauseEffects()
{
    setSoundsPaused(true);
    m_progress.pauseTicks = 0;
}

void MeterEngine::ResumeEffects()
{
    setSoundsPaused(false);
    m_progress.pauseTicks = 0;
}

void MeterEngine::setSoundsPaused(bool paused)
{
    m_model.setSoundsPaused(paused);
    m_view.showSoundsPaused(paused);
}

void MeterEngine::ShowLastMilestones()
{
    MeterReading reading;
    MilestoneState m = m_model.milestones();
    // The direction follows the tick's rule, with a quit moment equal to now counting as ahead.
    // The reading's ticked flag stays false, since no figures are computed here.
    listLastMilestones(m, m_progress, m_model, m_model.quit().quitMoment() >= m_clock.now(), reading);
    m_model.recordMilestones(m);
    reading.records = m;
    m_host.showReading(reading);
}

void MeterEngine::TakeTimeUnit(int index)
{
    m_model.setTimeUnit(RoundHalfEven<qint16>(double(index)));
    MeterReading reading;
    // The counter's shape goes out in a reading of its own, ahead of the tick, so it reaches the
    // host even when the tick returns early.
    ApplyTimeOdometerDecimals(reading.timeCounter, m_progress.timeCounter, m_model.timeUnit());
    m_host.showReading(reading);
    MeterTick();
}

void MeterEngine::edited()
{
    // Callers store the new value first, then this pauses before ticking, so a milestone reached
    // only because the figures jumped makes no sound.
    PauseEffects();
    MeterTick();
}

void MeterEngine::onQuitDateChanged(const QDate &date)
{
    m_model.setQuitDate(date);
    edited();
}

void MeterEngine::onQuitTimeChanged(const QTime &time)
{
    m_model.setQuitTime(time);
    edited();
}

void MeterEngine::onAmountChanged(const QString &text)
{
    m_model.setAmountText(text);
    edited();
}

void MeterEngine::onPackChosen(int option)
{
    m_model.choosePack(option);
    edited();
}

void MeterEngine::onPeriodChosen(int option)
{
    m_model.choosePeriod(option);
    edited();
}

void MeterEngine::onPriceChanged(const QString &text)
{
    // Not through edited(): during start-up the pause and the new value are still taken, and only
    // the tick is left out.
    PauseEffects();
    m_model.setPriceText(text);
    if (!m_host.startingUp())
        MeterTick();
}

void MeterEngine::onSlippageChanged(const QString &text)
{
    PauseEffects();
    m_model.setSlippageText(text);
    if (!m_host.startingUp())
        MeterTick();
}

void MeterEngine::rewritePriceAsCurrency()
{
    // A price that does not read is written as the default amount. If the text changes, the view
    // runs onPriceChanged, which reads the formatted price back into the model and pauses the
    // sounds again.
    const CurrencyAmount amount = m_model.quit().price.value_or(CurrencyAmount{});
    m_view.setPriceText(FormatCurrency(amount.toDouble()));
}
