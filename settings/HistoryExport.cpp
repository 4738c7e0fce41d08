/*
 * Writes attempts out as CSV, which is one way, and as a JSON document that can be read back. For
 * JSON, ofAttempts() groups the attempts by vice, AddStoredSettings() adds quit details and
 * options from the text of the settings file, and DataJson() turns the result into bytes.
 * ReadDataJson() goes the other way and checks each level before it hands over a document;
 * StorableValues() then judges whether a section of it fits the settings file. The functions share
 * no changing state, only the fixed key names in Field and the limit on text length, which writer
 * and reader must agree on.
 */
#include "settings/HistoryExport.h"

#include "settings/IniText.h"
#include "settings/ProgramSettings.h"
#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

// Quotes only where the text would otherwise break the row: 5, maybe "6" becomes "5, maybe ""6""",
// while plain text comes back as it is. A lone carriage return counts as a line break too.
QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

// A number with "." and no grouping, at most `decimals` of them, no trailing zeros.
QString plainNumber(double value, int decimals)
{
    // The 'f' format never turns to an exponent and QString::number ignores the locale, so the
    // decimal point found below is always a dot.
    QString s = QString::number(value, 'f', decimals);
    // Zeros are cut only behind a point: with no decimals asked for, 100 must not shrink to 1.
    // With four, 1.5000 becomes 1.5, and 2.0000 becomes "2." and then 2.
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    // A tiny negative value rounds to nothing but keeps its sign: -0.00001 at four decimals is
    // -0.0000, cut to -0 and given as 0.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Keeps an unknown figure apart from a zero: no value gives an empty field, a value of 0 still
// gives a number.
QString optionalNumber(const std::optional<double> &value) { return value ? NumberText(*value) : QString(); }

constexpr int kLongestText = IniText::kMaxValueLength;

// A text of the file as the settings file keeps its values: one line of plain text, no control
// characters, no longer than a value reads. A note is the one longer text; it is cleaned instead.
bool isPlainLine(const QString &text)
{
    // The length is counted in UTF-16 units, as QString does. Tabs and line breaks are control
    // characters and fail; an empty text passes.
    return text.size() <= kLongestText
           && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The first text of values that is not a plain line, if any.
std::optional<QString> unplainValue(const QJsonObject &values)
{
    // The key is returned even when its value is what fails, so that the message can name the
    // place. Values that are not texts pass here; StorableValues() is what refuses them.
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!isPlainLine(it.key()) || (it.value().isString() && !isPlainLine(it.value().toString())))
            return it.key();
    }
    return std::nullopt;
}

} // namespace

const QStringList &HistoryCsvColumns()
{
    // The order is tied by position to the fields listed in HistoryCsv(): a column added or moved
    // here needs the same change there, as nothing checks that the two agree.
    static const QStringList columns = {
        QStringLiteral("Vice"),         QStringLiteral("Name"),
        QStringLiteral("Start"),        QStringLiteral("End"),
        QStringLiteral("Seconds"),      QStringLiteral("Days"),
        QStringLiteral("Amount"),       QStringLiteral("Period"),
        QStringLiteral("Period days"),  QStringLiteral("Price"),
        QStringLiteral("Pack size"),    QStringLiteral("Slippage"),
        QStringLiteral("Units not consumed"), QStringLiteral("Money saved"),
        QStringLiteral("Currency"),     QStringLiteral("Ended by"),
        QStringLiteral("Note"),
    };
    return columns;
}

QByteArray HistoryCsv(const QList<Attempt> &attempts)
{
    QString csv;
    auto row = [&csv](const QStringList &fields) {
        QStringList quoted;
        for (const QString &f : fields)
            quoted.append(csvField(f));
        csv += quoted.join(u',');
        csv += QLatin1String("\r\n");
    };
    row(HistoryCsvColumns());
    for (const Attempt &a : attempts) {
        const AttemptDetails &d = a.details;
        // One value for each of HistoryCsvColumns(), in the same order. Days are the seconds over
        // 86400, so 129600 seconds give 1.5. An amount that does not read as a number leaves its
        // field empty, as does a missing price or sum saved.
        row({d.vice,
             d.viceName,
             a.start.isoText(),
             a.end.isoText(),
             QString::number(a.seconds()),
             plainNumber(double(a.seconds()) / 86400.0, 4),
             optionalNumber(ReadsAsNumber(d.amountText)),
             d.periodCaption,
             NumberText(d.periodDays),
             d.price ? plainNumber(d.price->toDouble(), 4) : QString(),
             NumberText(LeadingNumber(d.packSize)),
             NumberText(LeadingNumber(d.slippageText)),
             QString::number(a.unitsNotConsumed),
             optionalNumber(a.moneySaved),
             d.currency.name(),
             AttemptEndingText(a.ending),
             a.note});
    }
    return csv.toUtf8();
}

DataDocument DataDocument::ofAttempts(const QList<Attempt> &attempts)
{
    DataDocument doc;
    for (const Attempt &a : attempts) {
        // Names are compared exactly, so two spellings that differ in case make two entries.
        // Attempts of A, B, A give an entry A with two attempts, then B with one.
        auto vice = std::find_if(doc.vices.begin(), doc.vices.end(),
                                 [&](const ViceData &v) { return v.vice == a.details.vice; });
        if (vice == doc.vices.end()) {
            doc.vices.append({a.details.vice, {}, {}});
            // Appending may move the list's storage, which would leave the old iterator dangling,
            // so it is taken anew.
            vice = doc.vices.end() - 1;
        }
        vice->history.append(a);
    }
    return doc;
}

QList<Attempt> DataDocument::attempts() const
{
    QList<Attempt> all;
    for (const ViceData &v : vices) {
        // Taken by copy, so that filling in the vice leaves the document untouched. The name of
        // the entry wins over whatever the attempt itself carried. Attempts come out grouped by
        // entry: A, B, A put through ofAttempts() returns as A, A, B.
        for (Attempt a : v.history) {
            a.details.vice = v.vice;
            all.append(a);
        }
    }
    return all;
}

namespace Field {
// These texts are the file format itself. Changing one makes files already written read as if that
// field were missing, which for an optional field passes without any error.
const QString format = QStringLiteral("format");
const QString version = QStringLiteral("version");
const QString vices = QStringLiteral("vices");
const QString options = QStringLiteral("options");
const QString vice = QStringLiteral("vice");
const QString quitDetails = QStringLiteral("quitDetails");
const QString history = QStringLiteral("history");
const QString name = QStringLiteral("name");
const QString start = QStringLiteral("start");
const QString end = QStringLiteral("end");
const QString amount = QStringLiteral("amount");
const QString period = QStringLiteral("period");
const QString periodDays = QStringLiteral("periodDays");
const QString price = QStringLiteral("price");
// The price travels twice: "price" holds the text, this one the number, which is there only when
// the attempt has a price as a number.
const QString priceValue = QStringLiteral("priceValue");
const QString currency = QStringLiteral("currency");
const QString currencySymbol = QStringLiteral("currencySymbol");
const QString packSize = QStringLiteral("packSize");
const QString slippage = QStringLiteral("slippage");
const QString units = QStringLiteral("unitsNotConsumed");
const QString money = QStringLiteral("moneySaved");
const QString ended = QStringLiteral("ended");
const QString note = QStringLiteral("note");
} // namespace Field

namespace {

// Leaves out the vice, which stands once in the enclosing entry and is handed to readAttempt()
// from there. A field added here must be read there too, or it is lost on the way back.
QJsonObject attemptObject(const Attempt &a)
{
    const AttemptDetails &d = a.details;
    QJsonObject o{
        {Field::name, d.viceName},
        {Field::start, a.start.isoText()},
        {Field::end, a.end.isoText()},
        {Field::amount, d.amountText},
        {Field::period, d.periodCaption},
        {Field::periodDays, d.periodDays},
        {Field::price, d.priceText},
        {Field::currency, d.currency.isoCode},
        {Field::currencySymbol, d.currency.symbol},
        {Field::packSize, d.packSize},
        {Field::slippage, d.slippageText},
        {Field::units, a.unitsNotConsumed},
        {Field::ended, AttemptEndingText(a.ending)},
        {Field::note, a.note},
    };
    // An unknown figure is left out rather than written as null: readAttempt() refuses a null,
    // since it is not a number, but takes a missing field as unknown.
    if (d.price)
        o.insert(Field::priceValue, d.price->toDouble());
    if (a.moneySaved)
        o.insert(Field::money, *a.moneySaved);
    return o;
}

// Reads an attempt, or says what is wrong with it.
std::optional<Attempt> readAttempt(const QJsonValue &value, const QString &vice, QString &why)
{
    // Each reason put in why is the end of a sentence that ReadDataJson() begins, such as "in the
    // history of Smoking, attempt 2 ends before it starts", so it has to start with a verb.
    if (!value.isObject()) {
        why = QCoreApplication::translate("HistoryExport", "is not an object");
        return std::nullopt;
    }
    const QJsonObject o = value.toObject();
    // Fields that are there must be of their kind; a missing one takes its empty value.
    for (const QString &f : {Field::name, Field::start, Field::end, Field::amount, Field::period, Field::price,
                             Field::currency, Field::currencySymbol, Field::packSize, Field::slippage, Field::ended,
                             Field::note}) {
        if (o.contains(f) && !o.value(f).isString()) {
            why = QCoreApplication::translate("HistoryExport", "has a \"%1\" that is not a text").arg(f);
            return std::nullopt;
        }
    }
    for (const QString &f : {Field::periodDays, Field::priceValue, Field::units, Field::money}) {
        if (o.contains(f) && !o.value(f).isDouble()) {
            why = QCoreApplication::translate("HistoryExport", "has a \"%1\" that is not a number").arg(f);
            return std::nullopt;
        }
    }
    // The same texts as above but for the note, which may have line breaks and goes through
    // CleanNote() at the end.
    for (const QString &f : {Field::name, Field::start, Field::end, Field::amount, Field::period, Field::price,
                             Field::currency, Field::currencySymbol, Field::packSize, Field::slippage, Field::ended}) {
        if (!isPlainLine(o.value(f).toString())) {
            // translate() fills in %Ln from the number passed to it, with the plural form that
            // fits; only %1 is left for arg().
            why = QCoreApplication::translate("HistoryExport", "has a \"%1\" with control characters or more than %Ln "
                                                               "characters", nullptr, kLongestText)
                      .arg(f);
            return std::nullopt;
        }
    }
    const std::optional<LocalMoment> start = LocalMoment::fromIsoText(o.value(Field::start).toString());
    const std::optional<LocalMoment> end = LocalMoment::fromIsoText(o.value(Field::end).toString());
    if (!start || !end) {
        // When neither moment can be read, the start is the one named.
        why = QCoreApplication::translate("HistoryExport", "has no readable \"%1\"").arg(start ? Field::end : Field::start);
        return std::nullopt;
    }
    const std::optional<AttemptEnding> ending = ReadAttemptEnding(o.value(Field::ended).toString());
    if (!ending) {
        why = QCoreApplication::translate("HistoryExport", "has no readable \"%1\"").arg(Field::ended);
        return std::nullopt;
    }
    Attempt a;
    a.start = *start;
    a.end = *end;
    if (!a.hasBegun()) {
        why = QCoreApplication::translate("HistoryExport", "ends before it starts");
        return std::nullopt;
    }
    AttemptDetails &d = a.details;
    d.vice = vice;
    d.viceName = o.value(Field::name).toString();
    d.amountText = o.value(Field::amount).toString();
    d.periodCaption = o.value(Field::period).toString();
    // A missing number of days reads as 1, not as 0.
    d.periodDays = o.value(Field::periodDays).toDouble(1.0);
    d.priceText = o.value(Field::price).toString();
    if (o.contains(Field::priceValue)) {
        const double price = o.value(Field::priceValue).toDouble();
        // The price is stored as a 64-bit count of ten-thousandths. 9e14 times 10000 is 9e18, just
        // under the largest qint64 of about 9.22e18, so the rounding below cannot overflow.
        if (std::fabs(price) > 9e14) {
            why = QCoreApplication::translate("HistoryExport", "has a \"%1\" beyond any price").arg(Field::priceValue);
            return std::nullopt;
        }
        // 5.25 becomes 52500. Rounding rather than cutting off takes up the small error a decimal
        // fraction has as a double.
        d.price = CurrencyAmount{qint64(std::llround(price * 10000.0))};
    }
    d.currency = {o.value(Field::currency).toString(), o.value(Field::currencySymbol).toString()};
    d.packSize = o.value(Field::packSize).toString();
    d.slippageText = o.value(Field::slippage).toString();
    const double units = o.value(Field::units).toDouble();
    // Makes sure the cast to qint32 below is exact: 3.5 fails the first test and 3000000000 the
    // second, both with the same message. Negative counts pass, and a missing field counts as 0.
    if (units != std::trunc(units) || std::fabs(units) > 2147483647.0) {
        why = QCoreApplication::translate("HistoryExport", "has a \"%1\" that is no whole number").arg(Field::units);
        return std::nullopt;
    }
    a.unitsNotConsumed = qint32(units);
    // Left unset when the field is missing, so that an unknown sum does not turn into a saving of
    // 0.
    if (o.contains(Field::money))
        a.moneySaved = o.value(Field::money).toDouble();
    a.ending = *ending;
    // As a typed note is kept: plain text, line breaks as "\n", no longer than a note may be.
    a.note = CleanNote(o.value(Field::note).toString());
    return a;
}

} // namespace

QByteArray DataJson(const DataDocument &document)
{
    QJsonArray vices;
    for (const ViceData &v : document.vices) {
        QJsonArray history;
        for (const Attempt &a : v.history)
            history.append(attemptObject(a));
        vices.append(QJsonObject{{Field::vice, v.vice}, {Field::quitDetails, v.quitDetails}, {Field::history, history}});
    }
    // QJsonObject keeps its keys sorted whatever the order here, and "format" sorts first of these
    // four. ReadDataJson() looks for the format's name in the first 200 bytes of a spoilt file, so
    // a new key that sorts before it could push it out of reach.
    const QJsonObject root{{Field::format, DataDocument::kFormat},
                           {Field::version, DataDocument::kVersion},
                           {Field::vices, vices},
                           {Field::options, document.options}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Callers must go by document: it is set only on the last step, and problem and detail mean
// something only while it is empty.
DataFileReading ReadDataJson(const QByteArray &bytes)
{
    DataFileReading r;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = json.object();
    if (error.error != QJsonParseError::NoError || !json.isObject()
        || root.value(Field::format).toString() != DataDocument::kFormat) {
        // A file of ours cut short or spoilt still names its format near its start.
        if (bytes.left(200).contains("\"Stubwatch data\"")) {
            r.problem = DataFileProblem::Damaged;
            r.detail = error.error != QJsonParseError::NoError
                           ? QCoreApplication::translate("HistoryExport", "%1 at byte %2").arg(error.errorString()).arg(error.offset)
                           : QCoreApplication::translate("HistoryExport", "its format is not where it belongs");
        }
        return r;
    }
    // The format is known from here on, so each early return below reports damage unless it says
    // otherwise.
    r.problem = DataFileProblem::Damaged;
    const QJsonValue version = root.value(Field::version);
    // A missing version gives -1 and is refused, as are 0 and 1.5.
    const double v = version.toDouble(-1);
    if (!version.isDouble() || v != std::trunc(v) || v < 1) {
        r.detail = QCoreApplication::translate("HistoryExport", "it has no readable version");
        return r;
    }
    // Capped before the cast, since converting a double too large for an int is undefined. A
    // version of 1e12 becomes 1000000, which is still reported as newer.
    r.version = v > 1e6 ? 1000000 : int(v);
    // Settled before the contents are looked at, so that a later layout is reported as newer and
    // not as damaged.
    if (r.version > DataDocument::kVersion) {
        r.problem = DataFileProblem::Newer;
        return r;
    }
    // The list of vices must be there, though it may be empty; the options may be missing and then
    // read as an empty object.
    if (!root.value(Field::vices).isArray() || (root.contains(Field::options) && !root.value(Field::options).isObject())) {
        r.detail = QCoreApplication::translate("HistoryExport", "its \"%1\" or \"%2\" is not of its kind").arg(Field::vices, Field::options);
        return r;
    }
    DataDocument doc;
    doc.options = root.value(Field::options).toObject();
    if (const std::optional<QString> key = unplainValue(doc.options)) {
        r.detail = QCoreApplication::translate("HistoryExport",
                                               "the option \"%1\" has control characters or more than %Ln characters",
                                               nullptr, kLongestText)
                       .arg(*key);
        return r;
    }
    const QJsonArray vices = root.value(Field::vices).toArray();
    for (qsizetype i = 0; i < vices.size(); ++i) {
        // An entry that is not an object turns into an empty one here, so it has no name and is
        // caught by the next check.
        const QJsonObject vo = vices.at(i).toObject();
        const QString vice = vo.value(Field::vice).toString();
        if (vice.isEmpty() || (vo.contains(Field::history) && !vo.value(Field::history).isArray())
            || (vo.contains(Field::quitDetails) && !vo.value(Field::quitDetails).isObject())) {
            r.detail = QCoreApplication::translate("HistoryExport", "entry %1 of \"%2\" has no name, or its history or "
                                                             "quit details are not of their kind")
                           .arg(i + 1)
                           .arg(Field::vices);
            return r;
        }
        // Done before the name goes into any message: the errors above give only the entry's
        // number, counted from 1, and those below quote the name.
        if (!isPlainLine(vice)) {
            r.detail = QCoreApplication::translate("HistoryExport", "the name of entry %1 of \"%2\" has control "
                                                                    "characters or more than %Ln characters",
                                                   nullptr, kLongestText)
                           .arg(i + 1)
                           .arg(Field::vices);
            return r;
        }
        ViceData data{vice, vo.value(Field::quitDetails).toObject(), {}};
        if (const std::optional<QString> key = unplainValue(data.quitDetails)) {
            r.detail = QCoreApplication::translate("HistoryExport", "the quit details of %1 have a \"%2\" with control "
                                                                    "characters or more than %Ln characters",
                                                   nullptr, kLongestText)
                           .arg(vice, *key);
            return r;
        }
        const QJsonArray history = vo.value(Field::history).toArray();
        for (qsizetype j = 0; j < history.size(); ++j) {
            QString why;
            const std::optional<Attempt> a = readAttempt(history.at(j), vice, why);
            if (!a) {
                // Passing all three texts to one arg() call fills the places in a single pass.
                // With chained calls, a vice named "Plan %2" would have its own %2 replaced by the
                // attempt's number.
                r.detail = QCoreApplication::translate("HistoryExport", "in the history of %1, attempt %2 %3").arg(vice, QString::number(j + 1), why);
                return r;
            }
            // One unreadable attempt gives up the whole file, so an attempt reaches the caller
            // only along with all the others.
            data.history.append(*a);
        }
        doc.vices.append(std::move(data));
    }
    r.document = std::move(doc);
    return r;
}

const QStringList &TravellingProgramKeys()
{
    // AddStoredSettings() writes just these keys. ReadDataJson() does not hold a file's options
    // against this list, so a document that was read may have others.
    static const QStringList keys{
        QLatin1String(ProgramKey::iconSpeed),  QLatin1String(ProgramKey::soundEffects),
        QLatin1String(ProgramKey::hotKeyAlt),  QLatin1String(ProgramKey::hotKeyCtrl),
        QLatin1String(ProgramKey::hotKeyShift), QLatin1String(ProgramKey::hotKeyCode),
        QLatin1String(ProgramKey::milestoneNotifications), QLatin1String(ProgramKey::skin),
        QLatin1String(ProgramKey::showMeters), QLatin1String(ProgramKey::language),
    };
    return keys;
}

std::optional<SettingsFile::KeyValues> StorableValues(const QString &section, const QJsonObject &values)
{
    SettingsFile::KeyValues pairs;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // A number or a null gives an empty text here, which is why the kind is tested as well:
        // otherwise 5 would be stored as nothing.
        const QString text = it.value().toString();
        if (!it.value().isString() || text.size() > IniText::kMaxValueLength || text.contains(u'\n')
            || text.contains(u'\r'))
            return std::nullopt;
        pairs.append({it.key(), text});
    }
    // whyUnstorable() answers with a reason, so an empty answer means that the section and its
    // pairs can be stored. One bad value refuses the lot, and the caller never gets part of a
    // section.
    if (!IniText::whyUnstorable(section, pairs).isEmpty())
        return std::nullopt;
    return pairs;
}

SettingsFile::KeyValues StoredSectionValues(const QByteArray &text, const QString &section)
{
    SettingsFile::KeyValues values;
    IniText::LineReader reader(text);
    IniText::Line line;
    bool inSection = false;
    while (reader.next(line)) {
        // The line gives byte offsets into the UTF-8 text, so the slice is cut from the bytes and
        // decoded afterwards; the same numbers would miss in a QString once a character takes more
        // than one byte.
        const QString name =
            QString::fromUtf8(text.constData() + line.nameBegin, line.nameEnd - line.nameBegin);
        if (line.kind == IniText::LineKind::Section) {
            // Each section header decides anew, so when a section appears twice in the text, the
            // keys under both headers are gathered.
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        } else if (inSection && line.kind == IniText::LineKind::Key) {
            const bool seen = std::any_of(values.cbegin(), values.cend(), [&name](const auto &kv) {
                return kv.first.compare(name, Qt::CaseInsensitive) == 0;
            });
            // The value is asked of readValue() and not taken from this line, so that a repeated
            // key gets the value an ordinary read gives. "Price=5" followed by "price=7" makes one
            // pair, spelled "Price" as first met.
            if (!seen)
                values.append({name, IniText::readValue(text, section, name).value_or(QString())});
        }
    }
    return values;
}

void AddStoredSettings(DataDocument &document, const QByteArray &text, const QStringList &vices)
{
    for (const QString &vice : vices) {
        const SettingsFile::KeyValues values = StoredSectionValues(text, vice);
        // A vice without stored keys gets no entry of its own, and one already in the document
        // keeps the quit details it has.
        if (values.isEmpty())
            continue;
        auto kept = std::find_if(document.vices.begin(), document.vices.end(),
                                 [&vice](const ViceData &v) { return v.vice == vice; });
        // A vice with quit details but no attempts yet still gets an entry, or its details would
        // not travel. insert() returns an iterator that is valid after the list has grown.
        if (kept == document.vices.end())
            kept = document.vices.insert(document.vices.end(), ViceData{vice, {}, {}});
        QJsonObject details;
        for (const auto &[key, value] : values)
            details.insert(key, value);
        // Replaces the earlier details as a whole: keys that the settings text no longer has do
        // not linger.
        kept->quitDetails = details;
    }
    QJsonObject options;
    for (const QString &key : TravellingProgramKeys()) {
        // An option missing from the text is left out, not written with a default, so the file
        // tells only what was really stored.
        if (const std::optional<QString> value = IniText::readValue(text, kProgramSection, key))
            options.insert(key, *value);
    }
    // Set even when no option was found, so options already in the document are dropped.
    document.options = options;
}
