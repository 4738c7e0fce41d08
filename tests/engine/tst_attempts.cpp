/*
 * Tests how a quit attempt is counted, summarised, written as text and recognised as ended.
 * CountAttempt turns details and two moments into units and money, and FiguresOf combines kept
 * attempts with an optional current one. LocalMoment must carry its UTC offset through ISO text,
 * and CleanNote reduces a note to bounded plain text. The last tests cover the rule that decides
 * whether a newly typed quit date ends the old attempt, first as a pure function and then through
 * QuitMomentEdits, which waits on a manual clock for typing to settle.
 */
#include "engine/Attempt.h"
#include "engine/AttemptFigures.h"
#include "engine/QuitMomentEdits.h"
#include "support/ManualClock.h"
#include "support/SampleAttempt.h"

#include <QLocale>
#include <QTest>

namespace {

// Leaving out the time gives midnight.
OleDate at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return OleDate::fromDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

const OleDate kStart = at(2024, 3, 1, 8, 0);

AttemptDetails smoking()
{
    return SmokingDetails();
}

constexpr qint64 kDay = 86400;

// An attempt of `seconds` from `after` past kStart, counted at 20 a day and $0.25 each.
Attempt attempt(qint64 after, qint64 seconds, const Currency &currency = {QStringLiteral("USD"), QStringLiteral("$")})
{
    AttemptDetails d = smoking();
    d.currency = currency;
    // A negative `seconds` puts the second moment before the start, which is how the figures rows
    // build an attempt that still lies ahead.
    const OleDate start = kStart.addSeconds(after);
    return CountAttempt(d, {start, 3600}, {start.addSeconds(seconds), 3600}, AttemptEnding::StartedAgain);
}

} // namespace

// The tests share constants and helpers but no changing state, so they can run singly or in
// another order once initTestCase has set the locale.
class TestAttempts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The figures an attempt keeps are the meters' own: units less slippage, money by the pack.
    void countedAsTheMetersCount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("periodDays");
        QTest::addColumn<QString>("slippage");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("pack");
        QTest::addColumn<double>("days");
        QTest::addColumn<qint32>("units");
        QTest::addColumn<double>("money"); // -1: none
        // Units are 3.5 * 20 - 5 = 65, and money is 65 / 20 * 5 = 16.25.
        QTest::newRow("20 a day, 3.5 days, 5 slipped") << "20" << 1.0 << "5" << "$5.00" << "20" << 3.5 << 65 << 16.25;
        QTest::newRow("10 a week, a fortnight") << "10" << 7.0 << "" << "$7.00" << "10" << 14.0 << 20 << 14.0;
        // One unit from a pack of 3 at $1.00 is 0.333, and the attempt keeps it as 0.33.
        QTest::newRow("a third of a cent rounds to cents") << "1" << 1.0 << "0" << "$1.00" << "3" << 1.0 << 1 << 0.33;
        // An unreadable price leaves the money absent, whereas an unreadable amount in the next
        // row gives 0 units and a present sum of 0.
        QTest::newRow("unreadable price: no money") << "20" << 1.0 << "0" << "two dollars" << "20" << 1.0 << 20 << -1.0;
        QTest::newRow("unreadable amount: no units") << "lots" << 1.0 << "0" << "$5.00" << "20" << 2.0 << 0 << 0.0;
        QTest::newRow("pack 0 counts as 1") << "2" << 1.0 << "0" << "$1.00" << "0" << 1.0 << 2 << 2.0;
        // The second moment is two days before the first, yet the count is positive: the distance
        // counts, 2 * 20 = 40.
        QTest::newRow("ahead: what is still to come") << "20" << 1.0 << "0" << "$5.00" << "20" << -2.0 << 40 << 10.0;
    }
    void countedAsTheMetersCount()
    {
        QFETCH(QString, amount);
        QFETCH(double, periodDays);
        QFETCH(QString, slippage);
        QFETCH(QString, price);
        QFETCH(QString, pack);
        QFETCH(double, days);
        QFETCH(qint32, units);
        QFETCH(double, money);
        AttemptDetails d = smoking();
        d.amountText = amount;
        d.periodDays = periodDays;
        d.slippageText = slippage;
        d.priceText = price;
        d.packSize = pack;
        // Days become whole seconds here: 3.5 days are 302400.
        const Attempt a = CountAttempt(d, {kStart, 0}, {kStart.addSeconds(qint64(days * 86400)), 0},
                                       AttemptEnding::DateTyped, QStringLiteral("x"));
        QCOMPARE(a.unitsNotConsumed, units);
        // A negative expected sum stands for no money, so presence is checked before the value is
        // read.
        QCOMPARE(a.moneySaved.has_value(), money >= 0);
        if (money >= 0)
            QCOMPARE(*a.moneySaved, money);
        QCOMPARE(a.ending, AttemptEnding::DateTyped);
    }

    void figures_data()
    {
        QTest::addColumn<QList<Attempt>>("kept");
        QTest::addColumn<std::optional<Attempt>>("current");
        QTest::addColumn<AttemptFigures>("expected");

        const qint64 day = kDay;
        const Currency euro{QStringLiteral("EUR"), QStringLiteral("€")};
        const Currency dollar{QStringLiteral("USD"), QStringLiteral("$")};
        // Builds the expected figures from positional arguments. Whether the current attempt has
        // begun is derived from its seconds being above zero, so a row cannot state the two
        // inconsistently.
        auto figures = [](int n, qint64 current, qint64 ahead, qint64 longest, bool longestIsCurrent, qint64 average,
                          qint64 total, qint64 units, QList<MoneyTotal> money) {
            AttemptFigures f;
            f.attempts = n;
            f.currentHasBegun = current > 0;
            f.currentSeconds = current;
            f.secondsUntilStart = ahead;
            f.longestSeconds = longest;
            f.longestIsCurrent = longestIsCurrent;
            f.averageSeconds = average;
            f.totalSeconds = total;
            f.totalUnits = units;
            f.totalMoney = money;
            return f;
        };

        QTest::newRow("nothing yet") << QList<Attempt>{} << std::optional<Attempt>{}
                                     << figures(0, 0, 0, 0, false, 0, 0, 0, {});
        // Two days at 20 a day are 40 units, and at $0.25 each that is 10 dollars.
        QTest::newRow("only the current one")
            << QList<Attempt>{} << std::optional<Attempt>(attempt(10 * day, 2 * day))
            << figures(1, 2 * day, 0, 2 * day, true, 2 * day, 2 * day, 40, {{dollar, 10}});
        // The days are 3 + 1 + 2 = 6 over three attempts, so the average is 2. The current attempt
        // counts in the totals although a kept one is longest.
        QTest::newRow("kept ones and a shorter current one")
            << QList<Attempt>{attempt(0, 3 * day), attempt(4 * day, day)} << std::optional<Attempt>(attempt(10 * day, 2 * day))
            << figures(3, 2 * day, 0, 3 * day, false, 2 * day, 6 * day, 120, {{dollar, 30}});
        QTest::newRow("the current one the longest")
            << QList<Attempt>{attempt(0, 3 * day), attempt(4 * day, day)} << std::optional<Attempt>(attempt(10 * day, 5 * day))
            << figures(3, 5 * day, 0, 5 * day, true, 3 * day, 9 * day, 180, {{dollar, 45}});
        // Seconds of 1 and 2 average 1.5, which becomes 2. So short a time rounds to 0 units, yet
        // the dollar total is still listed, with an amount of 0.
        QTest::newRow("average halves to even")
            << QList<Attempt>{attempt(0, 1), attempt(day, 2)} << std::optional<Attempt>{}
            << figures(2, 0, 0, 2, false, 2, 3, 0, {{dollar, 0}});
        // An attempt that has not begun adds nothing to the number, average or totals. It shows
        // just as the two days until its start.
        QTest::newRow("a quit moment ahead counts nothing yet")
            << QList<Attempt>{attempt(0, 3 * day)} << std::optional<Attempt>(attempt(10 * day, -2 * day))
            << figures(1, 0, 2 * day, 3 * day, false, 3 * day, 3 * day, 60, {{dollar, 15}});
        // The sums are kept apart by currency: euros cover 2 + 1 days, 60 units or 15, and dollars
        // one day, 20 units or 5. Euros lead because the current attempt uses them, although the
        // dollar attempt is the earlier one.
        QTest::newRow("money in two currencies, the current one's first")
            << QList<Attempt>{attempt(0, day, dollar), attempt(2 * day, 2 * day, euro)} << std::optional<Attempt>(attempt(5 * day, day, euro))
            << figures(3, day, 0, 2 * day, false, 4 * day / 3, 4 * day, 80, {{euro, 15}, {dollar, 5}});
    }
    void figures()
    {
        QFETCH(QList<Attempt>, kept);
        QFETCH(std::optional<Attempt>, current);
        QFETCH(AttemptFigures, expected);
        const AttemptFigures f = FiguresOf(kept, current);
        // The fields are compared one by one, so a failure names the figure that is off.
        QCOMPARE(f.attempts, expected.attempts);
        QCOMPARE(f.currentHasBegun, expected.currentHasBegun);
        QCOMPARE(f.currentSeconds, expected.currentSeconds);
        QCOMPARE(f.secondsUntilStart, expected.secondsUntilStart);
        QCOMPARE(f.longestSeconds, expected.longestSeconds);
        QCOMPARE(f.longestIsCurrent, expected.longestIsCurrent);
        QCOMPARE(f.averageSeconds, expected.averageSeconds);
        QCOMPARE(f.totalSeconds, expected.totalSeconds);
        QCOMPARE(f.totalUnits, expected.totalUnits);
        // A difference in size ends the test here, which keeps the loop's index within both lists.
        QCOMPARE(f.totalMoney.size(), expected.totalMoney.size());
        for (qsizetype i = 0; i < f.totalMoney.size(); ++i) {
            QCOMPARE(f.totalMoney[i].currency, expected.totalMoney[i].currency);
            QCOMPARE(f.totalMoney[i].amount, expected.totalMoney[i].amount);
        }
    }

    void isoText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("written"); // empty: as read
        QTest::newRow("east of UTC") << "2024-03-01T08:00:00+01:00" << true << "";
        QTest::newRow("west, half hours") << "2024-07-01T23:59:59-09:30" << true << "";
        // Accepted variants are written back in one form: Z becomes +00:00, and an offset without
        // a colon gains one.
        QTest::newRow("UTC as Z") << "2024-03-01T08:00:00Z" << true << "2024-03-01T08:00:00+00:00";
        QTest::newRow("offset without colon") << "2024-03-01T08:00:00+0530" << true << "2024-03-01T08:00:00+05:30";
        // Offsets may include seconds, and these must survive reading and writing.
        QTest::newRow("old local mean time") << "1890-01-01T00:00:00+00:53:28" << true << "";
        // Text without an offset is refused, not taken as local time.
        QTest::newRow("no offset") << "2024-03-01T08:00:00" << false << "";
        QTest::newRow("no such day") << "2024-02-30T08:00:00+01:00" << false << "";
        QTest::newRow("offset beyond the zones") << "2024-03-01T08:00:00+19:00" << false << "";
        QTest::newRow("a local date") << "3/1/2024 8:00 AM" << false << "";
    }
    void isoText()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(QString, written);
        const std::optional<LocalMoment> m = LocalMoment::fromIsoText(text);
        QCOMPARE(m.has_value(), reads);
        // An empty `written` stands for a round trip that gives back the same text.
        if (reads)
            QCOMPARE(m->isoText(), written.isEmpty() ? text : written);
    }

    // The offset is the one in force at that moment, not the one of today (run with TZ=Europe/Berlin).
    void offsetOfTheMoment()
    {
        // The expected offsets hold for one zone, so the test is skipped unless the environment
        // names it.
        if (qgetenv("TZ") != "Europe/Berlin")
            QSKIP("needs TZ=Europe/Berlin");
        // The two dates fall in winter and summer time, so an implementation that used today's
        // offset for both would fail on one of them.
        QCOMPARE(LocalMoment::at(at(2024, 1, 15, 12)).isoText(), QStringLiteral("2024-01-15T12:00:00+01:00"));
        QCOMPARE(LocalMoment::at(at(2024, 7, 15, 12)).isoText(), QStringLiteral("2024-07-15T12:00:00+02:00"));
    }

    void notesArePlainText()
    {
        // Both kinds of carriage return become a line feed, the control character is dropped, the
        // tab stays, and blanks at the two ends are trimmed.
        QCOMPARE(CleanNote(QStringLiteral("  line one\r\nline two\rthree\x01\tend \n")),
                 QStringLiteral("line one\nline two\nthree\tend"));
        // Cut at the limit, never between the halves of a character beyond the basic plane.
        const QString smile = QString::fromUcs4(U"\U0001F600");
        // The smiley takes two UTF-16 units, so the note is one unit too long. A plain cut at the
        // limit would keep half of the pair, so the whole character has to go, leaving
        // kMaxNoteLength - 1.
        QString longNote = QString(kMaxNoteLength - 1, u'a') + smile;
        QCOMPARE(CleanNote(longNote), QString(kMaxNoteLength - 1, u'a'));
        QCOMPARE(CleanNote(QString(kMaxNoteLength + 5, u'b')).size(), kMaxNoteLength);
    }

    // The typed-date rule: old moment, when it was set (if known), new moment, now.
    void typedDateRule_data()
    {
        QTest::addColumn<OleDate>("before");
        QTest::addColumn<std::optional<OleDate>>("setAt");
        QTest::addColumn<OleDate>("after");
        QTest::addColumn<OleDate>("now");
        QTest::addColumn<std::optional<EndedAttempt>>("ended");
        const OleDate now = at(2024, 6, 1, 12);
        const OleDate monthAgo = at(2024, 5, 1, 12);
        const std::optional<OleDate> unknown;
        // The new moment has already passed, so the old attempt ends at that moment. In the next
        // row it lies ahead, and the attempt ends now instead.
        QTest::newRow("later by more than a day") << monthAgo << unknown << at(2024, 5, 31, 20) << now
                                                   << std::optional(EndedAttempt{monthAgo, at(2024, 5, 31, 20)});
        QTest::newRow("later, into the future: ends now") << monthAgo << unknown << at(2024, 6, 8) << now
                                                          << std::optional(EndedAttempt{monthAgo, now});
        // The move is 23 hours, which counts as a correction and ends nothing.
        QTest::newRow("later by less than a day: the time corrected")
            << monthAgo << unknown << at(2024, 5, 2, 11) << now << std::optional<EndedAttempt>{};
        // The old moment is 23 hours old, too recent to count as an attempt, however far the date
        // moves.
        QTest::newRow("old moment less than a day ago") << at(2024, 5, 31, 13) << unknown << at(2024, 6, 5) << now
                                                        << std::optional<EndedAttempt>{};
        // The old moment lies a month back but was entered three hours ago, so replacing it is
        // still a correction.
        QTest::newRow("old moment set less than a day ago")
            << monthAgo << std::optional(at(2024, 6, 1, 9)) << at(2024, 5, 31) << now << std::optional<EndedAttempt>{};
        // Set exactly 24 hours ago is long enough. Just less than a day blocks the record.
        QTest::newRow("old moment set a day ago") << monthAgo << std::optional(at(2024, 5, 31, 12)) << at(2024, 5, 31)
                                                  << now << std::optional(EndedAttempt{monthAgo, at(2024, 5, 31)});
        QTest::newRow("earlier") << monthAgo << unknown << at(2024, 1, 1) << now << std::optional<EndedAttempt>{};
        // The limits again: an age of exactly one day is enough, and the move exceeds a day by one
        // second. The new moment is one second ahead of now, so the end is now.
        QTest::newRow("exactly a day ago, moved on by a day and a second")
            << at(2024, 5, 31, 12) << unknown << at(2024, 6, 1, 12, 0, 1) << now
            << std::optional(EndedAttempt{at(2024, 5, 31, 12), now});
    }
    void typedDateRule()
    {
        QFETCH(OleDate, before);
        QFETCH(std::optional<OleDate>, setAt);
        QFETCH(OleDate, after);
        QFETCH(OleDate, now);
        QFETCH(std::optional<EndedAttempt>, ended);
        QCOMPARE(AttemptEndedByTyping(before, setAt, after, now), ended);
    }

    // Typing passes through many moments; only the settled one counts, against the one before the edit.
    void typingSettles()
    {
        ManualClock clock(at(2024, 6, 1, 12));
        QuitMomentEdits edits(clock);
        const OleDate monthAgo = at(2024, 5, 1, 12);
        // Gives the moment that the edits are later compared with.
        edits.reset(monthAgo);

        // "5/31/2024" typed digit by digit passes through 5/3 and earlier moments.
        for (const OleDate typed : {at(2024, 5, 3, 12), at(2024, 5, 31, 12), at(2023, 5, 31, 12), at(2024, 5, 31, 12)}) {
            // Each edit restarts the wait, so the poll one second later has nothing to report,
            // even for moments that would end an attempt by themselves.
            edits.edited(typed);
            clock.advanceSeconds(1);
            QVERIFY(!edits.poll()); // typing in progress
        }
        // One second has already passed since the last edit, so this brings the wait to
        // kSettleSeconds - 1. The further second below reaches the limit exactly, and poll() then
        // answers.
        clock.advanceSeconds(QuitMomentEdits::kSettleSeconds - 2);
        QVERIFY(!edits.poll());
        clock.advanceSeconds(1);
        // The old moment is the one given to reset(), not one of those passed through while
        // typing.
        QCOMPARE(edits.poll(), std::optional(EndedAttempt{monthAgo, at(2024, 5, 31, 12)}));
        QVERIFY(!edits.settle()); // nothing under way: leaving the field ends nothing more
        QVERIFY(!edits.poll()); // once

        // A correction of the moment just set records nothing, even settled by the focus leaving.
        edits.edited(at(2024, 5, 31, 12).addSeconds(86400 / 2));
        // settle() decides at once, without the wait that poll() needs. The move is 12 hours and
        // the moment was set seconds ago, so the typed-date rule finds no ended attempt.
        QVERIFY(!edits.settle());
    }

    void typedBackIsNoEdit()
    {
        ManualClock clock(at(2024, 6, 1, 12));
        QuitMomentEdits edits(clock);
        edits.reset(at(2024, 5, 1, 12));
        edits.edited(at(2024, 5, 30, 12));
        edits.edited(at(2024, 5, 1, 12));
        // The last edit restored the original moment, so there is no change to judge.
        QVERIFY(!edits.settle());
        // Still the old moment's first edit: not one "set less than a day ago".
        edits.edited(at(2024, 5, 30, 12));
        // Had the return to the old moment been recorded as setting it, that would have been less
        // than a day ago and the result empty.
        QCOMPARE(edits.settle(), std::optional(EndedAttempt{at(2024, 5, 1, 12), at(2024, 5, 30, 12)}));
    }
};

// Runs without a display, as nothing here uses widgets. Time in the edit tests comes from
// ManualClock, so they do not wait in real time.
QTEST_GUILESS_MAIN(TestAttempts)
#include "tst_attempts.moc"
