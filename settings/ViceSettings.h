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

// The current vice's section: quit details, display unit and milestone state, as one replacement
// of the file.
void SaveViceSettings(SettingsFile &file, const QString &section, const QuitDetailsView &view,
                      const MeterState &state);

// Defaults of the current vice for the keys that fall back to it.
struct ViceDefaults
{
    QString quantity;
    QString slippage;
    QString price;
};

// Reads a vice's section into the inputs and the state. A non-empty section name first becomes
// the current vice's name. Missing or unreadable values keep their defaults.
void LoadViceSettings(SettingsFile &file, const QString &section, QString &viceName,
                      QuitDetailsView &view, MeterState &state, const ViceDefaults &defaults,
                      const Clock &clock);
