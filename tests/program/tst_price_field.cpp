// The length limits of the quit-detail fields hold for typing, not for what the program writes.

#include "engine/LocaleText.h"
#include "engine/Reading.h"
#include "support/ProgramRig.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

const QByteArray kLaterStart = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n";

CurrencyAmount amountOf(const QString &text) { return ReadCurrencyAmount(text).value_or(CurrencyAmount{}); }

// Focus onto the field and off it again, as a user tabbing through would.
void tabThrough(QLineEdit *field)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(field, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

void paste(QLineEdit *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    field->paste();
}

} // namespace

class TestPriceField : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A price the program writes stays whole in the field, reads as its amount and is saved whole.
    void writtenPricesStayWhole_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("how"); // stored, vice (switch to Drinking), reformat (typed, then left)
        QTest::addColumn<double>("amount");
        QTest::newRow("en_US stored") << "en_US" << "stored" << 1234.56;
        QTest::newRow("en_US reformat") << "en_US" << "reformat" << 1234.56;
        QTest::newRow("de_CH vice") << "de_CH" << "vice" << 10.0;
        QTest::newRow("de_CH reformat") << "de_CH" << "reformat" << 1234.56;
        QTest::newRow("da_DK vice") << "da_DK" << "vice" << 10.0;
        QTest::newRow("da_DK stored") << "da_DK" << "stored" << 1234.56;
    }
    void writtenPricesStayWhole()
    {
        QFETCH(QString, locale);
        QFETCH(QString, how);
        QFETCH(double, amount);
        QLocale::setDefault(QLocale(locale));
        const QString price = FormatCurrency(amount);
        QVERIFY2(price.size() > 8, qPrintable(price));
        QByteArray ini = kLaterStart;
        if (how == u"stored")
            ini += "[Smoking]\nPricePerPack=" + price.toUtf8() + "\n";
        Rig r(ini);
        QLineEdit *field = r.find<QLineEdit>("priceField");
        if (how == u"vice") {
            r.find<QComboBox>("viceList")->setCurrentIndex(2);
        } else if (how == u"reformat") {
            field->setText(QString::number(amount, 'f', 2).replace(u'.', QLocale().decimalPoint()));
            tabThrough(field);
        }
        QCOMPARE(field->text(), price);
        QCOMPARE(amountOf(field->text()).toDouble(), amount); // as the money meter reads it
        r.program->unload();
        const QString section = how == u"vice" ? QStringLiteral("Drinking") : QStringLiteral("Smoking");
        QCOMPARE(r.read(section, QStringLiteral("PricePerPack")), price);
    }

    // Typing and pasting stop at the limit; a longer text the program wrote never grows, but can shrink.
    void typingStopsAtTheLimit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("price typed") << "priceField" << "" << "$1,234.5678" << "" << "$1,234.5";
        QTest::newRow("price pasted") << "priceField" << "" << "" << "123456789" << "";
        QTest::newRow("price pasted to fit") << "priceField" << "$1" << "" << "2.50" << "$12.50";
        QTest::newRow("long price") << "priceField" << "$1,234.56" << "7" << "" << "$1,234.56";
        QTest::newRow("amount") << "amountField" << "" << "12345" << "" << "123";
        QTest::newRow("slippage") << "slippageField" << "" << "1234" << "" << "123";
        QTest::newRow("long slippage") << "slippageField" << "1000" << "9" << "" << "1000";
    }
    void typingStopsAtTheLimit()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        Rig r(kLaterStart);
        auto *edit = r.find<QLineEdit>(field.toLatin1().constData());
        edit->setText(written);
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, typed);
        if (!pasted.isEmpty())
            paste(edit, pasted);
        QCOMPARE(edit->text(), kept);
        if (!written.isEmpty() && kept == written) {
            QTest::keyClick(edit, Qt::Key_Backspace); // deleting works in an over-long text
            QCOMPARE(edit->text(), written.chopped(1));
        }
    }

    // Texts nobody should type: the program keeps them whole and never crashes; pasted, they are
    // refused past the limit; leaving the field keeps the amount the text reads as (none reads as 0).
    void hostileTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("10,000 digits") << QString(10000, u'9');
        QTest::newRow("10,000 blanks") << QString(10000, u' ');
        QTest::newRow("control characters") << QStringLiteral("$2\x01.7\x1b\t0\n");
        QTest::newRow("NUL") << QString::fromUtf16(u"$2.70\0", 6);
        QTest::newRow("bidirectional marks") << QStringLiteral("\u200F$\u202E2.70\u202C");
        QTest::newRow("lone minus") << QStringLiteral("-");
        QTest::newRow("lone plus") << QStringLiteral("+");
        QTest::newRow("lone symbol") << QStringLiteral("$");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    }
    void hostileTexts()
    {
        QFETCH(QString, text);
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n");
        QLineEdit *field = r.find<QLineEdit>("priceField");
        r.parts().engine().MeterTick();
        const std::optional<double> money = r.parts().engine().progress().shown.moneySaved;
        QVERIFY(money);

        r.program->window().setPriceText(text);
        QCOMPARE(field->text(), text);
        r.parts().engine().MeterTick();
        if (!ReadCurrencyAmount(text))
            QVERIFY(r.parts().engine().progress().shown.moneySaved == money);
        tabThrough(field);
        QCOMPARE(amountOf(field->text()), amountOf(text));

        field->clear();
        field->setFocus();
        paste(field, text);
        QVERIFY(field->text().size() <= 8);
    }

private:
    using Rig = ProgramRig;
};

QTEST_MAIN(TestPriceField)
#include "tst_price_field.moc"
