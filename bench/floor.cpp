// The floor the program is measured against: a bare Qt window of the main window's unfolded size
// (569 x 537) with a tray icon and a one-second timer that rewrites a label and the tooltip.
// Nothing else: whatever the real program costs beyond this is its own.
//
//   stubwatch_floor [--hidden]     --hidden: the window is never shown, only the tray icon

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool hidden = argc > 1 && std::strcmp(argv[1], "--hidden") == 0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Stubwatch floor"));
    window.setFixedSize(569, 537);
    QLabel label(&window);
    label.setGeometry(24, 24, 520, 40);

    QPixmap art(22, 22);
    art.fill(Qt::transparent);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(QRectF(2, 3, 18, 18));
    }
    QSystemTrayIcon tray{QIcon(art)};
    tray.show();

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        const QString text = QDateTime::currentDateTime().toString(Qt::TextDate);
        label.setText(text);
        tray.setToolTip(text);
    });
    timer.start(1000);

    if (!hidden)
        window.show();
    return app.exec();
}
