#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The rules of the settings text, as pure functions over the file's bytes (UTF-8) in memory:
// reading a value, and storing values while every other byte stays as it was.
namespace IniText {

// The longest value a read gives, in characters.
constexpr int kMaxValueLength = 198;

// What a line is. Lines end at "\n"; a "\r" before it belongs to the line break.
enum class LineKind {
    Blank,
    Comment,         // ";" or "#" first
    Section,         // "[name]", anything after "]" ignored
    Key,             // "name=value"
    UnclosedSection, // "[" without "]": neither a section nor a key
    NoEquals,        // text without "=": no key
    NoName,          // "=" with no name before it: no key
};

// Why a line is neither a section, a key, a comment nor blank ("no \"=\""); empty for those.
QString describe(LineKind kind);

// One line, as byte offsets into the text.
struct Line
{
    LineKind kind = LineKind::Blank;
    int number = 0;         // counted from 1
    qsizetype begin = 0;
    qsizetype contentEnd = 0; // where the line break starts
    qsizetype end = 0;        // after the line break
    qsizetype nameBegin = 0, nameEnd = 0;   // Section and Key: the name, blanks around it dropped
    qsizetype valueBegin = 0;               // Key: just after "="
    qsizetype valueTrimmedBegin = 0, valueTrimmedEnd = 0; // Key: the value, blanks around it dropped
};

// The lines of a text in order, a leading byte-order mark skipped.
class LineReader
{
public:
    explicit LineReader(QByteArrayView text);
    bool next(Line &line);

private:
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    int m_number = 0;
};

// The value of key in section, names matched without regard to letter case (the first key of
// that name, in whichever of the section's headers holds it): at most 198 characters, blanks
// around it dropped, one pair of enclosing double or single quotes dropped. Nothing when the key
// or its section is missing, or a name is empty.
std::optional<QString> readValue(QByteArrayView text, const QString &section, const QString &key);

using KeyValues = QList<std::pair<QString, QString>>;

// Why the section or a key cannot be stored: empty, or holding what would end the line or make it
// something else. Empty when all can. Blanks around names do not count: they are dropped.
QString whyUnstorable(const QString &section, const KeyValues &values);

// The text with the values stored in section: an existing key's value replaced in place, a new key
// after the last line of the section's first header, a new section at the end; every other byte
// kept. A line break in a value is stored as a blank. Of one key given twice the last value wins.
// The names must be storable (whyUnstorable); the text is returned unchanged otherwise.
QByteArray applyWrites(QByteArrayView text, const QString &section, const KeyValues &values);

// The text without section: each header of that name (matched without regard to case) and its lines
// up to its last key, with the blank lines after it unless a comment follows them (a comment
// before the next header belongs to that one). Every other byte kept.
QByteArray removeSection(QByteArrayView text, const QString &section);

} // namespace IniText
