#include "settings/ProgramSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProgramSettings : public QObject
{
    Q_OBJECT
private:
    static ProgramOptions readFrom(const QByteArray &section)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stubwatch.ini"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("[stubwatch]\n" + section);
        f.close();
        ProgramOptions o;
        ReadProgramSettings(SettingsFile(path), o);
        return o;
    }

private Q_SLOTS:
    void noFileKeepsDefaults()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        ProgramOptions o;
        ReadProgramSettings(file, o);
        QCOMPARE(o.gIconSpeed, qint16(2));
        QVERIFY(o.SoundEffects && o.CkAlt && o.CkCtrl && !o.CkShift);
        QCOMPARE(o.VBHotKey1, qint16(81));
        QCOMPARE(o.gCurrentPoison, QStringLiteral("Smoking"));
        QCOMPARE(o.gCurrentVisible, QStringLiteral("True"));
        QVERIFY(!HasFirstStartRecord(file));
        WriteFirstStartRecord(file, OleDate::fromDate(QDate(2026, 12, 15)));
        QVERIFY(HasFirstStartRecord(file));
    }

    void storedValues()
    {
        const ProgramOptions o = readFrom("gIconSpeed=3\nSoundEffects=0\nCkAlt=0\nCkShift=2\nVBHotKey1=116\n"
                                          "gCurrentPoison=Beer\ngCurrentTop= 2355\ngCurrentVisible=true\n"
                                          "gMaxed=-1\n");
        QCOMPARE(o.gIconSpeed, qint16(3));
        QVERIFY(!o.SoundEffects && !o.CkAlt && o.CkCtrl && o.CkShift);
        QCOMPARE(o.VBHotKey1, qint16(116));
        QCOMPARE(o.gCurrentPoison, QStringLiteral("Beer"));
        QCOMPARE(o.gCurrentTop, QStringLiteral("2355")); // the blank is dropped on reading
        QCOMPARE(o.gCurrentVisible, QStringLiteral("true")); // held as text: not exactly "True"
        QCOMPARE(o.gMaxed, QStringLiteral("-1"));
    }

    void outOfRangeKeepsDefaults()
    {
        const ProgramOptions o = readFrom("gIconSpeed=7\nSoundEffects=yes\nCkAlt=\nVBHotKey1=256\nCkCtrl=-3\n"
                                          "gCurrentPoison=\n");
        QCOMPARE(o.gIconSpeed, qint16(2));
        QVERIFY(o.SoundEffects);
        QVERIFY(o.CkAlt);   // empty reads as no number: default
        QVERIFY(o.CkCtrl);
        QCOMPARE(o.VBHotKey1, qint16(81));
        QCOMPARE(o.gCurrentPoison, QStringLiteral("Smoking"));
    }

    void writesInShutdownOrderAndReadsBack()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        ProgramOptions o;
        o.CkShift = true;
        o.gCurrentTop = QStringLiteral("-120");
        o.gCurrentLeft = QStringLiteral(" 600");
        o.gMaxed = QStringLiteral("False");
        o.gMaxedUpDown = QStringLiteral("True");
        WriteProgramSettings(file, o);
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const QStringList order = {"CkAlt=1", "CkCtrl=1", "CkShift=1", "VBHotKey1=81", "gIconSpeed=2",
                                   "SoundEffects=1", "gCurrentPoison=Smoking", "gCurrentTop=-120",
                                   "gCurrentLeft= 600", "gCurrentVisible=True", "gCurrentAlwaysOnTop=False",
                                   "gMaxed=False", "gMaxedUpDown=True"};
        qsizetype at = 0;
        for (const QString &k : order) {
            const qsizetype next = text.indexOf(k, at);
            QVERIFY2(next >= at, qPrintable(k));
            at = next;
        }
        ProgramOptions back;
        ReadProgramSettings(file, back);
        QVERIFY(back.CkShift);
        QCOMPARE(back.gCurrentLeft, QStringLiteral("600"));
        QCOMPARE(back.gMaxedUpDown, QStringLiteral("True"));
    }
};

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_program_settings.moc"
