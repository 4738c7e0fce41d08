// Any bytes as the settings file: reading never fails, and a value written reads back by the
// reading rules (blanks and one pair of quotes dropped, at most 198 characters) while every other
// key keeps its value.
#include "settings/SettingsFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString folder()
{
    static QString dir = [] {
        QByteArray tmpl = QFileInfo::exists(QStringLiteral("/dev/shm")) ? "/dev/shm/fuzz_ini.XXXXXX" : "/tmp/fuzz_ini.XXXXXX";
        if (!mkdtemp(tmpl.data()))
            std::abort();
        std::atexit([] { QDir(dir).removeRecursively(); });
        return QString::fromLocal8Bit(tmpl);
    }();
    return dir;
}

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
    for (int points = 0; points < SettingsFile::kMaxValueLength && units < v.size(); ++points)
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
    const QString path = folder() + QStringLiteral("/stubwatch.ini");
    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input file");
        f.write(input);
    }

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
    SettingsFile file(path);
    QStringList before;
    for (const Probe &p : probes) {
        const QString v = file.ReadValue(p.section, p.key, missing);
        check(v == missing || v.toUcs4().size() <= SettingsFile::kMaxValueLength, "value longer than the limit");
        before.append(v);
    }

    file.WriteValue(section, key, value);
    SettingsFile again(path); // a fresh reader as well as the writer's own
    if (file.lastWriteFailed()) {
        // Only a name that cannot be stored is refused here; the file is then left alone.
        QFile f(path);
        check(f.open(QIODevice::ReadOnly) && f.readAll() == input, "refused write changed the file");
        return 0;
    }
    const QString expected = expectedRead(value);
    check(file.ReadValue(section, key, missing) == expected, "written value does not read back");
    check(again.ReadValue(section, key, missing) == expected, "written value does not read back (fresh reader)");
    for (qsizetype i = 0; i < probes.size(); ++i) {
        const Probe &p = probes[i];
        const bool same = p.section.trimmed().compare(section.trimmed(), Qt::CaseInsensitive) == 0
            && p.key.trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0;
        if (!same)
            check(again.ReadValue(p.section, p.key, missing) == before[i], "another key changed");
    }

    // Two keys as one save, one of them new.
    file.WriteValues(section, {{key, QStringLiteral("'two'")}, {QStringLiteral("fuzzNew"), value}});
    check(!file.lastWriteFailed(), "second save failed");
    check(again.ReadValue(section, key, missing) == QStringLiteral("two"), "first of two values lost");
    check(again.ReadValue(section, QStringLiteral("fuzznew"), missing) == expected
              || key.trimmed().compare(QStringLiteral("fuzzNew"), Qt::CaseInsensitive) == 0,
          "second of two values lost");
    return 0;
}
