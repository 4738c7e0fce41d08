#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// What the reader keeps of the file between reads. It is used without reading the file again only
// when the file's identity is unchanged and its last change lies well before the moment it was
// read: a rewrite within the file system's timestamp granularity could otherwise go unnoticed.
struct SettingsFile::Cache
{
    bool valid = false;
    bool trusted = false;
    struct stat st {};
    QByteArray bytes;
};

namespace {

constexpr int kTrustAfterSeconds = 2;
constexpr int kLockWaitMs = 1000;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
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

struct Span
{
    qsizetype b = 0, e = 0;
    qsizetype size() const { return e - b; }
};

Span trim(const char *d, Span s)
{
    while (s.b < s.e && isBlank(d[s.b]))
        ++s.b;
    while (s.e > s.b && isBlank(d[s.e - 1]))
        --s.e;
    return s;
}

struct Line
{
    qsizetype begin = 0, contentEnd = 0, end = 0;
};

// Lines end at "\n"; a "\r" before it belongs to the line break, so CRLF files are read alike.
bool nextLine(const QByteArray &bytes, qsizetype &pos, Line &line)
{
    const qsizetype n = bytes.size();
    if (pos >= n)
        return false;
    const char *d = bytes.constData();
    const void *nl = std::memchr(d + pos, '\n', size_t(n - pos));
    const qsizetype e = nl ? static_cast<const char *>(nl) - d : n;
    line.begin = pos;
    line.contentEnd = (nl && e > pos && d[e - 1] == '\r') ? e - 1 : e;
    line.end = nl ? e + 1 : n;
    pos = line.end;
    return true;
}

enum class Kind { Blank, Other, Header, Key };

struct Parsed
{
    Kind kind = Kind::Other;
    Span name;
    qsizetype valueBegin = 0; // just after "="
    Span value;               // blanks dropped
};

Parsed classify(const QByteArray &bytes, const Line &line)
{
    const char *d = bytes.constData();
    Parsed p;
    const Span content = trim(d, {line.begin, line.contentEnd});
    if (content.size() == 0) {
        p.kind = Kind::Blank;
        return p;
    }
    const char c = d[content.b];
    if (c == '[') {
        const void *close = std::memchr(d + content.b + 1, ']', size_t(content.e - content.b - 1));
        if (close) {
            p.kind = Kind::Header;
            p.name = trim(d, {content.b + 1, static_cast<const char *>(close) - d});
        }
        return p; // a "[" without "]" is neither a section nor a key
    }
    if (c == ';' || c == '#')
        return p;
    const void *eq = std::memchr(d + content.b, '=', size_t(content.size()));
    if (!eq)
        return p;
    const qsizetype eqPos = static_cast<const char *>(eq) - d;
    p.name = trim(d, {content.b, eqPos});
    if (p.name.size() == 0)
        return p;
    p.kind = Kind::Key;
    p.valueBegin = eqPos + 1;
    p.value = trim(d, {eqPos + 1, line.contentEnd});
    return p;
}

// Case-blind comparison of a name in the file with a wanted name. Plain ASCII names, the usual
// case, are compared byte by byte; anything else is decoded and compared by Unicode case folding.
class NameMatcher
{
public:
    explicit NameMatcher(const QString &name) : m_name(name), m_utf8(name.toUtf8())
    {
        m_ascii = std::all_of(m_utf8.cbegin(), m_utf8.cend(), [](char c) { return uchar(c) < 128; });
    }

    bool matches(const char *d, Span s) const
    {
        const qsizetype len = s.size();
        bool ascii = true;
        for (qsizetype i = s.b; i < s.e && ascii; ++i)
            ascii = uchar(d[i]) < 128;
        if (ascii && m_ascii) {
            if (len != m_utf8.size())
                return false;
            return qstrnicmp(d + s.b, m_utf8.constData(), size_t(len)) == 0;
        }
        return decode(d + s.b, len).compare(m_name, Qt::CaseInsensitive) == 0;
    }

private:
    QString m_name;
    QByteArray m_utf8;
    bool m_ascii = true;
};

qsizetype bomLength(const QByteArray &bytes) { return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0; }

QString valueText(const QByteArray &bytes, Span v)
{
    const char *d = bytes.constData();
    if (v.size() >= 2 && (d[v.b] == '"' || d[v.b] == '\'') && d[v.e - 1] == d[v.b]) {
        ++v.b;
        --v.e;
    }
    // No character takes more than four bytes, so this prefix always holds the characters kept.
    const qsizetype take = std::min<qsizetype>(v.size(), 4 * SettingsFile::kMaxValueLength + 8);
    QString s = decode(d + v.b, take);
    qsizetype i = 0;
    for (int count = 0; i < s.size() && count < SettingsFile::kMaxValueLength; ++count)
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
    s.truncate(i);
    return s;
}

bool validSection(const QString &s)
{
    return !s.isEmpty() && !s.contains(u']') && !s.contains(u'\n') && !s.contains(u'\r');
}

bool validKey(const QString &k)
{
    return !k.isEmpty() && !k.contains(u'=') && !k.contains(u'\n') && !k.contains(u'\r')
        && k.at(0) != u'[' && k.at(0) != u';' && k.at(0) != u'#';
}

struct Item
{
    QString key;
    QByteArray value;
};

// The file with the section's values stored: replaced in place where the key exists, new keys
// after the last line of the section's first occurrence, a new section at the end.
QByteArray applyEdits(const QByteArray &in, const QString &section, const QList<Item> &items)
{
    const char *d = in.constData();
    QByteArray eol("\n");
    if (const void *nl = std::memchr(d, '\n', size_t(in.size())); nl && nl != d && static_cast<const char *>(nl)[-1] == '\r')
        eol = "\r\n";

    struct Edit
    {
        qsizetype b, e;
        QByteArray text;
    };
    QList<Edit> edits;
    QList<bool> found(items.size(), false);
    const NameMatcher sectionMatch(section);
    QList<NameMatcher> keyMatch;
    for (const Item &it : items)
        keyMatch.append(NameMatcher(it.key));

    bool inSection = false, inFirst = false, sectionFound = false;
    qsizetype insertPos = -1;
    bool insertNeedsBreak = false;
    bool lastBlank = true, lastHasBreak = true;
    qsizetype pos = bomLength(in);
    Line line;
    while (nextLine(in, pos, line)) {
        const Parsed p = classify(in, line);
        lastBlank = p.kind == Kind::Blank;
        lastHasBreak = line.end > line.contentEnd && d[line.end - 1] == '\n';
        if (p.kind == Kind::Header) {
            inSection = sectionMatch.matches(d, p.name);
            inFirst = inSection && !sectionFound;
            sectionFound = sectionFound || inSection;
        }
        if (inFirst && p.kind != Kind::Blank) {
            insertPos = line.end;
            insertNeedsBreak = !lastHasBreak;
        }
        if (inSection && p.kind == Kind::Key) {
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (!found[i] && keyMatch[i].matches(d, p.name)) {
                    found[i] = true;
                    edits.append({p.valueBegin, line.contentEnd, items[i].value});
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
            if (in.size() > bomLength(in)) {
                if (!lastHasBreak)
                    block += eol;
                if (!lastBlank)
                    block += eol; // a blank line between sections
            }
            block += '[' + section.toUtf8() + ']' + eol + added;
            edits.append({in.size(), in.size(), block});
        }
    }
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.b < b.b; });

    QByteArray out;
    qsizetype grow = 0;
    for (const Edit &e : edits)
        grow += e.text.size();
    out.reserve(in.size() + grow);
    qsizetype at = 0;
    for (const Edit &e : edits) {
        out.append(d + at, e.b - at);
        out.append(e.text);
        at = e.e;
    }
    out.append(d + at, in.size() - at);
    return out;
}

timespec now()
{
    timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
        && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

enum class ReadResult { Ok, Missing, Error };

ReadResult readWhole(const QByteArray &path, QByteArray &out, struct stat &st, int &err)
{
    out.clear();
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        err = errno;
        return (err == ENOENT || err == ENOTDIR) ? ReadResult::Missing : ReadResult::Error;
    }
    ReadResult result = ReadResult::Ok;
    if (fstat(fd, &st) != 0) {
        err = errno;
        result = ReadResult::Error;
    } else if (!S_ISREG(st.st_mode)) {
        err = EISDIR;
        result = ReadResult::Error;
    } else if (st.st_size > SettingsFile::kMaxFileSize) {
        err = EFBIG;
        result = ReadResult::Error;
    } else {
        out.reserve(qsizetype(st.st_size) + 1);
        char buf[65536];
        for (;;) {
            const ssize_t r = ::read(fd, buf, sizeof buf);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0) {
                err = errno;
                result = ReadResult::Error;
                break;
            }
            if (r == 0)
                break;
            if (out.size() + r > SettingsFile::kMaxFileSize) { // grew while we read
                err = EFBIG;
                result = ReadResult::Error;
                break;
            }
            out.append(buf, qsizetype(r));
        }
    }
    ::close(fd);
    if (result != ReadResult::Ok)
        out.clear();
    return result;
}

bool makeDirs(const QByteArray &dir)
{
    struct stat st;
    if (stat(dir.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) || (errno = ENOTDIR, false);
    if (errno != ENOENT)
        return false;
    const qsizetype slash = dir.lastIndexOf('/');
    if (slash > 0 && !makeDirs(dir.left(slash)))
        return false;
    return ::mkdir(dir.constData(), 0700) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t w = ::write(fd, p, size_t(std::min<qsizetype>(left, 1 << 20)));
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0)
            return false;
        if (w == 0) {
            errno = ENOSPC;
            return false;
        }
        p += w;
        left -= w;
    }
    return true;
}

void sleepMs(int ms)
{
    timespec t {0, long(ms) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// The temporary file beside the settings file, open and locked by this process alone. One fixed
// name is shared by every running copy: the lock keeps them from writing it at once, and a copy
// killed mid-write leaves at most this one file behind, reused by the next write.
int acquireTemp(const QByteArray &fixedTmp, QByteArray &used, QString &reason)
{
    const timespec start = now();
    auto timedOut = [&start] {
        const timespec t = now();
        return (t.tv_sec - start.tv_sec) * 1000 + (t.tv_nsec - start.tv_nsec) / 1000000 > kLockWaitMs;
    };
    for (;;) {
        int fd = ::open(fixedTmp.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            reason = QString::fromLocal8Bit(std::strerror(errno));
            return -1;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK || e == EINTR) {
                if (timedOut()) {
                    reason = QStringLiteral("another running copy keeps it locked");
                    return -1;
                }
                sleepMs(2);
                continue;
            }
            // No locking on this file system: a name of our own instead.
            ::unlink(fixedTmp.constData());
            used = fixedTmp + ".XXXXXX";
            fd = mkostemp(used.data(), O_CLOEXEC);
            if (fd < 0)
                reason = QString::fromLocal8Bit(std::strerror(errno));
            return fd;
        }
        // Another copy may have renamed this very file into place while we waited for the lock.
        struct stat a, b;
        if (fstat(fd, &a) == 0 && stat(fixedTmp.constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
            used = fixedTmp;
            return fd;
        }
        ::close(fd);
        if (timedOut()) {
            reason = QStringLiteral("its temporary file keeps changing under another running copy");
            return -1;
        }
    }
}

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)), m_cache(std::make_shared<Cache>()) {}

QString SettingsFile::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/stubwatch/stubwatch.ini");
}

QByteArray SettingsFile::currentBytes() const
{
    if (!m_cache)
        m_cache = std::make_shared<Cache>();
    Cache &c = *m_cache;
    const QByteArray path = QFile::encodeName(m_path);
    struct stat st;
    if (stat(path.constData(), &st) != 0) {
        c.valid = false;
        return {};
    }
    if (c.valid && c.trusted && sameFile(st, c.st))
        return c.bytes;
    const timespec readAt = now();
    int err = 0;
    if (readWhole(path, c.bytes, c.st, err) != ReadResult::Ok) {
        c.valid = false;
        return {};
    }
    c.valid = true;
    c.trusted = c.st.st_ctim.tv_sec + kTrustAfterSeconds < readAt.tv_sec
        && c.st.st_mtim.tv_sec + kTrustAfterSeconds < readAt.tv_sec;
    return c.bytes;
}

QString SettingsFile::ReadValue(const QString &section, const QString &key, const QString &def) const
{
    const QString sec = trimBlanks(section), k = trimBlanks(key);
    if (sec.isEmpty() || k.isEmpty())
        return def;
    const QByteArray bytes = currentBytes();
    if (bytes.isEmpty())
        return def;
    const NameMatcher sectionMatch(sec), keyMatch(k);
    const char *d = bytes.constData();
    bool inSection = false;
    qsizetype pos = bomLength(bytes);
    Line line;
    while (nextLine(bytes, pos, line)) {
        const Parsed p = classify(bytes, line);
        if (p.kind == Kind::Header)
            inSection = sectionMatch.matches(d, p.name);
        else if (inSection && p.kind == Kind::Key && keyMatch.matches(d, p.name))
            return valueText(bytes, p.value);
    }
    return def;
}

void SettingsFile::WriteValue(const QString &section, const QString &key, const QString &value)
{
    WriteValues(section, {{key, value}});
}

void SettingsFile::fail(const QString &reason)
{
    m_lastWriteFailed = true;
    if (m_reported)
        return;
    m_reported = true;
    const QByteArray line = "stubwatch: cannot save settings to " + QFile::encodeName(m_path) + ": "
        + reason.toLocal8Bit() + " (changes are kept only while the program runs)\n";
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    if (onWriteFailure)
        onWriteFailure(m_path, reason);
}

void SettingsFile::WriteValues(const QString &section, const KeyValues &values)
{
    const QString sec = trimBlanks(section);
    QList<Item> items;
    for (const auto &[rawKey, rawValue] : values) {
        const QString key = trimBlanks(rawKey);
        if (!validKey(key) || !validSection(sec)) {
            fail(QStringLiteral("unusable section or key name \"%1\" / \"%2\"").arg(sec, key));
            return;
        }
        QString v = rawValue;
        v.replace(u'\n', u' ').replace(u'\r', u' ');
        auto same = std::find_if(items.begin(), items.end(),
                                 [&](const Item &it) { return it.key.compare(key, Qt::CaseInsensitive) == 0; });
        if (same != items.end())
            same->value = v.toUtf8();
        else
            items.append({key, v.toUtf8()});
    }
    if (items.isEmpty())
        return;

    QByteArray target = QFile::encodeName(m_path);
    const QByteArray dir = QFile::encodeName(QFileInfo(m_path).absolutePath());
    if (!makeDirs(dir)) {
        fail(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // A settings file kept as a link elsewhere (dotfiles) stays a link: its target is replaced.
    struct stat lst;
    if (lstat(target.constData(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char *real = realpath(target.constData(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray targetDir = slash > 0 ? target.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    const QByteArray fixedTmp = targetDir + "/." + target.mid(slash + 1) + ".tmp";

    QByteArray tmp;
    QString reason;
    const int fd = acquireTemp(fixedTmp, tmp, reason);
    if (fd < 0) {
        fail(reason);
        return;
    }
    auto giveUp = [&](const QString &why) {
        ::unlink(tmp.constData());
        ::close(fd);
        fail(why);
    };

    // Read under the lock, so that values another copy has just stored are kept.
    QByteArray old;
    struct stat st;
    int err = 0;
    const ReadResult r = readWhole(target, old, st, err);
    if (r == ReadResult::Error) {
        giveUp(QString::fromLocal8Bit(std::strerror(err)));
        return;
    }
    const QByteArray updated = applyEdits(old, sec, items);
    if (r == ReadResult::Ok && updated == old) {
        ::unlink(tmp.constData());
        ::close(fd);
        m_lastWriteFailed = false;
        m_reported = false;
        return;
    }
    if (ftruncate(fd, 0) != 0 || !writeAll(fd, updated) || fchmod(fd, 0600) != 0 || fsync(fd) != 0
        || ::rename(tmp.constData(), target.constData()) != 0) {
        giveUp(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // The rename itself must reach the disk too, or a power cut could bring back the old file.
    const int dfd = ::open(targetDir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        ::close(dfd);
    }
    ::close(fd);
    if (m_cache)
        m_cache->valid = false;
    m_lastWriteFailed = false;
    m_reported = false;
}
