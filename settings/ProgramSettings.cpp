/*
 * Moves the program's options between ProgramOptions and one section of the settings file, driven
 * by the STUBWATCH_PROGRAM_KEYS table. The table is expanded into kKeys, whose rows carry
 * functions built from the take, storedText and isWritten overloads that the row's rule type
 * picks. Reading and writing walk those rows, and the single-key functions look one up by name.
 * The first-start record shares the section but is no row of the table, so it has its own
 * functions.
 */
#include "settings/ProgramSettings.h"

#include "settings/ValueForms.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {

const QString kFirstStartKey = QStringLiteral("FirstStarted");

void take(const QString &stored, int &member, WholeNumberIn rule)
{
    if (const std::optional<qint32> n = ReadWholeNumber(stored, rule.min, rule.max))
        member = *n;
}

void take(const QString &stored, bool &member, CheckState)
{
    if (const std::optional<qint32> n = ReadWholeNumber(stored, 0, 2))
        member = *n != 0;
}

void take(const QString &stored, QString &member, HeldText)
{
    member = stored;
}

void take(const QString &stored, std::optional<double> &member, Position)
{
    member = ReadPosition(stored);
}

// No text counts as unreadable here: anything but "True" sets the member to false, even
// windowVisible, whose default is true.
void take(const QString &stored, bool &member, ExactTrue)
{
    member = stored == QLatin1String("True");
}

void take(const QString &stored, bool &member, Truth)
{
    if (const std::optional<bool> b = ReadTruth(stored))
        member = *b;
}

void take(const QString &stored, std::optional<bool> &member, Truth)
{
    if (const std::optional<bool> b = ReadTruth(stored))
        member = *b;
}

void take(const QString &stored, QString &member, ChosenText)
{
    member = stored;
}

void take(const QString &stored, QString &member, LanguageCode)
{
    member = stored;
}

// Whether a rule takes an empty value rather than keeping the default.
template <typename Rule>
constexpr bool takesEmpty(Rule) { return false; }
// A plain function wins over the template for its own rule type. So an empty stored skin replaces
// "harbour-blue", while an empty viceName is skipped.
constexpr bool takesEmpty(ChosenText) { return true; }

// Whether the value goes into the file at all.
template <typename Value, typename Rule>
bool isWritten(const Value &, Rule) { return true; }
bool isWritten(const QString &value, LanguageCode) { return !value.isEmpty(); }

// The rule argument only selects the overload. An overload here must be undone by the take of the
// same rule, because ReadProgramSettings passes a member's own text back through take when the key
// is missing.
QString storedText(int value, WholeNumberIn) { return WholeNumberText(value); }
QString storedText(bool value, CheckState) { return CheckStateText(value); }
QString storedText(const QString &value, HeldText) { return value; }
QString storedText(const std::optional<double> &value, Position) { return value ? PositionText(*value) : QString(); }
QString storedText(bool value, ExactTrue) { return TruthText(value); }
QString storedText(bool value, Truth) { return TruthText(value); }
QString storedText(const std::optional<bool> &value, Truth) { return value ? TruthText(*value) : QString(); }
QString storedText(const QString &value, ChosenText) { return value; }
QString storedText(const QString &value, LanguageCode) { return value; }

// One row of the table with its member and rule bound in. The lambdas capture nothing and so
// convert to plain function pointers, which lets rows of different member types share one array.
struct Key
{
    QString name;
    int written;
    bool takesEmpty;
    void (*read)(const QString &stored, ProgramOptions &options);
    QString (*text)(const ProgramOptions &options);
    bool (*stored)(const ProgramOptions &options);
};

// Each member has the type its line gives.
#define STUBWATCH_PROGRAM_KEY_TYPE(name, key, member, type, def, rule, written)                      \
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(std::declval<ProgramOptions &>().member)>, type>);
STUBWATCH_PROGRAM_KEYS(STUBWATCH_PROGRAM_KEY_TYPE)
#undef STUBWATCH_PROGRAM_KEY_TYPE

const std::array kKeys = {
#define STUBWATCH_PROGRAM_KEY_ROW(name, key, member, type, def, rule, written)                       \
    Key{QStringLiteral(key), written, takesEmpty(rule),                                          \
        [](const QString &stored, ProgramOptions &o) { take(stored, o.member, rule); },          \
        [](const ProgramOptions &o) { return storedText(o.member, rule); },                       \
        [](const ProgramOptions &o) { return isWritten(o.member, rule); }},
    STUBWATCH_PROGRAM_KEYS(STUBWATCH_PROGRAM_KEY_ROW)
#undef STUBWATCH_PROGRAM_KEY_ROW
};

} // namespace

ProgramOptions::ProgramOptions()
{
// The numbers and flags have no initialisers in the class, so one left out of the table would
// start with an indeterminate value.
#define STUBWATCH_PROGRAM_DEFAULT(name, key, member, type, def, rule, written) member = def;
    STUBWATCH_PROGRAM_KEYS(STUBWATCH_PROGRAM_DEFAULT)
#undef STUBWATCH_PROGRAM_DEFAULT
}

void ReadProgramSettings(const SettingsFile &file, ProgramOptions &o)
{
    for (const Key &k : kKeys) {
        // The member's own value is the default: a missing key leaves it alone.
        const QString stored = file.ReadValue(kProgramSection, k.name, k.text(o));
        if (!stored.isEmpty() || k.takesEmpty)
            k.read(stored, o);
    }
}

void WriteProgramSettings(SettingsFile &file, const ProgramOptions &o)
{
    std::array<const Key *, kKeys.size()> order;
    std::transform(kKeys.begin(), kKeys.end(), order.begin(), [](const Key &k) { return &k; });
    // The table is in start-up order, so pointers to its rows are sorted by written instead. Two
    // hot-key rows share place 14, and the stable sort keeps them in table order.
    std::stable_sort(order.begin(), order.end(), [](const Key *a, const Key *b) { return a->written < b->written; });
    SettingsFile::KeyValues values;
    for (const Key *k : order) {
        if (k->stored(o))
            values.append({k->name, k->text(o)});
    }
    file.WriteValues(kProgramSection, values);
}

namespace {

const Key *keyNamed(const QString &name)
{
    for (const Key &k : kKeys) {
        if (k.name.compare(name, Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}

} // namespace

void ReadProgramValue(const QString &key, const QString &stored, ProgramOptions &o)
{
    const Key *k = keyNamed(key);
    if (k && (!stored.isEmpty() || k->takesEmpty))
        k->read(stored, o);
}

QString ProgramOptionText(const ProgramOptions &o, const QString &key)
{
    const Key *k = keyNamed(key);
    return k ? k->text(o) : QString();
}

bool ProgramOptionAtDefault(const ProgramOptions &o, const QString &key)
{
    static const ProgramOptions defaults;
    // The lookup comes first because an unknown key gives empty text on both sides and would
    // otherwise pass as default.
    return keyNamed(key) && ProgramOptionText(o, key) == ProgramOptionText(defaults, key);
}

// Bypasses the rows, so no rule is applied to the text; the default still comes from the table,
// through a fresh ProgramOptions.
QString ReadStoredViceName(const SettingsFile &file)
{
    return file.ReadValue(kProgramSection, QLatin1String(ProgramKey::viceName), ProgramOptions().viceName);
}

QString ReadSkinChoice(const SettingsFile &file)
{
    return file.ReadValue(kProgramSection, QLatin1String(ProgramKey::skin), ProgramOptions().skin);
}

QString ReadLanguageChoice(const SettingsFile &file)
{
    return file.ReadValue(kProgramSection, QLatin1String(ProgramKey::language), ProgramOptions().language);
}

// Asks only whether there is text, so a record that ReadFirstStartRecord cannot parse still counts
// as an earlier start.
bool HasFirstStartRecord(const SettingsFile &file)
{
    return !file.ReadValue(kProgramSection, kFirstStartKey, QString()).isEmpty();
}

void WriteFirstStartRecord(SettingsFile &file, OleDate now)
{
    file.WriteValue(kProgramSection, kFirstStartKey, DateText(now.date()) + u'T' + TimeText(now.time()));
}

std::optional<OleDate> ReadFirstStartRecord(const SettingsFile &file)
{
    const QString text = file.ReadValue(kProgramSection, kFirstStartKey, QString());
    // With the "T" at index 10, left(10) is the date and mid(11) the time. Without a "T" the index
    // is -1 and left gives the whole text, but the missing time still makes the result empty.
    const qsizetype t = text.indexOf(u'T');
    const std::optional<QDate> date = ReadDate(text.left(t));
    const std::optional<QTime> time = t < 0 ? std::nullopt : ReadTime(text.mid(t + 1));
    if (!date || !time)
        return std::nullopt;
    return OleDate::fromDateTime(*date, *time);
}
