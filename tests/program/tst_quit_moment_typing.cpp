// The quit date and time typed as a user types them, in the locale's own form, separators and all.

#include "support/ProgramRig.h"

#include <QApplication>
#include <QDateEdit>
#include <QLocale>
#include <QTest>
#include <QTimeEdit>

namespace {

const QByteArray kLaterStart = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n";

// Into the field as by the Tab key, which selects its first part, then typed key by key.
void typeInto(QDateTimeEdit *field, const QString &keys)
{
    field->window()->show();
    QApplication::setActiveWindow(field->window());
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, keys);
}

} // namespace

class TestQuitMomentTyping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A part filled up moves on by itself; the separator typed after it must not move on again.
    void typedDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        QTest::newRow("en_US two-digit month") << "en_US" << "12/16/2018" << QDate(2018, 12, 16);
        QTest::newRow("en_US one-digit parts") << "en_US" << "1/5/2003" << QDate(2003, 1, 5);
        QTest::newRow("en_US no separators") << "en_US" << "12162018" << QDate(2018, 12, 16);
        QTest::newRow("de_DE") << "de_DE" << "16.12.2018" << QDate(2018, 12, 16);
        QTest::newRow("de_DE leading zeros") << "de_DE" << "05.01.2003" << QDate(2003, 1, 5);
    }
    void typedDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QLocale::setDefault(QLocale(locale));
        ProgramRig r(kLaterStart);
        auto *field = r.find<QDateEdit>("quitDate");
        typeInto(field, keys);
        QCOMPARE(field->date(), date);
    }

    void typedTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QTime>("time");
        QTest::newRow("en_US") << "en_US" << "10:30:15 PM" << QTime(22, 30, 15);
        QTest::newRow("en_US one-digit hour") << "en_US" << "8:05:09 AM" << QTime(8, 5, 9);
        QTest::newRow("de_DE") << "de_DE" << "22:30:15" << QTime(22, 30, 15);
    }
    void typedTime()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QTime, time);
        QLocale::setDefault(QLocale(locale));
        ProgramRig r(kLaterStart);
        auto *field = r.find<QTimeEdit>("quitTime");
        typeInto(field, keys);
        QCOMPARE(field->time(), time);
    }
};

QTEST_MAIN(TestQuitMomentTyping)
#include "tst_quit_moment_typing.moc"
