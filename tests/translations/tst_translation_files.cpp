/*
 * Checks the program's Qt translation files. readMessages turns the XML of a .ts file into Message
 * records, and problemsOf holds each record against the rules: a carried language, a finished
 * translation, the right number of plural forms, and the same placeholders and mnemonics as the
 * source. One test runs this over the files on disk, a table of small made-up files shows that
 * faults are reported, and a third test runs lupdate over copies and compares the keys from
 * messageKeys before and after. The tests share no state and can run in any order.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The plural forms lupdate writes for each language the program carries.
const QMap<QString, int> kPluralForms = {{QStringLiteral("de"), 2}, {QStringLiteral("fr"), 2},
                                         {QStringLiteral("es"), 2}, {QStringLiteral("it"), 2},
                                         {QStringLiteral("nl"), 2}, {QStringLiteral("pl"), 3},
                                         {QStringLiteral("pt_BR"), 2}};

// Two texts give equal lists when they use the same markers equally often, in whatever order: "%1
// of %2" and "%2 von %1" both give %1, %2. Repeats are kept, so a marker dropped from one of two
// places shows.
QStringList placeholders(const QString &text)
{
    // The whole marker is captured, so %n and %Ln count as different placeholders.
    static const QRegularExpression marker(QStringLiteral("%(?:L?n|[1-9])"));
    QStringList found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.append(m.captured());
    std::sort(found.begin(), found.end());
    return found;
}

// Mnemonic marks: "&&" is a plain ampersand.
int mnemonics(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // Stepping over the second of a pair keeps it from being counted on the next turn:
        // "&&Import" gives 0, "&Import" 1 and "&&&Import" 1. The size check comes first, so an
        // ampersand at the very end is counted without reading past it.
        if (i + 1 < text.size() && text[i + 1] == u'&')
            ++i;
        else
            ++count;
    }
    return count;
}

// French puts a no-break space before ":", ";", "?" and "!" and inside « ».
const QRegularExpression &frenchPlainSpace()
{
    // Only the plain space matches, a no-break one (U+00A0) does not. The pattern is built on the
    // first call and shared by later ones.
    static const QRegularExpression plain(QStringLiteral(" [:;?!]|« | »"));
    return plain;
}

// One message element with the name of its context copied in. An empty type stands for a finished
// translation; problemsOf reports any other type as it is written.
struct Message
{
    QString context, source, type;
    bool numerus = false;
    QStringList translations; // one, or one per plural form
};

// Returns the messages in file order. error is written only when the XML is broken, so the caller
// passes an empty one and looks at it before using the list, which may then hold just the messages
// up to the break.
QList<Message> readMessages(const QByteArray &ts, QString &language, QString &error)
{
    QList<Message> messages;
    QXmlStreamReader xml(ts);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name comes before its messages and is kept for all of them. Each message
        // element then replaces m as a whole, so no text or type carries over from the one before.
        const auto name = xml.name();
        if (name == u"TS")
            language = xml.attributes().value(QLatin1String("language")).toString();
        else if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            m = Message{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
        else if (name == u"source")
            m.source = xml.readElementText();
        else if (name == u"translation") {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // Here the element must hold text alone: readElementText raises a reader error on a
            // child element, so numerusform inside a message not marked numerus makes the file
            // unreadable.
            if (!m.numerus)
                m.translations = {xml.readElementText()};
            else {
                // Stops at the closing tag of translation. Each child must be consumed whole, read
                // or skipped, or the next call would meet that child's end and finish the loop
                // early.
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"numerusform")
                        m.translations.append(xml.readElementText());
                    else
                        xml.skipCurrentElement();
                }
            }
            // The record is complete at this point because source stands before translation. A
            // message without a translation element never reaches the list.
            messages.append(m);
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

// What is wrong with one .ts file, one line each.
QStringList problemsOf(const QByteArray &ts)
{
    QString language, error;
    const QList<Message> messages = readMessages(ts, language, error);
    // Either of these two faults ends the check with one line: the messages may be cut short, or
    // there is no plural count to hold them against.
    if (!error.isEmpty())
        return {QStringLiteral("unreadable: ") + error};
    // The country is dropped, so "de_DE" is looked up as "de". Portuguese keeps it, because its
    // key in the map is "pt_BR"; "pt_PT" would be reported as not carried.
    const QString code = language.startsWith(u"pt") ? language : language.section(u'_', 0, 0);
    if (!kPluralForms.contains(code))
        return {QStringLiteral("a language the program does not carry: ") + language};
    QStringList problems;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\" ");
        // An unfinished or vanished message gives one line and skips the other checks, which would
        // only repeat that it is not done.
        if (!m.type.isEmpty()) {
            problems.append(where + m.type);
            continue;
        }
        // A message without numerus has exactly one text, so only plural ones are counted. A wrong
        // count does not stop the loop below from checking the forms that are there.
        if (m.numerus && m.translations.size() != kPluralForms[code])
            problems.append(where + QStringLiteral("has %1 plural forms").arg(m.translations.size()));
        // Each plural form is held against the source by itself, so a singular form must carry %Ln
        // too. The checks exclude one another: a form gives at most one line, and an empty one is
        // not also blamed for lost placeholders.
        for (const QString &t : m.translations) {
            if (t.isEmpty())
                problems.append(where + QStringLiteral("has an empty translation"));
            else if (placeholders(t) != placeholders(m.source))
                problems.append(where + QStringLiteral("keeps other placeholders: ") + t);
            else if (mnemonics(t) != mnemonics(m.source))
                problems.append(where + QStringLiteral("keeps another count of mnemonics: ") + t);
            else if (code == u"fr" && t.contains(frenchPlainSpace()))
                problems.append(where + QStringLiteral("has a plain space where French puts a no-break one: ") + t);
        }
    }
    return problems;
}

// Each message of a .ts file as lupdate finds it in the code: its context, source, disambiguation
// and translator's comment, whatever its translation.
QStringList messageKeys(const QByteArray &ts)
{
    // Unlike readMessages this leaves the translations out, so two files with different
    // translations of the same texts give equal keys.
    QStringList keys;
    QXmlStreamReader xml(ts);
    QString context;
    QStringList key;
    while (!xml.atEnd()) {
        xml.readNext();
        // The key is stored at the closing tag, when whichever of its optional parts exist have
        // been read. Parts that are absent stay empty but keep their place: C|Now|| has neither
        // comment.
        if (xml.isEndElement() && xml.name() == u"message")
            keys.append(key.join(u'|'));
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            key = {context, QString(), QString(), QString()};
        else if (name == u"source")
            key[1] = xml.readElementText();
        else if (name == u"comment")
            key[2] = xml.readElementText();
        else if (name == u"extracomment")
            key[3] = xml.readElementText();
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The message goes in as raw XML, so the caller writes an ampersand as &amp;. An empty message
// gives a context with nothing in it.
QByteArray tsOf(const char *language, const char *message)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"")
        + language + "\"><context><name>C</name>" + message + "</context></TS>";
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFileIsComplete()
    {
        const QDir folder(QStringLiteral(STUBWATCH_TRANSLATIONS_DIR));
        QStringList carried;
        for (const QString &name : folder.entryList({QStringLiteral("stubwatch_*.ts")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            // A failed QVERIFY2 leaves the test function, so the first bad file ends the run, with
            // all of its problems in the output.
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QStringList problems = problemsOf(file.readAll());
            QVERIFY2(problems.isEmpty(), qPrintable(name + u'\n' + problems.join(u'\n')));
            // Cuts off the 10 characters of "stubwatch_" and the 3 of ".ts": "stubwatch_pt_BR.ts"
            // leaves "pt_BR".
            carried.append(name.mid(10).chopped(3));
        }
        // QMap gives its keys in ascending order, so the names must be sorted alike. The
        // comparison fails for a missing file as well as for one whose language has no entry in
        // the map.
        std::sort(carried.begin(), carried.end());
        QCOMPARE(carried, kPluralForms.keys());
    }

    // Every text of the code is in every .ts file, and nothing else: lupdate, run as the
    // update-translations target runs it over copies, finds no text to add, none to drop and no
    // translator's comment to change. A new tr() text not yet through lupdate would show English.
    void inStepWithTheSources()
    {
        const QDir folder(QStringLiteral(STUBWATCH_TRANSLATIONS_DIR));
        QTemporaryDir copies;
        QVERIFY(copies.isValid());
        QStringList files;
        for (const QString &name : folder.entryList({QStringLiteral("stubwatch_*.ts")}, QDir::Files)) {
            QVERIFY(QFile::copy(folder.filePath(name), copies.filePath(name)));
            // QFile::copy takes the permissions along, and lupdate could not write to copies of
            // read-only files.
            QFile::setPermissions(copies.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
            files.append(copies.filePath(name));
        }
        QProcess lupdate;
        // With the channels merged, readAll below shows the error output of lupdate too.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(STUBWATCH_LUPDATE),
                      QStringList{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                                  QStringLiteral("@" STUBWATCH_LUPDATE_SOURCES), QStringLiteral("-ts")}
                          + files);
        // Also false when lupdate could not be started, which errorString then tells.
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        // The exit code means something only after a normal exit, so the status is asked first.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());
        for (const QString &file : std::as_const(files)) {
            const QString name = QFileInfo(file).fileName();
            QFile committed(folder.filePath(name)), refreshed(file);
            QVERIFY(committed.open(QIODevice::ReadOnly) && refreshed.open(QIODevice::ReadOnly));
            const QStringList before = messageKeys(committed.readAll());
            const QStringList after = messageKeys(refreshed.readAll());
            // Looked up in both directions. A changed translator's comment changes the key, so it
            // appears twice: the new key as not yet in the file, the old one as no longer in the
            // code.
            QStringList differences;
            for (const QString &k : after)
                if (!before.contains(k))
                    differences.append(QStringLiteral("not yet in the file: ") + k);
            for (const QString &k : before)
                if (!after.contains(k))
                    differences.append(QStringLiteral("no longer in the code: ") + k);
            QVERIFY2(differences.isEmpty(),
                     qPrintable(name + QStringLiteral(" (run make update-translations)\n") + differences.join(u'\n')));
        }
    }

    void faultsAreFound_data()
    {
        // Each row pairs a small file with a part of the one problem line it must give; an empty
        // string means that no problem is expected.
        QTest::addColumn<QByteArray>("ts");
        QTest::addColumn<QString>("problem");
        QTest::newRow("fine") << tsOf("de_DE", "<message><source>&amp;Delete %1</source>"
                                               "<translation>%1 &amp;löschen</translation></message>")
                              << QString();
        QTest::newRow("unfinished") << tsOf("de_DE", "<message><source>Now</source>"
                                                     "<translation type=\"unfinished\">Jetzt</translation></message>")
                                    << QStringLiteral("unfinished");
        QTest::newRow("obsolete") << tsOf("fr_FR", "<message><source>Now</source>"
                                                   "<translation type=\"vanished\">Maintenant</translation></message>")
                                  << QStringLiteral("vanished");
        QTest::newRow("empty") << tsOf("it_IT", "<message><source>Now</source><translation></translation></message>")
                               << QStringLiteral("empty translation");
        QTest::newRow("placeholder lost") << tsOf("nl_NL", "<message><source>Starts in %1</source>"
                                                           "<translation>Begint straks</translation></message>")
                                          << QStringLiteral("other placeholders");
        // The second form is right, so just the first one is reported.
        QTest::newRow("plain n for Ln") << tsOf("es_ES", "<message numerus=\"yes\"><source>%Ln attempts</source>"
                                                         "<translation><numerusform>%n intento</numerusform>"
                                                         "<numerusform>%Ln intentos</numerusform></translation>"
                                                         "</message>")
                                        << QStringLiteral("other placeholders");
        QTest::newRow("mnemonic lost") << tsOf("pl_PL", "<message><source>&amp;Import...</source>"
                                                        "<translation>Importuj...</translation></message>")
                                       << QStringLiteral("mnemonics");
        // The doubled ampersand counts 0 mnemonics against 1 in the source.
        QTest::newRow("literal ampersand is no mnemonic")
            << tsOf("pl_PL", "<message><source>&amp;Import...</source>"
                             "<translation>&amp;&amp;Importuj...</translation></message>")
            << QStringLiteral("mnemonics");
        // Polish needs 3 forms. Both forms given are sound in themselves, so the count is the only
        // problem.
        QTest::newRow("Polish plural form missing")
            << tsOf("pl_PL", "<message numerus=\"yes\"><source>%Ln attempts</source>"
                             "<translation><numerusform>%Ln próba</numerusform>"
                             "<numerusform>%Ln próby</numerusform></translation></message>")
            << QStringLiteral("has 2 plural forms");
        QTest::newRow("plural form empty")
            << tsOf("pt_BR", "<message numerus=\"yes\"><source>%Ln attempts</source>"
                             "<translation><numerusform>%Ln tentativa</numerusform>"
                             "<numerusform></numerusform></translation></message>")
            << QStringLiteral("empty translation");
        QTest::newRow("French plain space") << tsOf("fr_FR", "<message><source>Source: %1</source>"
                                                           "<translation>Source : %1</translation></message>")
                                            << QStringLiteral("no-break");
        QTest::newRow("French no-break space") << tsOf("fr_FR", "<message><source>Source: %1</source>"
                                                              "<translation>Source&#xa0;: %1</translation></message>")
                                               << QString();
        QTest::newRow("unknown language") << tsOf("sv_SE", "") << QStringLiteral("does not carry");
    }

    void faultsAreFound()
    {
        QFETCH(QByteArray, ts);
        QFETCH(QString, problem);
        const QStringList problems = problemsOf(ts);
        // Exactly one line is asked for, so a check that reports a fault twice, or finds a second
        // one, fails here as well.
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(problem), qPrintable(problems.join(u'\n')));
    }
};

// No application object is made: the tests need no event loop, as waitForFinished blocks by
// itself.
QTEST_APPLESS_MAIN(TestTranslationFiles)
#include "tst_translation_files.moc"
