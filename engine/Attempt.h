#pragma once

#include "engine/OleDate.h"
#include "engine/Reading.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// A moment as the user lived it: the local wall-clock time and the offset from UTC in force then,
// so that an attempt read on another machine, or after a move, still says when it was.
struct LocalMoment
{
    OleDate local;
    int utcOffsetSeconds = 0;

    // The offset the system's time-zone rules give this local time.
    static LocalMoment at(OleDate local);

    // ISO 8601 with the offset: "2024-03-01T08:00:00+01:00".
    QString isoText() const;
    // That form; "Z" for UTC too. Nothing for any other text.
    static std::optional<LocalMoment> fromIsoText(const QString &text);

    friend bool operator==(const LocalMoment &, const LocalMoment &) = default;
};

// The currency a price was written in: the one of the user's locale at the time.
struct Currency
{
    QString isoCode; // "USD"; empty where the locale names none
    QString symbol;  // "$"

    static Currency ofLocale();
    // What names it in a file or a column: the code, or the symbol where there is no code.
    QString name() const { return isoCode.isEmpty() ? symbol : isoCode; }

    friend bool operator==(const Currency &, const Currency &) = default;
};

// The quit details an attempt was counted with.
struct AttemptDetails
{
    QString vice;             // the vice list's text, which is also its settings section
    QString viceName;         // what the vice counts, at the time ("Cigarettes", a custom vice's own name)
    QString amountText;       // units per period before quitting, as typed
    QString periodCaption;    // "per day"
    double periodDays = 1.0;  // the period's length in days
    QString priceText;        // the price of a pack, as typed ("$2.70")
    std::optional<CurrencyAmount> price; // as read; counting reads priceText when it is not given
    Currency currency;
    QString packSize;         // the pack size's caption ("20")
    QString slippageText;     // units consumed since the quit moment, as typed

    friend bool operator==(const AttemptDetails &, const AttemptDetails &) = default;
};

enum class AttemptEnding { StartedAgain, DateTyped };

// How an ending is written ("started again", "date typed"), and read back in any letter case.
QString AttemptEndingText(AttemptEnding ending);
std::optional<AttemptEnding> ReadAttemptEnding(const QString &text);

// One quit attempt of a vice: from its quit moment to the moment it ended, with the figures the
// meters reached.
struct Attempt
{
    // Where it is kept (its section in the settings file); empty until it is stored.
    QString id;
    AttemptDetails details;
    LocalMoment start;
    LocalMoment end;
    qint32 unitsNotConsumed = 0;
    std::optional<double> moneySaved; // in the details' currency; none when the price did not read
    AttemptEnding ending = AttemptEnding::StartedAgain;
    QString note;

    // Its length on the wall clock, as the time meter counts: negative for a quit moment still ahead.
    qint64 seconds() const { return end.local.seconds() - start.local.seconds(); }
    bool hasBegun() const { return seconds() > 0; }
    // The same attempt, wherever it is kept: the same vice, start and end.
    bool sameAttempt(const Attempt &other) const
    {
        return details.vice == other.details.vice && start == other.start && end == other.end;
    }

    friend bool operator==(const Attempt &, const Attempt &) = default;
};

// The longest note kept, in characters.
constexpr int kMaxNoteLength = 500;

// A note as it is kept: plain text, line breaks as "\n", no other control characters, no blanks
// at either end, at most kMaxNoteLength characters.
QString CleanNote(const QString &note);

// The attempt from start to end counted with these details, by the meters' own arithmetic and
// reading rules: units not consumed over the time between, less the slippage; the money they
// would have cost, rounded to the locale's currency decimals (none when the price does not read).
Attempt CountAttempt(const AttemptDetails &details, LocalMoment start, LocalMoment end, AttemptEnding ending,
                     const QString &note = QString());
