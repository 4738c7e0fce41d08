/*
 * Turns quit attempts into sections of the settings text and back. Reading goes from the file's
 * bytes through attemptSections, which groups keys by header, to readAttempt, which builds an
 * attempt or says why it cannot; parsed keeps the result until the bytes differ. Changes go
 * through EditText with a function that works on the text it is handed, so new numbers, duplicates
 * and missing sections are judged against that text and not against the parsed list. What
 * storedText escapes and quotes, attemptSections has to undo, so the two must change together.
 */
#include "settings/AttemptHistory.h"

#include "settings/IniText.h"
#include "settings/SettingsLog.h"
#include "settings/ValueForms.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

const QString kPrefix = QStringLiteral("Attempt ");

namespace Key {
const QString vice = QStringLiteral("Vice");
const QString name = QStringLiteral("Name");
const QString start = QStringLiteral("Start");
const QString end = QStringLiteral("End");
const QString amount = QStringLiteral("Amount");
const QString period = QStringLiteral("Period");
const QString periodDays = QStringLiteral("PeriodDays");
const QString price = QStringLiteral("Price");
const QString priceValue = QStringLiteral("PriceValue");
const QString currency = QStringLiteral("Currency");
const QString currencySymbol = QStringLiteral("CurrencySymbol");
const QString packSize = QStringLiteral("PackSize");
const QString slippage = QStringLiteral("Slippage");
const QString units = QStringLiteral("UnitsNotConsumed");
const QString money = QStringLiteral("MoneySaved");
const QString ended = QStringLiteral("Ended");
const QString note = QStringLiteral("Note");
} // namespace Key

// Looks at the prefix alone: "attempt old" is an attempt section too and can be read, removed or
// given a note, though sectionNumber gives it 0.
bool isAttemptSection(const QString &name) { return name.startsWith(kPrefix, Qt::CaseInsensitive); }

// The number of an "Attempt N" section; 0 for any other name.
qint64 sectionNumber(const QString &name)
{
    if (!isAttemptSection(name))
        return 0;
    bool ok = false;
    // The whole rest must be a number that fits: "Attempt 12" gives 12, while "Attempt 3b",
    // "Attempt -4" and an overflowing number all give 0.
    const qint64 n = QStringView(name).mid(kPrefix.size()).trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

// A text as a value: backslashes and line breaks escaped, quoted where reading would drop something.
QString storedText(const QString &text)
{
    QString s;
    s.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\')
            s += QLatin1String("\\\\");
        else if (c == u'\n')
            s += QLatin1String("\\n");
        else if (c == u'\r')
            s += QLatin1String("\\r");
        else
            s += c;
    }
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; };
    // Reading drops blanks at the ends and one pair of enclosing quotes, so a text that has either
    // gets an outer pair to lose instead. A lone quote character is no pair and stays bare. The
    // blanks tested leave out the carriage return because the loop above has already escaped it.
    const bool quote = !s.isEmpty()
                       && (blank(s.front()) || blank(s.back())
                           || (s.size() >= 2 && (s.front() == u'"' || s.front() == u'\'') && s.back() == s.front()));
    return quote ? QStringLiteral("\"") + s + QStringLiteral("\"") : s;
}

// Undoes the escapes of storedText in one pass from the left, which keeps an escaped backslash
// apart from the letter after it: stored C:\\new becomes C:\new, not a line break. Separate
// replacements could confuse the two.
QString unescaped(QStringView s)
{
    QString text;
    text.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\\' && i + 1 < s.size()) {
            const QChar n = s.at(i + 1);
            if (n == u'\\' || n == u'n' || n == u'r') {
                text += n == u'n' ? u'\n' : n == u'r' ? u'\r' : u'\\';
                ++i;
                continue;
            }
        }
        text += c; // any other backslash is a character a hand edit put there
    }
    return text;
}

struct Section
{
    QString id;
    QList<std::pair<QString, QString>> keys; // as read: unescaped, whole
    // Null means the key is absent, which differs from a key with an empty value. The pointer goes
    // into keys, so it holds only until the next append.
    const QString *value(const QString &key) const
    {
        for (const auto &[k, v] : keys) {
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return &v;
        }
        return nullptr;
    }
};

// Offsets b and e count bytes from d, with e just past the end. Bytes that are not valid UTF-8
// become replacement characters instead of failing.
QString decode(const char *d, qsizetype b, qsizetype e)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(QByteArrayView(d + b, e - b));
}

// The attempt sections of a text, their headers of one name taken together as one section.
QList<Section> attemptSections(QByteArrayView text)
{
    QList<Section> sections;
    Section *current = nullptr;
    const char *d = text.data();
    IniText::LineReader lines(text);
    IniText::Line line;
    while (lines.next(line)) {
        if (line.kind == IniText::LineKind::Section) {
            const QString name = decode(d, line.nameBegin, line.nameEnd);
            // Cleared before the name is judged, so that keys below a section of another kind are
            // not added to the attempt before it.
            current = nullptr;
            if (!isAttemptSection(name))
                continue;
            auto same = std::find_if(sections.begin(), sections.end(), [&](const Section &s) {
                return s.id.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (same == sections.end()) {
                sections.append({name, {}});
                same = sections.end() - 1;
            }
            // Taken after the append, which may move the list's storage and leave an earlier
            // pointer dangling.
            current = &*same;
        } else if (current && line.kind == IniText::LineKind::Key) {
            const QString key = decode(d, line.nameBegin, line.nameEnd);
            if (current->value(key))
                continue; // the first of a key counts, as for every other section
            // The value comes straight from the line's bytes, without applying
            // IniText::kMaxValueLength, so a long note is not cut here. Quotes go before
            // unescaping, the reverse of the order in storedText.
            qsizetype b = line.valueTrimmedBegin, e = line.valueTrimmedEnd;
            if (e - b >= 2 && (d[b] == '"' || d[b] == '\'') && d[e - 1] == d[b]) {
                ++b;
                --e;
            }
            current->keys.append({key, unescaped(decode(d, b, e))});
        }
    }
    return sections;
}

QString text(const Section &s, const QString &key)
{
    const QString *v = s.value(key);
    return v ? *v : QString();
}

// Gives ten-thousandths, rounded to the nearest: 2.7 becomes 27000. The bound keeps the product at
// 9e18 or less, just inside qint64, whose limit is about 9.22e18.
std::optional<CurrencyAmount> readPrice(const QString &text)
{
    const std::optional<double> v = ReadNumber(text);
    if (!v || std::fabs(*v) > 9e14)
        return std::nullopt;
    return CurrencyAmount{qint64(std::llround(*v * 10000.0))};
}

QString priceValueText(const CurrencyAmount &price)
{
    const qint64 t = price.tenThousandths;
    // The sign is written apart because whole division loses it: -5000 gives 0 and 5000, hence
    // "-0.5". Four padded decimals are then trimmed, so 27000 goes from "2.7000" to "2.7" and
    // 50000 from "5.0000" to "5". The point stops the loop before it reaches zeros of the whole
    // part.
    QString s = QStringLiteral("%1%2.%3")
                    .arg(t < 0 ? QStringLiteral("-") : QString())
                    .arg(std::llabs(t) / 10000)
                    .arg(std::llabs(t) % 10000, 4, 10, QLatin1Char('0'));
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

// The attempt a section holds, or why there is none.
std::optional<Attempt> readAttempt(const Section &s, QString &why)
{
    Attempt a;
    a.id = s.id;
    AttemptDetails &d = a.details;
    d.vice = text(s, Key::vice);
    if (d.vice.isEmpty()) {
        why = QStringLiteral("no Vice");
        return std::nullopt;
    }
    const std::optional<LocalMoment> start = LocalMoment::fromIsoText(text(s, Key::start));
    const std::optional<LocalMoment> end = LocalMoment::fromIsoText(text(s, Key::end));
    if (!start || !end) {
        // With both moments unreadable, Start is the one named.
        why = QStringLiteral("no readable %1 (a date and time such as 2024-03-01T08:00:00+01:00)")
                  .arg(start ? Key::end : Key::start);
        return std::nullopt;
    }
    const std::optional<AttemptEnding> ending = ReadAttemptEnding(text(s, Key::ended));
    if (!ending) {
        why = QStringLiteral("no readable Ended (\"%1\" or \"%2\")")
                  .arg(AttemptEndingText(AttemptEnding::StartedAgain), AttemptEndingText(AttemptEnding::DateTyped));
        return std::nullopt;
    }
    d.viceName = text(s, Key::name);
    d.amountText = text(s, Key::amount);
    d.periodCaption = text(s, Key::period);
    d.periodDays = ReadNumber(text(s, Key::periodDays)).value_or(1.0);
    d.priceText = text(s, Key::price);
    d.price = readPrice(text(s, Key::priceValue));
    d.currency = {text(s, Key::currency), text(s, Key::currencySymbol)};
    d.packSize = text(s, Key::packSize);
    d.slippageText = text(s, Key::slippage);
    // The note as a typed one is kept, whatever a hand edit or an older file put there.
    const Attempt counted = CountAttempt(d, *start, *end, *ending, text(s, Key::note));
    // Counting comes first because this test is made on the counted attempt.
    if (!counted.hasBegun()) {
        why = QStringLiteral("it ends before it starts");
        return std::nullopt;
    }
    a = counted;
    // The assignment above replaced the whole attempt, its id included.
    a.id = s.id;
    a.details.price = readPrice(text(s, Key::priceValue)); // none stays none: the price as kept
    // Readable figures from the file win over those just counted, so an attempt keeps the numbers
    // it was stored with; otherwise the counted ones stand.
    if (const std::optional<qint32> units = ReadWholeNumber(text(s, Key::units)))
        a.unitsNotConsumed = *units;
    if (const std::optional<double> money = ReadNumber(text(s, Key::money)))
        a.moneySaved = *money;
    return a;
}

} // namespace

// Holds only a reference, so the settings file must outlive this object.
AttemptHistory::AttemptHistory(SettingsFile &file) : m_file(file) {}

SettingsFile::KeyValues AttemptHistory::sectionValues(const Attempt &a)
{
    const AttemptDetails &d = a.details;
    SettingsFile::KeyValues values = {
        {Key::vice, storedText(d.vice)},
        {Key::name, storedText(d.viceName)},
        {Key::start, a.start.isoText()},
        {Key::end, a.end.isoText()},
        {Key::amount, storedText(d.amountText)},
        {Key::period, storedText(d.periodCaption)},
        {Key::periodDays, NumberText(d.periodDays)},
        {Key::price, storedText(d.priceText)},
    };
    // An absent price or saving gets no key at all, since a written 0 would read back as a real
    // amount.
    if (d.price)
        values.append({Key::priceValue, priceValueText(*d.price)});
    values += SettingsFile::KeyValues{
        {Key::currency, storedText(d.currency.isoCode)},
        {Key::currencySymbol, storedText(d.currency.symbol)},
        {Key::packSize, storedText(d.packSize)},
        {Key::slippage, storedText(d.slippageText)},
        {Key::units, WholeNumberText(a.unitsNotConsumed)},
    };
    if (a.moneySaved)
        values.append({Key::money, NumberText(*a.moneySaved)});
    values += SettingsFile::KeyValues{
        {Key::ended, AttemptEndingText(a.ending)},
        {Key::note, storedText(a.note)},
    };
    return values;
}

// The reference returned shows the list as of this call; a later call may clear and refill it.
const QList<Attempt> &AttemptHistory::parsed() const
{
    const QByteArray bytes = m_file.text();
    if (m_parsedValid && bytes == m_parsedText)
        return m_parsed;
    m_parsed.clear();
    for (const Section &s : attemptSections(bytes)) {
        QString why;
        if (std::optional<Attempt> a = readAttempt(s, why))
            m_parsed.append(std::move(*a));
        else if (!m_told.contains(s.id + u'\n' + why)) {
            // Remembered by section and reason, so a damaged section is not told again at each
            // parse, but is when its fault becomes another one.
            m_told.insert(s.id + u'\n' + why);
            qCWarning(lcSettings, "%s: [%s] skipped: %s", qUtf8Printable(m_file.path()), qUtf8Printable(s.id),
                      qUtf8Printable(why));
        }
    }
    m_parsedText = bytes;
    m_parsedValid = true;
    return m_parsed;
}

QList<Attempt> AttemptHistory::attempts() const { return parsed(); }

QList<Attempt> AttemptHistory::attemptsOf(const QString &vice) const
{
    QList<Attempt> of;
    for (const Attempt &a : parsed()) {
        if (a.details.vice == vice)
            of.append(a);
    }
    // Attempts with equal start and end stay in the file's order.
    std::stable_sort(of.begin(), of.end(), [](const Attempt &x, const Attempt &y) {
        return std::pair(x.start.local, x.end.local) < std::pair(y.start.local, y.end.local);
    });
    return of;
}

namespace {

// The name of the next section: one past the highest number any section has.
QString nextSectionName(QByteArrayView text)
{
    // Only headers are looked at, so a damaged section also holds its number. Gaps are not filled:
    // with 1 and 3 present the next is 4. Removing the highest frees its number again.
    qint64 highest = 0;
    const char *d = text.data();
    IniText::LineReader lines(text);
    IniText::Line line;
    while (lines.next(line)) {
        if (line.kind == IniText::LineKind::Section)
            highest = std::max(highest, sectionNumber(decode(d, line.nameBegin, line.nameEnd)));
    }
    return kPrefix + QString::number(highest + 1);
}

bool hasSection(QByteArrayView text, const QString &id)
{
    const QList<Section> sections = attemptSections(text);
    return std::any_of(sections.cbegin(), sections.cend(),
                       [&](const Section &s) { return s.id.compare(id, Qt::CaseInsensitive) == 0; });
}

} // namespace

bool AttemptHistory::add(Attempt &attempt)
{
    QString id;
    const bool stored = m_file.EditText([&](const QByteArray &current) {
        id = nextSectionName(current);
        return IniText::applyWrites(current, id, sectionValues(attempt));
    });
    // The caller's attempt gets its id only once the section is stored; after a failure it is
    // unchanged.
    if (stored)
        attempt.id = id;
    return stored;
}

bool AttemptHistory::remove(const QString &id)
{
    // Keeps an id of another kind from deleting an ordinary settings section.
    if (!isAttemptSection(id))
        return false;
    return m_file.EditText([&](const QByteArray &current) { return IniText::removeSection(current, id); });
}

bool AttemptHistory::setNote(const QString &id, const QString &note)
{
    if (!isAttemptSection(id))
        return false;
    bool found = false;
    const bool stored = m_file.EditText([&](const QByteArray &current) {
        // Without this test a note for a removed attempt would create a section holding nothing
        // but Note, which reading then skips for want of a Vice.
        found = hasSection(current, id);
        return found ? IniText::applyWrites(current, id, {{Key::note, storedText(CleanNote(note))}}) : current;
    });
    return stored && found;
}

AttemptHistory::MergeResult AttemptHistory::merge(const QList<Attempt> &attempts)
{
    MergeResult result;
    result.stored = m_file.EditText([&](const QByteArray &current) {
        // Starts the counts afresh on each run of the edit. The stored flag is assigned after
        // EditText returns, so this reset does not lose it.
        result = {};
        QList<Attempt> kept;
        // Damaged sections do not count as kept, so an attempt whose section is unreadable is
        // added anew.
        for (const Section &s : attemptSections(current)) {
            QString why;
            if (std::optional<Attempt> a = readAttempt(s, why))
                kept.append(std::move(*a));
        }
        QByteArray text = current;
        for (const Attempt &a : attempts) {
            if (std::any_of(kept.cbegin(), kept.cend(), [&](const Attempt &k) { return k.sameAttempt(a); })) {
                ++result.alreadyKept;
                continue;
            }
            // Numbered against the growing text, so each added attempt gets a section of its own.
            text = IniText::applyWrites(text, nextSectionName(text), sectionValues(a));
            // Makes repeats within the given list count as kept: A, A, B with neither in the file
            // gives two added and one already kept.
            kept.append(a);
            ++result.added;
        }
        return text;
    });
    // The counts may be above zero although nothing was stored, so look at stored first.
    return result;
}
