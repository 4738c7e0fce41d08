/*
 * Carries one portal call from sending to a single outcome. send() subscribes and starts the
 * timer, onReply() moves on to the longer wait for the Response, and onResponse() delivers it. The
 * timer, the reply and the Response can each end the request, so their handlers check m_done first
 * and go through finish() before they emit. m_open is kept apart from m_done because a request
 * that timed out here can still be closed at the portal.
 */
#include "desktop/wayland/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <atomic>

namespace {
constexpr const char *kRequestInterface = "org.freedesktop.portal.Request";
}

PortalRequest::PortalRequest(const QDBusConnection &bus, std::chrono::milliseconds replyWait,
                             std::chrono::milliseconds answerWait, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_token(newToken("stubwatch"))
    , m_path(objectPath(bus, "request", m_token))
    , m_answerWait(answerWait)
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(replyWait);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_done)
            return;
        // m_open stays true here, so close() can still withdraw the request after the time-out.
        finish();
        Q_EMIT timedOut();
    });
}

PortalRequest::~PortalRequest()
{
    unfollow();
}

QString PortalRequest::newToken(const char *prefix)
{
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(++counter);
}

QString PortalRequest::objectPath(const QDBusConnection &bus, const char *kind, const QString &token)
{
    // A unique name of ":1.42" becomes "1_42", so a request with token "stubwatch1" gets
    // /org/freedesktop/portal/desktop/request/1_42/stubwatch1.
    QString sender = bus.baseService();
    if (sender.startsWith(u':'))
        sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return QStringLiteral("%1/%2/%3/%4").arg(QLatin1String(kPortalPath), QLatin1String(kind), sender, token);
}

void PortalRequest::send(const QDBusMessage &call)
{
    m_open = true;
    follow(m_path);
    m_deadline.start();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, int(m_deadline.interval())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalRequest::onReply);
}

void PortalRequest::close()
{
    if (!m_open)
        return;
    m_open = false;
    // Ends the wait without any signal: whoever calls close() hears nothing more from this object.
    finish();
    m_bus.send(QDBusMessage::createMethodCall(QLatin1String(kPortalService), m_path,
                                              QLatin1String(kRequestInterface), QStringLiteral("Close")));
}

void PortalRequest::onReply(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    // The Response may overtake the call's own reply; the request is then already settled.
    if (m_done)
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        const QDBusError e = reply.error();
        finish();
        // A missing reply does not prove the portal ignored the call, so m_open is left set for
        // close().
        if (e.type() == QDBusError::NoReply || e.type() == QDBusError::Timeout) {
            Q_EMIT timedOut();
        } else {
            m_open = false; // refused: there is no request
            Q_EMIT failed(e.name(), e.message());
        }
        return;
    }
    // Older portals chose the path themselves; the answer then comes on theirs.
    const QString handle = reply.value().path();
    if (!handle.isEmpty() && handle != m_path) {
        // unfollow() disconnects by m_path, so it must run before the path is replaced.
        unfollow();
        m_path = handle;
        follow(m_path);
    }
    // Restarts the same timer with the new interval, so the time spent on the reply does not count
    // against the answer.
    m_deadline.start(m_answerWait);
}

void PortalRequest::onResponse(uint code, const QVariantMap &results)
{
    if (m_done)
        return;
    m_open = false;
    finish();
    Q_EMIT answered(code, results);
}

void PortalRequest::follow(const QString &path)
{
    m_following = m_bus.connect(QLatin1String(kPortalService), path, QLatin1String(kRequestInterface),
                                QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::unfollow()
{
    if (!m_following)
        return;
    m_bus.disconnect(QLatin1String(kPortalService), m_path, QLatin1String(kRequestInterface),
                     QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    m_following = false;
}

void PortalRequest::finish()
{
    m_done = true;
    m_deadline.stop();
    unfollow();
}
