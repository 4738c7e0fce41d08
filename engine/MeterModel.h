#pragma once

#include "engine/MilestoneState.h"
#include "engine/QuitDetails.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The vice the meters count: its words, and what its two periods and two pack sizes measure.
struct MeteredVice
{
    QString vice = QStringLiteral("Cigarettes"); // plural noun, capitalised
    QString verb = QStringLiteral("smoked");     // past participle of consuming it
    // The units not consumed, as the list of last milestones and the milestone notices name them
    // ("Cigarettes not smoked", with "&&" for a shown "&").
    QString unitsHeading;
    std::array<double, 2> periodDays{30, 30};
    std::array<double, 2> packSizes{20, 25};

    bool operator==(const MeteredVice &) const = default;
};

// The meter headings as the vice captions last made them, with the direction of time and the
// vice's words they were made for.
struct MeterHeadings
{
    QString time;  // above the time meter ("Months passed")
    QString units; // above the units meter ("Cigarettes not smoked", with "&&" for a shown "&")
    QString money; // above the money meter ("Saved")
    bool countingDown = false;
    QString vice, verb;

    bool operator==(const MeterHeadings &) const = default;
};

// The current vice's quit details and the meters' settings: what a tick counts with. Each piece
// has one way in, named for what puts it there: the window's edits (through the meter engine),
// loading a vice (the vice switcher), the vice captions, the options.
class MeterModel
{
public:
    const QuitDetails &quit() const { return m_quit; }
    const MeteredVice &vice() const { return m_vice; }
    qint16 timeUnit() const { return m_timeUnit; } // 0 Years .. 6 Seconds
    bool metersShown() const { return m_metersShown; } // rolling counters, or the figures in words
    const MilestoneState &milestones() const { return m_milestones; }
    const MeterHeadings &headings() const { return m_headings; }
    bool soundsOn() const { return m_soundsOn; }         // the user's switch of the milestone sounds
    bool soundsPaused() const { return m_soundsPaused; } // they wait while the user edits
    int currencyDigits() const { return m_currencyDigits; } // the locale's currency decimals

    // One detail edited: as entered, and what it reads as.
    void setQuitDate(const QDate &date);
    void setQuitTime(const QTime &time);
    void setAmountText(const QString &text);
    void setSlippageText(const QString &text);
    void setPriceText(const QString &text);
    void choosePack(int option);
    void choosePeriod(int option);
    void setTimeUnit(qint16 unit);
    // Every detail at once, as a vice's defaults or its section give them.
    void setEntries(const QuitEntries &entries);
    void load(const QuitEntries &entries, qint16 timeUnit, const MilestoneState &milestones);
    // A vice put on the window: the chosen period and pack count with its lengths and sizes.
    void applyVice(const MeteredVice &vice);
    // The records as a tick or the list of last milestones left them.
    void recordMilestones(const MilestoneState &milestones) { m_milestones = milestones; }
    void setHeadings(const MeterHeadings &headings) { m_headings = headings; }
    void setMetersShown(bool shown) { m_metersShown = shown; }
    void setSoundsOn(bool on) { m_soundsOn = on; }
    void setSoundsPaused(bool paused) { m_soundsPaused = paused; }
    void setCurrencyDigits(int digits) { m_currencyDigits = digits; }

private:
    void countOptions();

    QuitDetails m_quit;
    MeteredVice m_vice;
    qint16 m_timeUnit = 1;
    bool m_metersShown = true;
    MilestoneState m_milestones;
    MeterHeadings m_headings;
    bool m_soundsOn = true;
    bool m_soundsPaused = false;
    int m_currencyDigits = 2;
};
