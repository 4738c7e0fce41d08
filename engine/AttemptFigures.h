#pragma once

#include "engine/Attempt.h"

#include <QList>
#include <QtGlobal>

#include <optional>

// Money saved over several attempts, for one currency.
struct MoneyTotal
{
    Currency currency;
    double amount = 0;
    friend bool operator==(const MoneyTotal &, const MoneyTotal &) = default;
};

// The figures over a vice's attempts. The attempts counted are the ones kept and the current one
// once it has begun: a quit moment still ahead is no attempt yet, and adds neither time, units nor
// money (its time to go is told apart).
struct AttemptFigures
{
    int attempts = 0;
    bool currentHasBegun = false;
    qint64 currentSeconds = 0;      // time free in the current attempt; 0 until it begins
    qint64 secondsUntilStart = 0;   // a quit moment ahead: the time still to go
    qint64 longestSeconds = 0;
    bool longestIsCurrent = false;  // the current attempt is the longest (ties go to it)
    qint64 averageSeconds = 0;      // halves to even
    qint64 totalSeconds = 0;
    qint64 totalUnits = 0;
    // One total per currency: the current attempt's currency first, then as they first appear.
    QList<MoneyTotal> totalMoney;

    friend bool operator==(const AttemptFigures &, const AttemptFigures &) = default;
};

// current: the quit details in force, counted from the quit moment to now (none for no attempt).
AttemptFigures FiguresOf(const QList<Attempt> &kept, const std::optional<Attempt> &current);
