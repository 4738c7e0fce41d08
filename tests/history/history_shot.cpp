// Draws the History window for the README: six attempts of Smoking over two years, a note on some,
// and the attempt under way, at a fixed moment.
#include "engine/ElapsedTime.h"
#include "settings/AttemptHistory.h"
#include "support/ManualClock.h"
#include "support/SampleAttempt.h"
#include "ui/HistorySource.h"
#include "ui/HistoryWindow.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

OleDate at(int y, int mo, int d, int h = 8)
{
    return OleDate::fromDateTime(QDate(y, mo, d), QTime(h, 0));
}

// Shared by the kept attempts and the current one, so they differ in their moments and notes, not
// in price or habit.
AttemptDetails details()
{
    AttemptDetails d = SmokingDetails();
    d.priceText = QStringLiteral("$9.00");
    d.currency = Currency::ofLocale();
    return d;
}

// Gives the window fixed answers in place of a running program. The clock is held by reference, so
// it has to outlive this object; main declares it first for that reason to hold.
class ShotSource final : public HistorySource
{
public:
    ShotSource(const Clock &clock, OleDate quit) : m_clock(clock), m_quit(quit) {}
    QString vice() const override { return QStringLiteral("Smoking"); }
    // Ignores case but returns the spelling of the list, so "beer" gives "Beer"; a name outside
    // the list gives nothing.
    std::optional<QString> knownVice(const QString &name) const override
    {
        for (const char *v : {"Smoking", "Beer"}) {
            if (name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(v);
        }
        return std::nullopt;
    }
    // Counted afresh from the quit moment to the clock's present on each call, so it is not kept
    // in the history.
    std::optional<Attempt> currentAttempt() const override
    {
        return CountAttempt(details(), LocalMoment::at(m_quit), LocalMoment::at(m_clock.now()),
                            AttemptEnding::StartedAgain);
    }
    int timeUnit() const override { return TimeUnit::Months; }
    QString unitsHeading() const override { return QStringLiteral("Cigarettes Not Smoked"); }
    HistoryColours colours() const override { return HistoryColours::ofSkin(QColor(0x1a, 0x64, 0xb0), Qt::white); }

private:
    const Clock &m_clock;
    const OleDate m_quit;
};

} // namespace

// Returns 2 for a missing file name, 1 when an attempt cannot be added or the picture cannot be
// saved, and 0 on success.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        qWarning("usage: history_shot <file.png> [locale]");
        return 2;
    }
    if (args.size() > 2)
        QLocale::setDefault(QLocale(args.at(2)));
    // Keeps the settings file away from real ones. It is removed with its contents at the end of
    // main, after the history and file objects declared below it are gone.
    QTemporaryDir dir;
    SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
    AttemptHistory history(file);
    // Oldest first and without overlap; the last one ends on 20 June 2025, before the current
    // attempt starts on 1 July.
    const struct
    {
        OleDate start, end;
        const char *note;
    } kept[] = {
        {at(2024, 1, 1), at(2024, 1, 19, 22), "New Year's resolution; a stressful deadline."},
        {at(2024, 2, 3), at(2024, 4, 27, 23), "Wedding party, \"just one\"."},
        {at(2024, 5, 6), at(2024, 5, 9, 17), ""},
        {at(2024, 6, 1), at(2024, 11, 15, 20), "Long trip; bought a pack at the airport."},
        {at(2024, 12, 2), at(2025, 1, 12, 1), "Holidays."},
        {at(2025, 2, 1), at(2025, 6, 20, 19), ""},
    };
    for (const auto &k : kept) {
        Attempt a = CountAttempt(details(), LocalMoment::at(k.start), LocalMoment::at(k.end),
                                 AttemptEnding::StartedAgain, QString::fromUtf8(k.note));
        if (!history.add(a))
            return 1;
    }
    ManualClock clock(at(2026, 3, 14, 18));
    ShotSource source(clock, at(2025, 7, 1));
    HistoryWindow window(history, source);
    window.resize(1000, 620);
    window.show();
    // Lets the events queued by showing the window be handled before it is grabbed.
    app.processEvents();
    return window.grab().save(args.at(1)) ? 0 : 1;
}
