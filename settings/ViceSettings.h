#pragma once

#include "engine/Clock.h"
#include "engine/MilestoneState.h"
#include "engine/QuitDetails.h"
#include "settings/SettingsFile.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>

// What a vice's section holds: its quit details as entered, the display unit and the milestone
// records.
struct StoredVice : QuitEntries
{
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
// The same over values held elsewhere (a data file's): value(key, def) gives a key's text, def when
// there is none.
using StoredValueLookup = std::function<QString(const QString &key, const QString &def)>;
StoredVice ReadStoredVice(const StoredValueLookup &value, const StoredVice &current, const ViceDefaults &defaults,
                          const Clock &clock);
// Reads only the keys a vice's section holds over current, as a change another program made is
// read: a missing key, or a section that is gone, leaves current's value, a value that cannot be
// read too.
StoredVice ReadStoredViceChange(const SettingsFile &file, const QString &section, const StoredVice &current);
// Writes every key of a vice's section, as one replacement of the file.
void WriteStoredVice(SettingsFile &file, const QString &section, const StoredVice &vice);

// Whether two records hold the same quit details: the quit moment, the amount, the slippage, the
// price and the options chosen; the display unit and the milestones, which move by themselves,
// do not count.
bool SameQuitDetails(const StoredVice &a, const StoredVice &b);
// Whether a vice still holds what a first start at firstStart gave it: its defaults, with the quit
// moment at the first start (start-up reads the clock once more after recording it, so a moment
// less than a minute later counts too).
bool HoldsFirstStartDetails(const StoredVice &vice, const ViceDefaults &defaults, OleDate firstStart);
