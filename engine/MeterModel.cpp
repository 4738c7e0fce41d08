/*
 * Keeps the quit details both as entered and as the values read from them, so a tick can count
 * without parsing text. The period and pack options are only positions in the current vice's
 * arrays, so a change of option or of vice ends in countOptions, which refreshes the days and the
 * size the tick uses.
 */
#include "engine/MeterModel.h"

void MeterModel::setQuitDate(const QDate &date) { m_quit.entered.quitDate = date; }
void MeterModel::setQuitTime(const QTime &time) { m_quit.entered.quitTime = time; }

void MeterModel::setAmountText(const QString &text)
{
    m_quit.entered.amountText = text;
    m_quit.amount = ReadsAsNumber(text);
}

void MeterModel::setSlippageText(const QString &text)
{
    m_quit.entered.slippageText = text;
    m_quit.slippage = LeadingNumber(text);
}

void MeterModel::setPriceText(const QString &text)
{
    m_quit.entered.priceText = text;
    m_quit.price = ReadCurrencyAmount(text);
}

void MeterModel::choosePack(int option)
{
    m_quit.entered.packOption = option;
    countOptions();
}

void MeterModel::choosePeriod(int option)
{
    m_quit.entered.periodOption = option;
    countOptions();
}

void MeterModel::setTimeUnit(qint16 unit) { m_timeUnit = unit; }

void MeterModel::setEntries(const QuitEntries &entries)
{
    setQuitDate(entries.quitDate);
    setQuitTime(entries.quitTime);
    setAmountText(entries.amountText);
    setSlippageText(entries.slippageText);
    setPriceText(entries.priceText);
    // Both options are stored directly and counted once below, instead of counting after each.
    m_quit.entered.packOption = entries.packOption;
    m_quit.entered.periodOption = entries.periodOption;
    countOptions();
}

void MeterModel::load(const QuitEntries &entries, qint16 timeUnit, const MilestoneState &milestones)
{
    setEntries(entries);
    m_timeUnit = timeUnit;
    m_milestones = milestones;
}

void MeterModel::applyVice(const MeteredVice &vice)
{
    m_vice = vice;
    countOptions();
}

void MeterModel::countOptions()
{
    // Option 0 takes the first entry and every other value, even a negative one, the second, so a
    // stray option cannot index past the two-element arrays. With the default pack sizes, 0 gives
    // 20 and 1 gives 25.
    const auto which = [](int option) { return option == 0 ? size_t(0) : size_t(1); };
    m_quit.periodDays = m_vice.periodDays[which(m_quit.entered.periodOption)];
    m_quit.packSize = m_vice.packSizes[which(m_quit.entered.packOption)];
}
