#pragma once

#include "engine/Clock.h"
#include "engine/MeterState.h"
#include "settings/SettingsFile.h"

#include <QDate>
#include <QString>
#include <QTime>

// The main window's quit-detail inputs as the per-vice save and load see them. Setting an input
// from code runs its change handling at once, as a user's edit would.
class QuitDetailsView
{
public:
    virtual ~QuitDetailsView() = default;
    virtual QDate quitDate() const = 0;
    virtual QTime quitTime() const = 0;
    virtual void setQuitDate(const QDate &date) = 0;
    virtual void setQuitTime(const QTime &time) = 0;
    virtual QString amountText() const = 0;       // Cigarettes
    virtual void setAmountText(const QString &text) = 0;
    virtual QString slippageText() const = 0;     // Slippage
    virtual void setSlippageText(const QString &text) = 0;
    virtual QString priceText() const = 0;        // PricePerPack
    virtual void setPriceText(const QString &text) = 0;
    // Option buttons: 0 the first (packof20, perDay), 1 the second (packof25, perWeek).
    virtual bool packSelected(int which) const = 0;
    virtual void setPackSelected(int which, bool selected) = 0;
    virtual bool periodSelected(int which) const = 0;
    virtual void setPeriodSelected(int which, bool selected) = 0;
    // Selects an entry of the time-unit list, which runs its handling.
    virtual void setTimeUnitIndex(int index) = 0;
};

// What a vice's section holds: its quit details as typed, which options are chosen, the display
// unit and the milestone records.
struct StoredVice
{
    // Which of two option buttons is chosen: the first, the second, or neither (both stored "False").
    static constexpr int kNoOption = -1;

    QDate quitDate;
    QTime quitTime;
    QString amountText;
    QString slippageText;
    QString priceText;
    int packOption = 0;   // 0 the first pack size, 1 the second
    int periodOption = 0; // 0 the first period, 1 the second
    qint16 timeUnit = 1;  // 0 Years .. 6 Seconds
    MilestoneState milestones;

    bool operator==(const StoredVice &) const = default;
};

// Defaults of the current vice for the keys that fall back to it.
struct ViceDefaults
{
    QString quantity;
    QString slippage;
    QString price;
};

// Reads a vice's section over current, the vice as it stands: a missing key takes its default (the
// amount, slippage and price the vice's, the display unit current's), a value that cannot be read
// keeps current's (or the default's, for option truths and milestone numbers), and the quit moment
// is now when the section has no readable date or time.
StoredVice ReadStoredVice(const SettingsFile &file, const QString &section, const StoredVice &current,
                          const ViceDefaults &defaults, const Clock &clock);
// Writes every key of a vice's section, as one replacement of the file.
void WriteStoredVice(SettingsFile &file, const QString &section, const StoredVice &vice);

// The current vice's section: quit details, display unit and milestone state, as one replacement
// of the file.
void SaveViceSettings(SettingsFile &file, const QString &section, const QuitDetailsView &view,
                      const MeterState &state);

// Reads a vice's section into the inputs and the state. A non-empty section name first becomes
// the current vice's name. Missing or unreadable values keep their defaults.
void LoadViceSettings(SettingsFile &file, const QString &section, QString &viceName,
                      QuitDetailsView &view, MeterState &state, const ViceDefaults &defaults,
                      const Clock &clock);
