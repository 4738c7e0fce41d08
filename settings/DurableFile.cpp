#include "settings/DurableFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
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
struct DurableFile::Cache
{
    bool valid = false;
    bool trusted = false;
    struct stat st {};
    QByteArray bytes;
};

namespace {

constexpr int kTrustAfterSeconds = 2;
constexpr int kLockWaitMs = 1000;

QString errorText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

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
    // Not blocking: a FIFO in the file's place opens at once, to be refused below, instead of
    // waiting for a writer. A regular file reads as ever.
    do
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    } else if (st.st_size > DurableFile::kMaxSize) {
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
            if (out.size() + r > DurableFile::kMaxSize) { // grew while we read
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

// The temporary file beside the file, open and locked by this process alone. One fixed name is
// shared by every running copy: the lock keeps them from writing it at once, and a copy killed
// mid-write leaves at most this one file behind, reused by the next write.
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
            reason = errorText(errno);
            return -1;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK || e == EINTR) {
                if (timedOut()) {
                    //: Why the settings file could not be saved, put after "could not be saved to <file>: ".
                    reason = QCoreApplication::translate("DurableFile", "another running copy keeps it locked");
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
                reason = errorText(errno);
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
            //: Why the settings file could not be saved, put after "could not be saved to <file>: ".
            reason = QCoreApplication::translate("DurableFile",
                                                 "its temporary file keeps changing under another running copy");
            return -1;
        }
    }
}

} // namespace

qint64 DurableFile::wallClockSeconds() { return now().tv_sec; }

DurableFile::DurableFile(QString path, SecondsClock clock)
    : m_path(std::move(path)), m_clock(std::move(clock)), m_cache(std::make_shared<Cache>())
{
}

QByteArray DurableFile::contents(bool *fresh) const
{
    if (fresh)
        *fresh = false;
    if (!m_cache)
        m_cache = std::make_shared<Cache>();
    Cache &c = *m_cache;
    const QByteArray path = QFile::encodeName(m_path);
    struct stat st;
    // Only a regular file is opened: a FIFO would hold the read until a writer came.
    if (stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        c.valid = false;
        return {};
    }
    if (c.valid && c.trusted && sameFile(st, c.st))
        return c.bytes;
    const qint64 readAt = m_clock();
    int err = 0;
    if (readWhole(path, c.bytes, c.st, err) != ReadResult::Ok) {
        c.valid = false;
        return {};
    }
    c.valid = true;
    c.trusted = c.st.st_ctim.tv_sec + kTrustAfterSeconds < readAt
        && c.st.st_mtim.tv_sec + kTrustAfterSeconds < readAt;
    if (fresh)
        *fresh = true;
    return c.bytes;
}

bool DurableFile::replace(const Edit &edit, QString *reason)
{
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    QByteArray target = QFile::encodeName(m_path);
    const QByteArray dir = QFile::encodeName(QFileInfo(m_path).absolutePath());
    if (!makeDirs(dir))
        return fail(errorText(errno));
    // A file kept as a link elsewhere (dotfiles) stays a link: its target is replaced.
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
    QString why;
    const int fd = acquireTemp(fixedTmp, tmp, why);
    if (fd < 0)
        return fail(why);
    auto giveUp = [&](const QString &w) {
        ::unlink(tmp.constData());
        ::close(fd);
        return fail(w);
    };

    // Read under the lock, so that what another copy has just stored is kept.
    QByteArray old;
    struct stat st;
    int err = 0;
    const ReadResult r = readWhole(target, old, st, err);
    if (r == ReadResult::Error)
        return giveUp(errorText(err));
    const QByteArray updated = edit(old);
    if (r == ReadResult::Ok && updated == old) {
        ::unlink(tmp.constData());
        ::close(fd);
        return true;
    }
    if (ftruncate(fd, 0) != 0 || !writeAll(fd, updated) || fchmod(fd, 0600) != 0 || fsync(fd) != 0
        || ::rename(tmp.constData(), target.constData()) != 0)
        return giveUp(errorText(errno));
    // The rename itself must reach the disk too, or a power cut could bring back the old file.
    const int dfd = ::open(targetDir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        ::close(dfd);
    }
    ::close(fd);
    if (m_cache)
        m_cache->valid = false;
    return true;
}
