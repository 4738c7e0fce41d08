// Saves settings in a separate process for the settings tests:
//   settings_writer loop PATH            saves two value sets of section "Meter" in turn, forever,
//                                        printing "saved" after each
//   settings_writer write PATH COUNT [--as-nobody] [--file-size-limit BYTES]
//                                        saves COUNT values, prints "failed=0" or "failed=1"
//   settings_writer keys PATH PREFIX COUNT
//                                        saves the keys PREFIX0 ... one at a time
//   settings_writer history PATH NOTE    adds quit attempts noted NOTE, forever, the oldest removed
//                                        once there are ten, printing "saved" after each
//   settings_writer script PATH [--tmpfs KB] [--file-size-limit BYTES] STEP ...
//                                        runs the steps, printing what happens:
//                                          set:VALUE  saves VALUE as "Note": "saved" or "failed"
//                                          fill       fills the file system of PATH's folder
//                                          free       frees it again
//                                          show       "note=VALUE entries=NAMES" as a fresh read sees them
//                                        and "told: PATH | REASON" when the write failure is told.
//                                        --tmpfs puts PATH's folder on a fresh file system of that
//                                        size, seen by this process alone.
#include "settings/AttemptHistory.h"
#include "settings/SettingsFile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

SettingsFile::KeyValues valueSet(char which)
{
    SettingsFile::KeyValues values;
    for (int i = 0; i < 20; ++i) {
        const QString key = QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0'));
        values.append({key, QStringLiteral("%1-%2-").arg(QLatin1Char(which)).arg(i) + QString(60, QLatin1Char(which))});
    }
    return values;
}

int loop(const QString &path)
{
    SettingsFile file(path);
    char next = file.ReadValue(QStringLiteral("Meter"), QStringLiteral("k00"), QString()).startsWith(u'A') ? 'B' : 'A';
    for (;;) {
        file.WriteValues(QStringLiteral("Meter"), valueSet(next));
        next = next == 'A' ? 'B' : 'A';
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}

int history(const QString &path, const QString &note)
{
    SettingsFile file(path);
    AttemptHistory attempts(file);
    AttemptDetails details;
    details.vice = QStringLiteral("Smoking");
    details.amountText = QStringLiteral("20");
    details.priceText = QStringLiteral("$2.70");
    OleDate start = OleDate::fromDate(QDate(2020, 1, 1));
    for (;;) {
        const OleDate end = start.addSeconds(86400 * 3);
        Attempt a = CountAttempt(details, {start, 3600}, {end, 7200}, AttemptEnding::StartedAgain, note);
        attempts.add(a);
        const QList<Attempt> kept = attempts.attempts();
        if (kept.size() > 10)
            attempts.remove(kept.first().id);
        start = end;
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// A small tmpfs over dir in a mount namespace of this process's own: as root directly, otherwise
// through a user namespace where this user is root.
bool mountTmpfs(const QString &dir, const char *kb)
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
            || !writeProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return false;
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 || !QDir().mkpath(dir))
        return false;
    const QByteArray options = QByteArray("size=") + kb + "k,mode=0700";
    return mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

bool limitFileSize(const char *bytes)
{
    // Writing past the limit fails like a full disk (EFBIG) instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim {};
    getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = rlim_t(std::atol(bytes));
    return setrlimit(RLIMIT_FSIZE, &lim) == 0;
}

int script(const QString &path, int argc, char **argv, int first)
{
    const QString dir = QFileInfo(path).absolutePath();
    const QString filler = dir + QStringLiteral("/filler");
    SettingsFile file(path);
    file.onWriteFailure = [](const QString &where, const QString &reason) {
        std::printf("told: %s | %s\n", qUtf8Printable(where), qUtf8Printable(reason));
    };
    for (int i = first; i < argc; ++i) {
        const QByteArray step = argv[i];
        if (step == "--tmpfs" && i + 1 < argc) {
            if (!mountTmpfs(dir, argv[++i]))
                return 77;
        } else if (step == "--file-size-limit" && i + 1 < argc) {
            if (!limitFileSize(argv[++i]))
                return 77;
        } else if (step.startsWith("set:")) {
            file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("Note"), QString::fromUtf8(step.mid(4)));
            std::puts(file.lastWriteFailed() ? "failed" : "saved");
        } else if (step == "fill") {
            QFile f(filler);
            if (!f.open(QIODevice::WriteOnly))
                return 3;
            const QByteArray block(4096, 'f');
            while (f.write(block) == block.size() && f.flush()) {
            }
        } else if (step == "free") {
            QFile::remove(filler);
        } else if (step == "show") {
            QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            entries.removeAll(QStringLiteral("filler"));
            std::printf("note=%s entries=%s\n",
                        qUtf8Printable(SettingsFile(path).ReadValue(QStringLiteral("stubwatch"), QStringLiteral("Note"),
                                                                    QStringLiteral("(none)"))),
                        qUtf8Printable(entries.join(u' ')));
        } else {
            return 2;
        }
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "loop") == 0)
        return loop(QString::fromLocal8Bit(argv[2]));
    if (argc >= 4 && std::strcmp(argv[1], "history") == 0)
        return history(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc >= 3 && std::strcmp(argv[1], "script") == 0)
        return script(QString::fromLocal8Bit(argv[2]), argc, argv, 3);
    if (argc >= 5 && std::strcmp(argv[1], "keys") == 0) {
        SettingsFile file(QString::fromLocal8Bit(argv[2]));
        const QString prefix = QString::fromLocal8Bit(argv[3]);
        bool failed = false;
        for (int i = 0, n = std::atoi(argv[4]); i < n; ++i) {
            file.WriteValue(QStringLiteral("Shared"), prefix + QString::number(i), QString::number(i));
            failed = failed || file.lastWriteFailed();
        }
        return failed ? 1 : 0;
    }
    if (argc < 4 || std::strcmp(argv[1], "write") != 0) {
        std::fputs("usage: settings_writer loop PATH | write PATH COUNT [--as-nobody] [--file-size-limit BYTES]"
                   " | keys PATH PREFIX COUNT | script PATH [--tmpfs KB] [--file-size-limit BYTES] STEP ...\n",
                   stderr);
        return 2;
    }
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--as-nobody") == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                return 77;
        } else if (std::strcmp(argv[i], "--file-size-limit") == 0 && i + 1 < argc) {
            if (!limitFileSize(argv[++i]))
                return 77;
        }
    }
    SettingsFile file(QString::fromLocal8Bit(argv[2]));
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i)
        file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gIconSpeed"), QString::number(i));
    std::printf("failed=%d\n", file.lastWriteFailed() ? 1 : 0);
    return 0;
}
