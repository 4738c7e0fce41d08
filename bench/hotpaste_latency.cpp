// Time from the hot key's release to the last character of the en_US sentence arriving in a
// focused line edit, on the display given by DISPLAY (bench/hotpaste.sh makes a private one).
// The combination Alt+Ctrl+Q is pressed through XTest and held; the clock starts when the server
// has taken the release of Q, and stops when the line edit shows the whole sentence.
#include "desktop/x11/X11HotKeyControl.h"
#include "desktop/x11/X11SummaryOutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kSentence = QStringLiteral("2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes not smoked. $9.23 saved.");
// Keys of the evdev map: Control_L, Alt_L, q.
constexpr uint8_t kCtrl = 37, kAlt = 64, kQ = 24;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = qEnvironmentVariableIntValue("BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNS") : 20;
    xcb_connection_t *keys = xcb_connect(nullptr, nullptr);
    auto fake = [keys](uint8_t type, uint8_t kc) { xcb_test_fake_input(keys, type, kc, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0); };
    auto sync = [keys] { std::free(xcb_get_input_focus_reply(keys, xcb_get_input_focus(keys), nullptr)); };

    QLineEdit edit;
    edit.resize(700, 40);
    edit.show();
    edit.activateWindow();

    X11HotKeyControl control;
    X11SummaryOutput output;
    QObject::connect(&control, &HotKeyControl::keyPressed, &output, [&] { output.deliver(kSentence); });
    QObject::connect(&control, &HotKeyControl::error, [](const HotKeyError &e) {
        std::fprintf(stderr, "hotkey error: %s\n", qPrintable(e.detail));
        std::exit(2);
    });
    control.setEnabled(true);

    QList<double> ms;
    QElapsedTimer clock;
    auto press = [&] {
        edit.clear();
        fake(XCB_KEY_PRESS, kCtrl);
        fake(XCB_KEY_PRESS, kAlt);
        fake(XCB_KEY_PRESS, kQ);
        sync();
        // The user lets go of Q a little later, and of Ctrl+Alt after the typing.
        QTimer::singleShot(50, [&] {
            fake(XCB_KEY_RELEASE, kQ);
            sync();
            clock.start();
        });
    };
    QObject::connect(&edit, &QLineEdit::textChanged, [&](const QString &t) {
        if (t != kSentence)
            return;
        ms.append(clock.nsecsElapsed() / 1e6);
        fake(XCB_KEY_RELEASE, kAlt);
        fake(XCB_KEY_RELEASE, kCtrl);
        sync();
        if (ms.size() == runs)
            app.quit();
        else
            QTimer::singleShot(100, press);
    });
    QTimer::singleShot(500, press);
    QTimer::singleShot(60000, [&] {
        std::fprintf(stderr, "hotpaste_latency: the sentence did not arrive (%d of %d runs)\n", int(ms.size()), runs);
        std::exit(1);
    });
    app.exec();

    std::sort(ms.begin(), ms.end());
    std::printf("hotpaste, release of the key to the last character (%d runs, %d characters): "
                "min %.1f ms, median %.1f ms, max %.1f ms\n",
                runs, int(kSentence.size()), ms.first(), ms[ms.size() / 2], ms.last());
    xcb_disconnect(keys);
    return 0;
}
