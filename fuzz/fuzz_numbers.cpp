// Any text through the number, amount, truth, date and time readers under several locales: no
// crash, no undefined behaviour, finite results, and what the writers give reads back the same.
#include "engine/Reading.h"
#include "settings/ValueForms.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_numbers: %s\n", what);
        std::abort();
    }
}

void readAll(const QString &text, qint32 lo, qint32 hi)
{
    const QLocale locale;
    if (const auto v = ReadsAsNumber(text)) {
        check(std::isfinite(*v) && !(*v == 0.0 && std::signbit(*v)), "ReadsAsNumber not finite");
        // As the locale writes it, in plain digits (Qt cannot read its own exponent forms everywhere).
        if (std::fabs(*v) < 1e12) {
            const auto back = ReadsAsNumber(locale.toString(*v, 'f', 6));
            check(back && std::fabs(*back - *v) <= 1e-6, "locale number text does not read back");
        }
    }

    const double leading = LeadingNumber(text);
    check(!std::isnan(leading), "LeadingNumber NaN");
    const float asFloat = float(std::clamp(std::isfinite(leading) ? leading : 0.0,
                                           -double(std::numeric_limits<float>::max()),
                                           double(std::numeric_limits<float>::max())));
    check(float(ReadPosition(PositionText(leading))) == asFloat, "position does not read back");

    if (const auto a = ReadCurrencyAmount(text)) {
        check(a->tenThousandths > -1000000000000000000LL && a->tenThousandths < 1000000000000000000LL,
              "currency amount out of range");
        // An amount as the locale writes it reads back (within the digits a double holds).
        if (a->tenThousandths > -10000000000000LL && a->tenThousandths < 10000000000000LL)
            check(ReadCurrencyAmount(locale.toString(a->toDouble(), 'f', 4)) == a, "locale amount does not read back");
    }

    if (const auto n = ReadNumber(text)) {
        check(std::isfinite(*n), "ReadNumber not finite");
        check(ReadNumber(NumberText(*n)) == *n, "number does not read back");
        check(ReadsAsNumber(NumberText(*n)).has_value(), "number text does not read as a number");
    }

    if (const auto w = ReadWholeNumber(text, lo, hi)) {
        check(*w >= lo && *w <= hi, "whole number outside its range");
        check(ReadWholeNumber(WholeNumberText(*w), lo, hi) == w, "whole number does not read back");
    }

    if (const auto b = ReadTruth(text))
        check(ReadTruth(TruthText(*b)) == b, "truth does not read back");

    if (const auto d = ReadDate(text)) {
        check(d->isValid() && d->year() >= 100 && d->year() <= 9999, "date outside its range");
        check(ReadDate(DateText(*d)) == d, "date does not read back");
    }
    if (const auto t = ReadTime(text)) {
        check(t->isValid() && t->msec() == 0, "time not whole seconds");
        check(ReadTime(TimeText(*t)) == t, "time does not read back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QList<QLocale> locales = {QLocale::c(), QLocale(QStringLiteral("en_US")),
                                           QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("fr_CH")),
                                           QLocale(QStringLiteral("ar_EG")), QLocale(QStringLiteral("hi_IN"))};
    if (size < 3)
        return 0;
    QLocale::setDefault(locales[data[0] % locales.size()]);
    // Ranges: the full 32-bit one, 16-bit, or a small list index.
    static const qint32 ranges[][2] = {{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()},
                                       {kWhole16Min, kWhole16Max},
                                       {0, 6}};
    const auto &range = ranges[data[1] % 3];
    const char *rest = reinterpret_cast<const char *>(data + 2);
    const qsizetype n = qsizetype(size - 2);
    readAll(QString::fromUtf8(rest, n), range[0], range[1]);
    // The same bytes as UTF-16, which reaches lone surrogates and any other code unit.
    readAll(QString(reinterpret_cast<const QChar *>(rest), n / 2), range[0], range[1]);
    return 0;
}
