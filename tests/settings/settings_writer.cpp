// Saves settings in a separate process for the settings tests:
//   settings_writer loop PATH            saves two value sets of section "Meter" in turn, forever,
//                                        printing "saved" after each
//   settings_writer write PATH COUNT [--as-nobody] [--file-size-limit BYTES]
//                                        saves COUNT values, prints "failed=0" or "failed=1"
//   settings_writer keys PATH PREFIX COUNT
//                                        saves the keys PREFIX0 ... one at a time
#include "settings/SettingsFile.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "loop") == 0)
        return loop(QString::fromLocal8Bit(argv[2]));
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
                   " | keys PATH PREFIX COUNT\n",
                   stderr);
        return 2;
    }
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--as-nobody") == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                return 77;
        } else if (std::strcmp(argv[i], "--file-size-limit") == 0 && i + 1 < argc) {
            // Writing past the limit fails like a full disk (EFBIG) instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit lim {};
            getrlimit(RLIMIT_FSIZE, &lim);
            lim.rlim_cur = rlim_t(std::atol(argv[++i]));
            if (setrlimit(RLIMIT_FSIZE, &lim) != 0)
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
