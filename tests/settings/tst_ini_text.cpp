/*
 * Feeds single INI lines to IniText::LineReader and checks how each is classified and which byte
 * ranges it reports for name and value. Each table row is placed behind a fixed first line, so one
 * test body covers the byte-order mark, line numbering, ranges and end of text together.
 */
#include "settings/IniText.h"

#include <QTest>

using IniText::LineKind;

// Makes LineKind known to Qt's meta-type system, through which the test table stores a column and
// QFETCH gets it back.
Q_DECLARE_METATYPE(LineKind)

class TestIniText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // What each line is, and for one that is no key, why.
    void lineKinds_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<LineKind>("kind");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("key") << QByteArray(" Cigarettes = 20 \r\n") << LineKind::Key << QByteArray("Cigarettes")
                             << QByteArray("20");
        QTest::newRow("empty value") << QByteArray("k=") << LineKind::Key << QByteArray("k") << QByteArray();
        QTest::newRow("section") << QByteArray("[ Smoking ] trailing\n") << LineKind::Section << QByteArray("Smoking")
                                 << QByteArray();
        QTest::newRow("blank") << QByteArray(" \t\r\n") << LineKind::Blank << QByteArray() << QByteArray();
        QTest::newRow("semicolon") << QByteArray("; k=1\n") << LineKind::Comment << QByteArray() << QByteArray();
        QTest::newRow("hash") << QByteArray("#k=1\n") << LineKind::Comment << QByteArray() << QByteArray();
        QTest::newRow("unclosed") << QByteArray("[Smoking\n") << LineKind::UnclosedSection << QByteArray()
                                  << QByteArray();
        QTest::newRow("no equals") << QByteArray("Cigarettes 20\n") << LineKind::NoEquals << QByteArray()
                                   << QByteArray();
        QTest::newRow("no name") << QByteArray(" =20\n") << LineKind::NoName << QByteArray() << QByteArray();
    }
    void lineKinds()
    {
        QFETCH(QByteArray, line);
        QFETCH(LineKind, kind);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        // The byte-order mark and a section header come first, so the row's line is number 2 and
        // its offsets count from the start of the whole text, not of the line.
        const QByteArray text = "\xEF\xBB\xBF[s]\n" + line;
        IniText::LineReader lines(text);
        IniText::Line l;
        QVERIFY(lines.next(l));
        QCOMPARE(l.kind, LineKind::Section); // past the byte-order mark
        QVERIFY(lines.next(l));
        QCOMPARE(l.number, 2);
        QCOMPARE(l.kind, kind);
        QCOMPARE(text.mid(l.nameBegin, l.nameEnd - l.nameBegin), name);
        QCOMPARE(text.mid(l.valueTrimmedBegin, l.valueTrimmedEnd - l.valueTrimmedBegin), value);
        // The row's line is the last one, so its end, line break included, must be the end of the
        // text.
        QCOMPARE(l.end, text.size());
        QVERIFY(!lines.next(l));
        const bool told = kind == LineKind::UnclosedSection || kind == LineKind::NoEquals || kind == LineKind::NoName;
        QCOMPARE(!IniText::describe(kind).isEmpty(), told);
    }
};

QTEST_GUILESS_MAIN(TestIniText)
#include "tst_ini_text.moc"
