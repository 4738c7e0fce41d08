// Draws the Health Timeline window for the README: quit 3 days, 7 hours and 12 minutes before a
// fixed moment, so the next stage is "2 to 12 weeks".
#include "engine/Clock.h"
#include "support/ManualClock.h"
#include "ui/HealthTimelineWindow.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        qWarning("usage: health_timeline_shot <file.png> [locale]");
        return 2;
    }
    if (args.size() > 2)
        QLocale::setDefault(QLocale(args.at(2)));
    ManualClock clock(OleDate::fromDateTime(QDate(2026, 3, 14), QTime(18, 42, 7)));
    const OleDate quit = clock.now().addSeconds(-(3 * 86400 + 7 * 3600 + 12 * 60));
    HealthTimelineWindow window(clock, [quit] { return quit; });
    window.show();
    app.processEvents();
    return window.grab().save(args.at(1)) ? 0 : 1;
}
