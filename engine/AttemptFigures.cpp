#include "engine/AttemptFigures.h"

#include "engine/Rounding.h"

namespace {

void addMoney(QList<MoneyTotal> &totals, const Attempt &a)
{
    if (!a.moneySaved)
        return;
    for (MoneyTotal &t : totals) {
        if (t.currency == a.details.currency) {
            t.amount += *a.moneySaved;
            return;
        }
    }
    totals.append({a.details.currency, *a.moneySaved});
}

} // namespace

AttemptFigures FiguresOf(const QList<Attempt> &kept, const std::optional<Attempt> &current)
{
    AttemptFigures f;
    auto count = [&f](const Attempt &a) {
        ++f.attempts;
        f.totalSeconds += a.seconds();
        f.totalUnits += a.unitsNotConsumed;
        addMoney(f.totalMoney, a);
    };
    if (current) {
        if (current->hasBegun()) {
            f.currentHasBegun = true;
            f.currentSeconds = current->seconds();
            f.longestSeconds = f.currentSeconds;
            f.longestIsCurrent = true;
            count(*current);
        } else {
            f.secondsUntilStart = -current->seconds();
        }
    }
    for (const Attempt &a : kept) {
        if (a.seconds() > f.longestSeconds) {
            f.longestSeconds = a.seconds();
            f.longestIsCurrent = false;
        }
        count(a);
    }
    if (f.attempts > 0)
        f.averageSeconds = RoundHalfEvenToInt64(double(f.totalSeconds) / f.attempts);
    return f;
}
