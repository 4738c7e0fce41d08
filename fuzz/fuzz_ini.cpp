// Any bytes as the settings text, in memory: reading never fails, a value written reads back by the
// reading rules (blanks and one pair of quotes dropped, at most 198 characters) while every other
// key keeps its value, and storing the same values again changes nothing.
#include "settings/IniText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool blank(QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r'; }

QString trimmed(QString s)
{
    while (!s.isEmpty() && blank(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && blank(s.back()))
        s.chop(1);
    return s;
}

// What reading gives for a stored value, written down apart from the reader itself.
QString expectedRead(QString v)
{
    v.replace(u'\n', u' ').replace(u'\r', u' ');
    v = trimmed(v);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    // Cut after 198 code points by walking the UTF-16 units: QString::fromUcs4 would drop a
    // leading U+FEFF as if it were a byte-order mark.
    qsizetype units = 0;
    for (int points = 0; points < IniText::kMaxValueLength && units < v.size(); ++points)
        units += (v.at(units).isHighSurrogate() && units + 1 < v.size() && v.at(units + 1).isLowSurrogate()) ? 2 : 1;
    return v.left(units);
}

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_ini: %s\n", what);
        std::abort();
    }
}

// A name found in the input, so that writes meet the file's own sections and keys.
QString nameBetween(const QByteArray &in, char open, char close, const char *fallback)
{
    const qsizetype a = open ? in.indexOf(open) : 0;
    if (a < 0)
        return QString::fromLatin1(fallback);
    const qsizetype b = in.indexOf(close, a + 1);
    if (b < 0 || b - a > 64)
        return QString::fromLatin1(fallback);
    const qsizetype lineStart = open ? a + 1 : in.lastIndexOf('\n', b) + 1;
    return QString::fromUtf8(in.mid(lineStart, b - lineStart));
}

struct Probe
{
    QString section, key;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString section = nameBetween(input, '[', ']', "stubwatch");
    const QString key = nameBetween(input, 0, '=', "gIconSpeed");
    const qsizetype lastBreak = input.lastIndexOf('\n');
    const QString value = QString::fromUtf8(input.mid(lastBreak + 1, 400));

    const QList<Probe> probes = {{section, key},
                                 {QStringLiteral("stubwatch"), QStringLiteral("gIconSpeed")},
                                 {QStringLiteral("Smoking"), QStringLiteral("Cigarettes")},
                                 {section, QStringLiteral("other")},
                                 {QStringLiteral("a"), key}};
    const QString missing = QStringLiteral("\x01missing");
    auto read = [&](const QByteArray &text, const Probe &p) {
        return IniText::readValue(text, p.section, p.key).value_or(missing);
    };
    QStringList before;
    for (const Probe &p : probes) {
        const QString v = read(input, p);
        check(v == missing || v.toUcs4().size() <= IniText::kMaxValueLength, "value longer than the limit");
        before.append(v);
    }

    // Every byte belongs to exactly one line, in order.
    {
        IniText::LineReader lines(input);
        IniText::Line line;
        qsizetype at = input.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        while (lines.next(line)) {
            check(line.begin == at && line.begin <= line.contentEnd && line.contentEnd <= line.end
                      && line.end > line.begin,
                  "lines do not tile the text");
            at = line.end;
        }
        check(at == input.size(), "lines end before the text");
    }

    const IniText::KeyValues one = {{key, value}};
    if (!IniText::whyUnstorable(section, one).isEmpty()) {
        // Only a name that cannot be stored is refused; the text is then left alone.
        check(IniText::applyWrites(input, section, one) == input, "refused write changed the text");
        return 0;
    }
    const QByteArray written = IniText::applyWrites(input, section, one);
    check(IniText::applyWrites(written, section, one) == written, "storing the same value again changed the text");
    const QString expected = expectedRead(value);
    check(read(written, {section, key}) == expected, "written value does not read back");
    for (qsizetype i = 0; i < probes.size(); ++i) {
        const Probe &p = probes[i];
        const bool same = p.section.trimmed().compare(section.trimmed(), Qt::CaseInsensitive) == 0
            && p.key.trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0;
        if (!same)
            check(read(written, p) == before[i], "another key changed");
    }

    // Two keys as one save, one of them new.
    const QByteArray two =
        IniText::applyWrites(written, section, {{key, QStringLiteral("'two'")}, {QStringLiteral("fuzzNew"), value}});
    check(read(two, {section, key}) == QStringLiteral("two"), "first of two values lost");
    check(read(two, {section, QStringLiteral("fuzznew")}) == expected
              || key.trimmed().compare(QStringLiteral("fuzzNew"), Qt::CaseInsensitive) == 0,
          "second of two values lost");
    return 0;
}
