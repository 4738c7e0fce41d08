// A window of another program that has the keyboard focus: a line edit that reports its text on
// stdout ("TEXT <base64 of UTF-8>") after every change, "RETURN" for the Enter key and "READY"
// once it is the active window. "CLEAR" on stdin empties it.
#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("hotkey receiver"));
    edit.resize(600, 40);
    auto say = [](const QByteArray &line) {
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    QObject::connect(&edit, &QLineEdit::textChanged, [&](const QString &t) { say("TEXT " + t.toUtf8().toBase64()); });
    QObject::connect(&edit, &QLineEdit::returnPressed, [&] { say("RETURN"); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            app.quit();
            return;
        }
        if (QByteArray(buf, int(n)).contains("CLEAR")) {
            edit.clear();
            say("TEXT ");
        }
    });
    edit.show();
    edit.activateWindow();
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, [&](QWindow *w) {
        if (w == edit.windowHandle())
            say("READY");
    });
    return app.exec();
}
