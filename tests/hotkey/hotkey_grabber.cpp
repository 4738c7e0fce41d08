// Another program that holds a combination: claims Alt+Ctrl+<key code argv[1]> with the X11
// control, says "GRABBED" (or "ERROR <description>") and keeps it until killed.
#include "desktop/x11/X11HotKeyControl.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    X11HotKeyControl control;
    bool refused = false;
    QObject::connect(&control, &HotKeyControl::error, [&](const HotKeyError &error) {
        refused = true;
        std::printf("ERROR %s\n", qPrintable(error.detail));
    });
    control.setHotKey({argc > 1 ? std::atoi(argv[1]) : 71, true, true, false});
    control.setEnabled(true);
    if (!refused)
        std::printf("GRABBED\n");
    std::fflush(stdout);
    return app.exec();
}
