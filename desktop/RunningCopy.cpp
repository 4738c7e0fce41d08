#include "desktop/RunningCopy.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRunningCopy, "stubwatch.copy", QtInfoMsg)

namespace {
// A copy that goes between the refused claim and the call leaves the name free: claimed anew, a
// few times at most.
constexpr int kClaimAttempts = 3;
} // namespace

// org.freedesktop.Application on the program's object path; only Activate has a meaning here.
class RunningCopy::Service : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit Service(RunningCopy &copy) : m_copy(copy) {}

public Q_SLOTS:
    void Activate(const QVariantMap &platformData)
    {
        Q_EMIT m_copy.activationRequested(ActivationToken::fromPlatformData(platformData));
    }
    void Open(const QStringList &, const QVariantMap &)
    {
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("Stubwatch opens no files."));
    }
    void ActivateAction(const QString &, const QVariantList &, const QVariantMap &)
    {
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("Stubwatch has no actions."));
    }

private:
    RunningCopy &m_copy;
};

RunningCopy::RunningCopy(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus), m_service(std::make_unique<Service>(*this))
{
}

RunningCopy::~RunningCopy()
{
    if (m_owner) {
        m_bus.unregisterObject(kObjectPath);
        m_bus.interface()->unregisterService(kServiceName);
    }
}

RunningCopy::Claim RunningCopy::claim(Request request, const ActivationToken &token)
{
    const auto unchecked = [](const QString &why) {
        qCWarning(lcRunningCopy).noquote()
            << QStringLiteral("Stubwatch cannot check for another running copy of itself (%1) and starts anyway.")
                   .arg(why);
        return Claim::Unchecked;
    };
    if (!m_bus.isConnected())
        return unchecked(QStringLiteral("no session bus: %1").arg(m_bus.lastError().message()));
    // There before the name, so that no start that sees the name finds nobody answering at it.
    if (!m_bus.registerObject(kObjectPath, m_service.get(), QDBusConnection::ExportAllSlots))
        return unchecked(QStringLiteral("the object path %1 is taken on the session bus").arg(kObjectPath));

    QString lastError;
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> taken = m_bus.interface()->registerService(
            kServiceName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!taken.isValid()) {
            m_bus.unregisterObject(kObjectPath);
            return unchecked(taken.error().message());
        }
        if (taken.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_owner = true;
            return Claim::First;
        }
        // Another copy owns the name. Even the login entry's start, which asks nothing of it,
        // waits for its answer: only a copy that answers may keep this start from running.
        QDBusMessage call = request == Request::BringForward
            ? QDBusMessage::createMethodCall(kServiceName, kObjectPath, kInterface, QStringLiteral("Activate"))
            : QDBusMessage::createMethodCall(kServiceName, kObjectPath, QStringLiteral("org.freedesktop.DBus.Peer"),
                                             QStringLiteral("Ping"));
        if (request == Request::BringForward)
            call << token.platformData();
        call.setAutoStartService(false);
        const QDBusMessage answer = m_bus.call(call, QDBus::Block, kAnswerMs);
        if (answer.type() == QDBusMessage::ReplyMessage) {
            m_bus.unregisterObject(kObjectPath);
            return Claim::AnotherRuns;
        }
        lastError = answer.errorMessage();
        // Gone meanwhile: the name is free again.
        if (m_bus.interface()->isServiceRegistered(kServiceName).value())
            break;
    }
    m_bus.unregisterObject(kObjectPath);
    qCCritical(lcRunningCopy).noquote()
        << QStringLiteral("Another copy of Stubwatch runs on this desktop but did not answer (%1); this one ends.")
               .arg(lastError);
    return Claim::NoAnswer;
}

#include "RunningCopy.moc"
