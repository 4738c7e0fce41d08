/*
 * Puts an object on the session bus that records each Notify call and then answers it, holds it or
 * refuses it, as the behaviour chosen at construction says. The constructor moves the service
 * object to its own thread and start() exports it, so Qt runs the bus calls there while the test
 * goes on in its own. The list of notifications is shared by both threads and is touched only
 * under the mutex.
 */
#include "support/FakeNotificationServer.h"

#include <QAtomicInt>
#include <QMetaObject>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

QString nextConnectionName()
{
    static QAtomicInt serial;
    // Qt keeps connections by name for the whole process, so a number keeps two servers in one
    // test apart.
    return QStringLiteral("fake-notification-server-%1").arg(serial.fetchAndAddRelaxed(1));
}
} // namespace

uint FakeNotificationService::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                     const QString &summary, const QString &body, const QStringList &actions,
                                     const QVariantMap &hints, int expireTimeout)
{
    // Recorded before the behaviour is looked at, so held and refused notifications show up in
    // received() too.
    m_server.record({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
    if (m_behaviour == FakeNotificationServer::Behaviour::HoldNotify) {
        // With the reply marked as delayed, Qt drops the 0 returned below and the caller goes on
        // waiting.
        setDelayedReply(true);
        m_held << message();
        return 0;
    }
    if (m_behaviour == FakeNotificationServer::Behaviour::RefuseNotify) {
        sendErrorReply(QDBusError::Failed, QStringLiteral("not shown"));
        return 0;
    }
    // Incremented first, so ids start at 1; the notification specification rules out 0 as an id.
    return ++m_lastId;
}

QString FakeNotificationService::GetServerInformation(QString &vendor, QString &version, QString &specVersion)
{
    vendor = QStringLiteral("Stubwatch tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake-notification-server");
}

FakeNotificationServer::FakeNotificationServer(Behaviour behaviour, QStringList capabilities)
    : m_connectionName(nextConnectionName())
{
    m_service = new FakeNotificationService(*this, behaviour, std::move(capabilities));
    m_service->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_service, &QObject::deleteLater);
    m_thread.start();
}

FakeNotificationServer::~FakeNotificationServer()
{
    // Off the bus first, then the thread ends. The wait keeps record() from running on members
    // already destroyed.
    stop();
    m_thread.quit();
    m_thread.wait();
}

bool FakeNotificationServer::start()
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(kPath, m_service, QDBusConnection::ExportAllSlots)
        || !bus.registerService(kService)) {
        // The object may be exported by now although the name was taken; dropping the connection
        // withdraws it.
        QDBusConnection::disconnectFromBus(m_connectionName);
        return false;
    }
    m_started = true;
    return true;
}

void FakeNotificationServer::stop()
{
    if (!m_started)
        return;
    m_started = false;
    QDBusConnection::disconnectFromBus(m_connectionName);
}

QList<ReceivedNotification> FakeNotificationServer::received() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

bool FakeNotificationServer::ping(const QDBusConnection &from) const
{
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("GetServerInformation"));
    return from.call(call, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
}

void FakeNotificationServer::record(const ReceivedNotification &n)
{
    QMutexLocker lock(&m_mutex);
    m_received << n;
}
