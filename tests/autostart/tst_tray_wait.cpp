#include "support/EventMarker.h"
#include "support/FakeTrayService.h"
#include "ui/TrayWait.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The clock a wait measures on, moved on a quarter second at each reading: each look of the
// wait's finds a quarter second gone, and the waits of a test look at once, one after another.
struct QuarterSecondLooks
{
    qint64 now = 0;
    TrayWait::MsecsClock clock() { return [this] { return now += 250; }; }
};

// A tray that comes once the clock reaches comesAt (never for -1).
class ComingTray final : public FakeTrayService
{
public:
    ComingTray(const qint64 &now, qint64 comesAt) : m_now(now), m_comesAt(comesAt) {}
    bool available() const override { return m_comesAt >= 0 && m_now >= m_comesAt; }

private:
    const qint64 &m_now;
    qint64 m_comesAt;
};

} // namespace

// A program started at login watches for the desktop's tray a while before it shows its window.
class TstTrayWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trayComes_data()
    {
        QTest::addColumn<int>("trayAfterMs"); // -1: never
        QTest::addColumn<bool>("came");
        QTest::newRow("there at the first look") << 0 << true;
        QTest::newRow("comes while waiting") << 400 << true;
        QTest::newRow("never comes") << -1 << false;
    }
    void trayComes()
    {
        QFETCH(int, trayAfterMs);
        QFETCH(bool, came);
        QuarterSecondLooks looks;
        ComingTray tray(looks.now, trayAfterMs);
        TrayWait wait(tray, looks.clock(), 0);
        QSignalSpy trayCame(&wait, &TrayWait::trayCame);
        QSignalSpy gaveUp(&wait, &TrayWait::gaveUp);
        QEventLoop ended;
        connect(&wait, &TrayWait::trayCame, &ended, &QEventLoop::quit);
        connect(&wait, &TrayWait::gaveUp, &ended, &QEventLoop::quit);
        QTimer::singleShot(10000, &ended, &QEventLoop::quit); // a wait that never ends fails below
        wait.start(1000);
        ended.exec();
        // It looks no more: nothing else comes of it.
        QVERIFY(ProcessEventsUpToMarker());
        QCOMPARE(trayCame.size(), came ? 1 : 0);
        QCOMPARE(gaveUp.size(), came ? 0 : 1);
    }

    void stoppedSaysNothing()
    {
        QuarterSecondLooks looks;
        ComingTray tray(looks.now, -1);
        TrayWait wait(tray, looks.clock(), 0);
        QSignalSpy gaveUp(&wait, &TrayWait::gaveUp);
        wait.start(300);
        wait.stop();
        // A wait started after it, with the same limit: once it gives up, so would have the first.
        TrayWait witness(tray, looks.clock(), 0);
        QSignalSpy witnessGaveUp(&witness, &TrayWait::gaveUp);
        witness.start(300);
        QVERIFY(witnessGaveUp.wait());
        QCOMPARE(gaveUp.size(), 0);
    }
};

QTEST_MAIN(TstTrayWait)
#include "tst_tray_wait.moc"
