// The delay of a first sound: QtSoundPlayer loads its sound module at the first sound (or ahead of
// it, with prepare()). Plays one sound and prints when the request was made, as CLOCK_REALTIME
// nanoseconds, and how long playEffect() took; bench/first-sound.sh adds when the sound server
// saw the stream begin.
//
//   first_sound ASSETS-FOLDER MODULE-FOLDER cold|prepared

#include "desktop/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: first_sound ASSETS-FOLDER MODULE-FOLDER cold|prepared\n");
        return 2;
    }
    QtSoundPlayer player({QString::fromLocal8Bit(argv[1])}, {QString::fromLocal8Bit(argv[2])});
    const bool prepared = std::strcmp(argv[3], "prepared") == 0;
    if (prepared)
        player.prepare();

    // After the event loop has settled, as a milestone comes on a quiet tick.
    QTimer::singleShot(prepared ? 1000 : 200, &app, [&] {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        QElapsedTimer call;
        call.start();
        player.playEffect(QStringLiteral("FANFARE"));
        const double callMs = double(call.nsecsElapsed()) / 1e6;
        std::printf("requested %lld%09ld\ncall %.1f ms\nstarted %d\n", (long long)ts.tv_sec, ts.tv_nsec, callMs,
                    int(player.isPlaying()));
        std::fflush(stdout);
        if (!player.isPlaying())
            app.exit(1);
    });
    // Not the instant the sound ends: Qt 6.4's PulseAudio output, torn down while it drains, can
    // crash at exit.
    QObject::connect(&player, &QtSoundPlayer::playingChanged, &app, [&](bool playing) {
        if (!playing)
            QTimer::singleShot(500, &app, &QCoreApplication::quit);
    });
    return app.exec();
}
