// Outside changes to the settings file, told once they settle; the program's own writes not.

#include "settings/SettingsFile.h"
#include "settings/SettingsWatch.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

bool writeInPlace(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// As a sync tool or an editor saving with a backup does: a new file renamed over the old one.
bool replaceByRename(const QString &path, const QByteArray &text)
{
    const QString temporary = path + QStringLiteral(".sync-tmp");
    return writeInPlace(temporary, text) && std::rename(qPrintable(temporary), qPrintable(path)) == 0;
}

// Waits for the watch to look at a settled burst; whether it found an outside change.
std::optional<bool> nextCheck(QSignalSpy &checks)
{
    if (!checks.wait(10000))
        return std::nullopt;
    return checks.takeFirst().at(0).toBool();
}

} // namespace

class TestSettingsWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("stubwatch.ini"));
        QVERIFY(writeInPlace(m_path, "[stubwatch]\ngCurrentPoison=Smoking\n"));
    }

    // Replaced, edited in place, replaced again: every kind of outside change is seen, and the
    // watch goes on after the file it watched was renamed over.
    void outsideChanges()
    {
        SettingsWatch watch(m_path, nullptr, 50ms);
        QSignalSpy checks(&watch, &SettingsWatch::checked);
        QSignalSpy changes(&watch, &SettingsWatch::changedOutside);
        QVERIFY(replaceByRename(m_path, "[stubwatch]\ngCurrentPoison=Beer\n"));
        QCOMPARE(nextCheck(checks), true);
        QVERIFY(writeInPlace(m_path, "[stubwatch]\ngCurrentPoison=Drinking\n"));
        QCOMPARE(nextCheck(checks), true);
        QVERIFY(replaceByRename(m_path, "[stubwatch]\ngCurrentPoison=eBay\n"));
        QCOMPARE(nextCheck(checks), true);
        QCOMPARE(changes.count(), 3);
    }

    // A writer looks at once before it writes: the change is its to take up, and the settled
    // look that follows reports it no more.
    void lookingNow()
    {
        SettingsWatch watch(m_path, nullptr, 50ms);
        QSignalSpy checks(&watch, &SettingsWatch::checked);
        QVERIFY(!watch.lookNow());
        QVERIFY(replaceByRename(m_path, "[stubwatch]\ngCurrentPoison=Beer\n"));
        QVERIFY(watch.lookNow());
        QVERIFY(!watch.lookNow());
        QCOMPARE(nextCheck(checks), false);
    }

    void ownWritesAreNoChange()
    {
        SettingsFile file(m_path);
        SettingsWatch watch(m_path, nullptr, 50ms);
        QSignalSpy checks(&watch, &SettingsWatch::checked);
        QSignalSpy changes(&watch, &SettingsWatch::changedOutside);
        file.WriteValue(QStringLiteral("Smoking"), QStringLiteral("Cigarettes"), QStringLiteral("15"));
        watch.ownWrite(file.text());
        QCOMPARE(nextCheck(checks), false);
        // Touched without a change (a sync tool writing the same bytes back): nothing to take up.
        QVERIFY(replaceByRename(m_path, file.text()));
        QCOMPARE(nextCheck(checks), false);
        QCOMPARE(changes.count(), 0);
    }

    // A burst of writes is looked at once, after the last of them.
    void burstsSettle()
    {
        SettingsWatch watch(m_path, nullptr, 300ms);
        QSignalSpy checks(&watch, &SettingsWatch::checked);
        QSignalSpy changes(&watch, &SettingsWatch::changedOutside);
        for (int i = 0; i < 5; ++i)
            QVERIFY(replaceByRename(m_path, "[Smoking]\nCigarettes=" + QByteArray::number(i) + '\n'));
        QCOMPARE(nextCheck(checks), true);
        QCOMPARE(changes.count(), 1);
        QVERIFY(checks.isEmpty());
    }

    // Gone for a moment (a sync tool deleting before it writes) is no change; back with new
    // contents, it is.
    void goneAndBack()
    {
        SettingsWatch watch(m_path, nullptr, 50ms);
        QSignalSpy checks(&watch, &SettingsWatch::checked);
        QVERIFY(QFile::remove(m_path));
        QCOMPARE(nextCheck(checks), false);
        QVERIFY(writeInPlace(m_path, "[stubwatch]\ngCurrentPoison=Beer\n"));
        QCOMPARE(nextCheck(checks), true);
        QVERIFY(writeInPlace(m_path, "[stubwatch]\ngCurrentPoison=Snickers\n"));
        QCOMPARE(nextCheck(checks), true);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestSettingsWatch)
#include "tst_settings_watch.moc"
