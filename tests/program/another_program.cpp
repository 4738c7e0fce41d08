// Another program's window on the virtual display: it asks for the focus when it shows and ends
// when its standard input closes.
#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>

#include <unistd.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("another program"));
    edit.resize(300, 40);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[64];
        if (::read(STDIN_FILENO, buf, sizeof buf) <= 0)
            app.quit();
    });
    edit.show();
    edit.activateWindow();
    return app.exec();
}
