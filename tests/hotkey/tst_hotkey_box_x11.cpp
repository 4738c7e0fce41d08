// The hot-key box on a Russian keyboard, under a window manager (tests/support/with-xvfb --wm): the
// key itself is recorded, whatever letter the layout puts on it. On a display of its own, so that
// the window manager is not still reading the keyboard maps an earlier test's typing left it.

#include "desktop/VirtualKey.h"
#include "support/X11Probe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace {

bool run(const QString &program, const QStringList &args)
{
    return QProcess::execute(program, args) == 0;
}

// The codes the hot-key box would choose for the keys pressed in a widget, from the display's
// keyboard map.
class KeyRecorder : public QObject
{
public:
    QList<int> codes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *key = static_cast<QKeyEvent *>(event);
        // xdotool's own Shift presses are left out (a lone modifier is tested offscreen).
        if (event->type() == QEvent::KeyPress && key->key() != Qt::Key_Shift)
            codes.append(VirtualKeyForKeyEvent(*key));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestHotKeyBoxX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theBoxTakesTheKeyItselfOnARussianKeyboard()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(run(QStringLiteral("setxkbmap"), {QStringLiteral("ru,us")}));
        // The window manager has read the keyboard map before it is asked to show the box.
        QVERIFY(X11Probe::windowManagerRoundTrip());
        QLineEdit box;
        KeyRecorder recorder;
        box.installEventFilter(&recorder);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                QString::number(box.winId())}));
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QVERIFY(X11Probe::xdotool(QStringLiteral("key Cyrillic_shorti shift+5 Return comma F5").split(u' ')));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.codes, (QList<int>{81, 53, 0, 0, 116}), 10000);
        QVERIFY(run(QStringLiteral("setxkbmap"), {QStringLiteral("us")}));
    }
};

QTEST_MAIN(TestHotKeyBoxX11)
#include "tst_hotkey_box_x11.moc"
