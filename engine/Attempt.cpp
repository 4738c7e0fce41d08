#include "engine/Attempt.h"

#include "engine/LocaleText.h"
#include "engine/MeterMath.h"
#include "engine/Rounding.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

LocalMoment LocalMoment::at(OleDate local)
{
    const QDateTime dt(local.date(), local.time(), Qt::LocalTime);
    return {local, dt.isValid() ? dt.offsetFromUtc() : 0};
}

QString LocalMoment::isoText() const
{
    const QDateTime dt = local.toDateTime();
    const int offset = std::abs(utcOffsetSeconds);
    QString text = QStringLiteral("%1T%2%3%4:%5")
                       .arg(dt.date().toString(Qt::ISODate), dt.time().toString(QStringLiteral("HH:mm:ss")),
                            utcOffsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                       .arg(offset / 3600, 2, 10, QLatin1Char('0'))
                       .arg(offset / 60 % 60, 2, 10, QLatin1Char('0'));
    // Offsets of whole minutes are all ISO 8601 has; the older local mean times keep their seconds.
    if (offset % 60)
        text += QStringLiteral(":%1").arg(offset % 60, 2, 10, QLatin1Char('0'));
    return text;
}

std::optional<LocalMoment> LocalMoment::fromIsoText(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(?:Z|([+-])(\d\d):?(\d\d)(?::(\d\d))?)$)"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    auto number = [&m](int group) { return m.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offset = 0;
    if (m.hasCaptured(7)) {
        if (number(9) > 59 || number(10) > 59)
            return std::nullopt;
        offset = number(8) * 3600 + number(9) * 60 + number(10);
        if (offset > 18 * 3600)
            return std::nullopt;
        if (m.captured(7) == QLatin1String("-"))
            offset = -offset;
    }
    return LocalMoment{OleDate::fromDateTime(date, time), offset};
}

Currency Currency::ofLocale()
{
    const LocaleSymbols symbols = DefaultLocaleSymbols();
    return {symbols.currencyIsoCode, symbols.currencySymbol};
}

QString AttemptEndingText(AttemptEnding ending)
{
    switch (ending) {
    case AttemptEnding::DateTyped:
        return QStringLiteral("date typed");
    case AttemptEnding::StartedAgain:
        break;
    }
    return QStringLiteral("started again");
}

std::optional<AttemptEnding> ReadAttemptEnding(const QString &text)
{
    for (AttemptEnding e : {AttemptEnding::StartedAgain, AttemptEnding::DateTyped}) {
        if (text.trimmed().compare(AttemptEndingText(e), Qt::CaseInsensitive) == 0)
            return e;
    }
    return std::nullopt;
}

QString CleanNote(const QString &note)
{
    QString clean;
    clean.reserve(note.size());
    for (qsizetype i = 0; i < note.size(); ++i) {
        const QChar c = note.at(i);
        if (c == u'\r') {
            clean += u'\n';
            if (i + 1 < note.size() && note.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n' || c == u'\t' || c.category() != QChar::Other_Control) {
            clean += c;
        }
    }
    clean = clean.trimmed();
    if (clean.size() > kMaxNoteLength) {
        // Never half of a character beyond the basic plane.
        qsizetype cut = kMaxNoteLength;
        if (clean.at(cut - 1).isHighSurrogate())
            --cut;
        clean.truncate(cut);
        clean = clean.trimmed();
    }
    return clean;
}

Attempt CountAttempt(const AttemptDetails &details, LocalMoment start, LocalMoment end, AttemptEnding ending,
                     const QString &note)
{
    Attempt a;
    a.details = details;
    if (!a.details.price)
        a.details.price = ReadCurrencyAmount(details.priceText);
    a.start = start;
    a.end = end;
    a.ending = ending;
    a.note = CleanNote(note);
    // As the meters count it, a quit moment ahead included.
    const double days = std::fabs(end.local - start.local);
    a.unitsNotConsumed = UnitsNotConsumed(days, details.amountText, details.slippageText, details.periodDays);
    if (a.details.price) {
        double money = 0;
        ComputeMoneySaved(a.unitsNotConsumed, *a.details.price, LeadingNumber(details.packSize), money);
        a.moneySaved = RoundDecimalsHalfEven(money, CurrencyDigits());
    }
    return a;
}
