/*
 * Walks settings text line by line as byte offsets, then answers a lookup or builds an edited
 * copy. LineReader sorts a line into a kind and marks where its name and value lie; readValue,
 * applyWrites and removeSection run it from the top and compare names through NameMatcher. The two
 * editing functions first collect byte ranges to replace or cut, then copy the stretches between
 * them, so bytes outside those ranges are not re-encoded. Nothing is kept between calls.
 */
#include "settings/IniText.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace IniText {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
// The range test must come before the narrowing: U+0120 cut to one byte would be 0x20 and pass for
// a space.
bool isBlank(QChar c) { return c.unicode() < 128 && isBlank(char(c.unicode())); }

QString trimBlanks(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// UTF-8 to text, keeping a leading U+FEFF: inside the file it is a character like any other.
QString decode(const char *d, qsizetype len)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(d, len));
}

void trim(const char *d, qsizetype &b, qsizetype &e)
{
    while (b < e && isBlank(d[b]))
        ++b;
    while (e > b && isBlank(d[e - 1]))
        --e;
}

qsizetype bomLength(QByteArrayView text) { return text.startsWith("\xEF\xBB\xBF") ? 3 : 0; }

// Case-blind comparison of a name in the file with a wanted name. Plain ASCII names, the usual
// case, are compared byte by byte; anything else is decoded and compared by Unicode case folding.
class NameMatcher
{
public:
    explicit NameMatcher(const QString &name) : m_name(name), m_utf8(name.toUtf8())
    {
        m_ascii = std::all_of(m_utf8.cbegin(), m_utf8.cend(), [](char c) { return uchar(c) < 128; });
    }

    bool matches(const char *d, qsizetype b, qsizetype e) const
    {
        const qsizetype len = e - b;
        bool ascii = true;
        for (qsizetype i = b; i < e && ascii; ++i)
            ascii = uchar(d[i]) < 128;
        // The byte path needs both sides to be ASCII, since case folding can tie an ASCII letter
        // to another character: the Kelvin sign U+212A folds to "k".
        if (ascii && m_ascii) {
            // qstrnicmp looks at no more than len bytes, so without this test "Sk" in the file
            // would match a wanted "Skin".
            if (len != m_utf8.size())
                return false;
            return qstrnicmp(d + b, m_utf8.constData(), size_t(len)) == 0;
        }
        return decode(d + b, len).compare(m_name, Qt::CaseInsensitive) == 0;
    }

private:
    QString m_name;
    QByteArray m_utf8;
    bool m_ascii = true;
};

QString valueText(const char *d, qsizetype b, qsizetype e)
{
    // At least two bytes, or a lone quote would count as its own partner. A value of just two
    // quotes becomes empty, and blanks inside the quotes are kept because trimming came before.
    if (e - b >= 2 && (d[b] == '"' || d[b] == '\'') && d[e - 1] == d[b]) {
        ++b;
        --e;
    }
    // No character takes more than four bytes, so this prefix always holds the characters kept.
    const qsizetype take = std::min<qsizetype>(e - b, 4 * kMaxValueLength + 8);
    // The cut at 4 * 198 + 8 = 800 bytes may split a character, but at least 199 whole ones come
    // before it, so the damaged end is truncated below.
    QString s = decode(d + b, take);
    qsizetype i = 0;
    for (int count = 0; i < s.size() && count < kMaxValueLength; ++count)
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
    s.truncate(i);
    return s;
}

bool storableSection(const QString &s)
{
    return !s.isEmpty() && !s.contains(u']') && !s.contains(u'\n') && !s.contains(u'\r');
}

// Expects a trimmed name, so that at(0) is the character LineReader will judge the line by. The
// marks "[", ";" and "#" matter only there: "a#b" is a usable key, while "=" would end the name
// wherever it stood.
bool storableKey(const QString &k)
{
    return !k.isEmpty() && !k.contains(u'=') && !k.contains(u'\n') && !k.contains(u'\r')
        && k.at(0) != u'[' && k.at(0) != u';' && k.at(0) != u'#';
}

} // namespace

QString describe(LineKind kind)
{
    switch (kind) {
    case LineKind::UnclosedSection:
        return QStringLiteral("\"[\" without \"]\": neither a section nor a key");
    case LineKind::NoEquals:
        return QStringLiteral("no \"=\": not a key");
    case LineKind::NoName:
        return QStringLiteral("nothing before \"=\": not a key");
    case LineKind::Blank:
    case LineKind::Comment:
    case LineKind::Section:
    case LineKind::Key:
        break;
    }
    return {};
}

LineReader::LineReader(QByteArrayView text) : m_text(text), m_pos(bomLength(text)) {}

bool LineReader::next(Line &line)
{
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        return false;
    const char *d = m_text.data();
    const void *nl = std::memchr(d + m_pos, '\n', size_t(n - m_pos));
    const qsizetype e = nl ? static_cast<const char *>(nl) - d : n;
    line = Line();
    line.number = ++m_number;
    line.begin = m_pos;
    // For "a=1\r\n" at offset 0 the content ends at 3 and the line at 5. The test e > m_pos keeps
    // an empty first line from looking at the byte before the text.
    line.contentEnd = (nl && e > m_pos && d[e - 1] == '\r') ? e - 1 : e;
    line.end = nl ? e + 1 : n;
    m_pos = line.end;

    qsizetype b = line.begin, ce = line.contentEnd;
    trim(d, b, ce);
    if (b == ce) {
        line.kind = LineKind::Blank;
        return true;
    }
    const char c = d[b];
    if (c == '[') {
        // A bare "[" searches zero bytes and so counts as unclosed. "[]" is a Section with an
        // empty name, which matches no wanted name and so ends the section before it.
        const void *close = std::memchr(d + b + 1, ']', size_t(ce - b - 1));
        if (!close) {
            line.kind = LineKind::UnclosedSection;
            return true;
        }
        line.kind = LineKind::Section;
        line.nameBegin = b + 1;
        line.nameEnd = static_cast<const char *>(close) - d;
        trim(d, line.nameBegin, line.nameEnd);
        return true;
    }
    if (c == ';' || c == '#') {
        line.kind = LineKind::Comment;
        return true;
    }
    const void *eq = std::memchr(d + b, '=', size_t(ce - b));
    if (!eq) {
        line.kind = LineKind::NoEquals;
        return true;
    }
    const qsizetype eqPos = static_cast<const char *>(eq) - d;
    line.nameBegin = b;
    line.nameEnd = eqPos;
    trim(d, line.nameBegin, line.nameEnd);
    if (line.nameBegin == line.nameEnd) {
        line.kind = LineKind::NoName;
        return true;
    }
    line.kind = LineKind::Key;
    // Writing replaces from valueBegin, reading uses the trimmed range. In "k = v" the "=" is at
    // 2, so valueBegin is 3 and the trimmed value runs from 4 to 5.
    line.valueBegin = eqPos + 1;
    line.valueTrimmedBegin = eqPos + 1;
    line.valueTrimmedEnd = line.contentEnd;
    trim(d, line.valueTrimmedBegin, line.valueTrimmedEnd);
    return true;
}

std::optional<QString> readValue(QByteArrayView text, const QString &section, const QString &key)
{
    const QString sec = trimBlanks(section), k = trimBlanks(key);
    if (sec.isEmpty() || k.isEmpty() || text.isEmpty())
        return std::nullopt;
    const NameMatcher sectionMatch(sec), keyMatch(k);
    const char *d = text.data();
    bool inSection = false;
    LineReader lines(text);
    Line line;
    while (lines.next(line)) {
        if (line.kind == LineKind::Section)
            inSection = sectionMatch.matches(d, line.nameBegin, line.nameEnd);
        else if (inSection && line.kind == LineKind::Key && keyMatch.matches(d, line.nameBegin, line.nameEnd))
            return valueText(d, line.valueTrimmedBegin, line.valueTrimmedEnd);
    }
    return std::nullopt;
}

QString whyUnstorable(const QString &section, const KeyValues &values)
{
    const QString sec = trimBlanks(section);
    for (const auto &kv : values) {
        const QString key = trimBlanks(kv.first);
        if (!storableKey(key) || !storableSection(sec))
            return QStringLiteral("unusable section or key name \"%1\" / \"%2\"").arg(sec, key);
    }
    return {};
}

QByteArray applyWrites(QByteArrayView text, const QString &section, const KeyValues &values)
{
    if (!whyUnstorable(section, values).isEmpty())
        return text.toByteArray();
    struct Item
    {
        QString key;
        QByteArray value;
    };
    QList<Item> items;
    for (const auto &[rawKey, rawValue] : values) {
        const QString key = trimBlanks(rawKey);
        QString v = rawValue;
        v.replace(u'\n', u' ').replace(u'\r', u' ');
        // Names differing only in case are one key: it keeps the place and spelling of its first
        // mention and the value of its last. Distinct items let the scan below stop at its first
        // match.
        auto same = std::find_if(items.begin(), items.end(),
                                 [&](const Item &it) { return it.key.compare(key, Qt::CaseInsensitive) == 0; });
        if (same != items.end())
            same->value = v.toUtf8();
        else
            items.append({key, v.toUtf8()});
    }
    if (items.isEmpty())
        return text.toByteArray();
    const QString sec = trimBlanks(section);

    const char *d = text.data();
    QByteArray eol("\n");
    if (const void *nl = text.isEmpty() ? nullptr : std::memchr(d, '\n', size_t(text.size()));
        nl && nl != d && static_cast<const char *>(nl)[-1] == '\r')
        eol = "\r\n";

    struct Edit
    {
        qsizetype b, e;
        QByteArray text;
    };
    QList<Edit> edits;
    QList<bool> found(items.size(), false);
    const NameMatcher sectionMatch(sec);
    QList<NameMatcher> keyMatch;
    for (const Item &it : items)
        keyMatch.append(NameMatcher(it.key));

    bool inSection = false, inFirst = false, sectionFound = false;
    qsizetype insertPos = -1;
    bool insertNeedsBreak = false;
    bool lastBlank = true, lastHasBreak = true;
    LineReader lines(text);
    Line line;
    while (lines.next(line)) {
        lastBlank = line.kind == LineKind::Blank;
        lastHasBreak = line.end > line.contentEnd && d[line.end - 1] == '\n';
        if (line.kind == LineKind::Section) {
            inSection = sectionMatch.matches(d, line.nameBegin, line.nameEnd);
            // Must read sectionFound before the next line sets it, or no header would count as the
            // first.
            inFirst = inSection && !sectionFound;
            sectionFound = sectionFound || inSection;
        }
        // Moves on past the header, keys, comments and malformed lines but not blanks, so new keys
        // land before the blank lines that close the section. The header itself counts, so
        // insertPos is set whenever sectionFound is.
        if (inFirst && line.kind != LineKind::Blank) {
            insertPos = line.end;
            insertNeedsBreak = !lastHasBreak;
        }
        if (inSection && line.kind == LineKind::Key) {
            for (qsizetype i = 0; i < items.size(); ++i) {
                // Only the first line of a key is replaced, the one readValue finds; later repeats
                // stay untouched.
                if (!found[i] && keyMatch[i].matches(d, line.nameBegin, line.nameEnd)) {
                    found[i] = true;
                    edits.append({line.valueBegin, line.contentEnd, items[i].value});
                    break;
                }
            }
        }
    }

    QByteArray added;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!found[i])
            added += items[i].key.toUtf8() + '=' + items[i].value + eol;
    }
    if (!added.isEmpty()) {
        if (sectionFound) {
            edits.append({insertPos, insertPos, (insertNeedsBreak ? eol : QByteArray()) + added});
        } else {
            QByteArray block;
            if (text.size() > bomLength(text)) {
                // The order matters: one break finishes an unended last line, the next makes the
                // blank line. "[x]\na=1" thus gets "\n\n[s]\n" before the new keys.
                if (!lastHasBreak)
                    block += eol;
                if (!lastBlank)
                    block += eol; // a blank line between sections
            }
            block += '[' + sec.toUtf8() + ']' + eol + added;
            edits.append({text.size(), text.size(), block});
        }
    }
    // The insertion is appended last but may lie before edits under a later header of the same
    // name. Stability matters when places tie: in "[s]\na=" both the value of a and a new key b go
    // in at 6, and the value must come first.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.b < b.b; });

    QByteArray out;
    qsizetype grow = 0;
    for (const Edit &e : edits)
        grow += e.text.size();
    out.reserve(text.size() + grow);
    qsizetype at = 0;
    for (const Edit &e : edits) {
        out.append(d + at, e.b - at);
        out.append(e.text);
        at = e.e;
    }
    out.append(d + at, text.size() - at);
    return out;
}

QByteArray removeSection(QByteArrayView text, const QString &section)
{
    const QString sec = trimBlanks(section);
    if (sec.isEmpty())
        return text.toByteArray();
    const NameMatcher sectionMatch(sec);
    const char *d = text.data();
    struct Cut
    {
        qsizetype b, e;
        qsizetype blankBefore; // where a blank line right before the header begins; -1 for none
    };
    QList<Cut> cuts;
    std::optional<Cut> open;  // the section being cut: from its header to its last content so far
    qsizetype blanksEnd = 0;  // after the blank lines that follow that content
    bool onlyBlanks = true;   // no comment has come since the content
    qsizetype lastBlank = -1; // where the line before this one began, when it was blank
    // Runs at each header and once after the loop, and does nothing when no section is open. In
    // "[a]\nx=1\n\n[b]\ny=2\n", removing b starts as 9 to 17, then moves the start to the blank
    // line at 8. Removing a starts as 0 to 8, then stretches to 9.
    auto close = [&] {
        if (open) {
            // The blank lines after it go with it, but those before a comment only where it stood
            // apart itself (or first), so the comment keeps its own separation.
            if (onlyBlanks || open->blankBefore >= 0 || open->b == 0)
                open->e = blanksEnd;
            // The last section takes the blank line that separated it, so that adding a section
            // and removing it again gives the text back as it was.
            if (open->e == text.size() && open->blankBefore >= 0)
                open->b = open->blankBefore;
            cuts.append(*open);
        }
        open.reset();
    };
    LineReader lines(text);
    Line line;
    while (lines.next(line)) {
        const qsizetype blankBefore = lastBlank;
        lastBlank = line.kind == LineKind::Blank ? line.begin : -1;
        if (line.kind == LineKind::Section) {
            // Closing first puts the finished cut into cuts, which the test below needs: a blank
            // line that cut has already taken is not offered to the next header, or the two cuts
            // could overlap.
            close();
            if (sectionMatch.matches(d, line.nameBegin, line.nameEnd))
                open = Cut{line.begin, line.end, cuts.isEmpty() || blankBefore >= cuts.last().e ? blankBefore : -1};
        } else if (!open) {
            continue;
        } else if (line.kind == LineKind::Blank) {
            if (onlyBlanks)
                blanksEnd = line.end;
            continue;
        } else if (line.kind == LineKind::Comment) {
            // A comment is held back, not yet cut. A key after it moves the end past it and takes
            // it along; a header after it leaves it in the text.
            onlyBlanks = false;
            continue;
        } else {
            open->e = line.end;
        }
        blanksEnd = line.end;
        onlyBlanks = true;
    }
    close();
    QByteArray out;
    out.reserve(text.size());
    qsizetype at = 0;
    for (const Cut &c : cuts) {
        out.append(d + at, c.b - at);
        at = c.e;
    }
    out.append(d + at, text.size() - at);
    return out;
}

} // namespace IniText
