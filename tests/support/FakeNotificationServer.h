#pragma once

// A stand-in for the desktop's notification service (org.freedesktop.Notifications) on the
// session bus, for tests that run on a private bus (tests/support/with-session-bus). It answers
// from a thread of its own, over a connection of its own, so a caller that waited for it would be
// seen waiting, and it records every notification it receives.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

struct ReceivedNotification
{
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints; // image-data arrives as a QDBusArgument
    int expireTimeout = 0;
};

class FakeNotificationService;

class FakeNotificationServer
{
public:
    enum class Behaviour {
        Answer,        // answers every call
        HoldNotify,    // answers GetCapabilities, never answers Notify
        RefuseNotify,  // answers GetCapabilities, answers Notify with an error
    };

    explicit FakeNotificationServer(Behaviour behaviour = Behaviour::Answer,
                                    QStringList capabilities = {QStringLiteral("body")});
    ~FakeNotificationServer();
    FakeNotificationServer(const FakeNotificationServer &) = delete;
    FakeNotificationServer &operator=(const FakeNotificationServer &) = delete;

    // Takes the service name on the session bus; false when the bus or the name is not there.
    bool start();
    // Leaves the bus at once, also with calls still unanswered: the service vanishes.
    void stop();

    QList<ReceivedNotification> received() const;
    // A round trip to the service over the connection given: once it is back, every call sent on
    // that connection before it has reached the service. False when the service did not answer.
    bool ping(const QDBusConnection &from = QDBusConnection::sessionBus()) const;

private:
    friend class FakeNotificationService;
    void record(const ReceivedNotification &n);

    const QString m_connectionName;
    QThread m_thread;
    FakeNotificationService *m_service = nullptr;
    mutable QMutex m_mutex;
    QList<ReceivedNotification> m_received;
    bool m_started = false;
};

// The object on the bus; lives on the server's thread.
class FakeNotificationService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    FakeNotificationService(FakeNotificationServer &server, FakeNotificationServer::Behaviour behaviour,
                            QStringList capabilities)
        : m_server(server), m_behaviour(behaviour), m_capabilities(std::move(capabilities))
    {
    }

public Q_SLOTS:
    QStringList GetCapabilities() { return m_capabilities; }
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);
    void CloseNotification(uint) {}
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);

private:
    FakeNotificationServer &m_server;
    const FakeNotificationServer::Behaviour m_behaviour;
    const QStringList m_capabilities;
    QList<QDBusMessage> m_held;
    uint m_lastId = 0;
};
