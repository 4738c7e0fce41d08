#pragma once

#include "desktop/DesktopNotifier.h"

#include <QDBusConnection>
#include <QImage>
#include <QQueue>
#include <QString>

#include <functional>

class QDBusMessage;

// Desktop notifications through the freedesktop notification service
// (org.freedesktop.Notifications) on a D-Bus connection, the session bus by default.
//
// Every call is asynchronous and bounded by a timeout: a service that hangs or goes away
// mid-call costs a log line, never the caller's time. Without a bus, or with no service that
// owns the name or can be started for it, nothing is shown and nothing is reported beyond the
// log (category stubwatch.notify).
class FreedesktopNotifier final : public DesktopNotifier
{
    Q_OBJECT

public:
    static inline const QString kService = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString kAppName = QStringLiteral("Stubwatch");
    static inline const QString kAppIcon = QStringLiteral("stubwatch"); // also the desktop entry's name
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit FreedesktopNotifier(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                 QObject *parent = nullptr);

    // The picture sent with each notification (the image-data hint), for services that cannot
    // find the icon by its name; a null image sends the name alone.
    void setImage(const QImage &image);
    // How long one call to the bus or the service may take.
    void setCallTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    void notify(const QString &title, const QString &body) override;
    void tryNotify(const QString &title, const QString &body, std::function<void()> notShown) override;
    void waitUntilSent(int timeoutMs) override;

Q_SIGNALS:
    // Every notice given so far is done with.
    void settled();

private:
    struct Notice
    {
        QString title;
        QString body;
        std::function<void()> notShown;
    };
    using ReplyHandler = std::function<void(const QDBusMessage &reply)>;

    void call(const QDBusMessage &message, ReplyHandler handler);
    // Notices are prepared one at a time (the service's owner, then its capabilities) so that they
    // reach the service in the order they were given; a sent notice does not wait for its answer.
    void prepareNext();
    void prepared();
    void withCapabilities(const QString &owner, const Notice &notice);
    void send(const Notice &notice);
    // A notice is done with: shown, or not (and then its notShown runs).
    void finished(const Notice &notice, bool shown);

    QDBusConnection m_bus;
    QImage m_image;
    int m_timeoutMs = kDefaultTimeoutMs;
    // What the service that answered last can do, by its unique bus name: a service that shows
    // markup in the body needs the vice's words ("M&Ms") escaped.
    QString m_capabilitiesOwner;
    bool m_bodyMarkup = false;
    QQueue<Notice> m_waiting;
    bool m_preparing = false;
    int m_unfinished = 0; // notices given and not yet finished
};
