#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <chrono>

class QDBusMessage;
class QDBusPendingCallWatcher;

// The desktop portal's bus name and object.
inline constexpr const char *kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char *kPortalPath = "/org/freedesktop/portal/desktop";

// One call to the desktop portal that answers through a request object's Response signal. The
// object's path is known before the call (the caller's unique name and a token of ours), and the
// signal is subscribed to before the call goes out, so an answer that comes quickly is not missed.
// Nothing here blocks: the call's reply and the Response arrive through the event loop.
//
// Exactly one of answered(), failed() or timedOut() is emitted, once. Deleting the object drops
// the subscription; a request still open at the portal is not closed by that (see close()), and
// one that timed out may still be open there (a dialog the user has not answered).
class PortalRequest : public QObject
{
    Q_OBJECT

public:
    // replyWait bounds the wait for the call's own reply, answerWait the wait for the Response
    // after that (the portal may be showing the user a dialog meanwhile).
    PortalRequest(const QDBusConnection &bus, std::chrono::milliseconds replyWait,
                  std::chrono::milliseconds answerWait, QObject *parent = nullptr);
    ~PortalRequest() override;

    // The token to pass as the call's "handle_token".
    QString token() const { return m_token; }
    // The request object the Response is expected on.
    QString path() const { return m_path; }

    // Sends the call (which must carry token() as its handle_token).
    void send(const QDBusMessage &call);
    // Asks the portal to drop the request, so a dialog it shows for it goes away: also after a
    // time-out, not once the portal has answered or refused it.
    void close();

    // A token unique in this process, valid as an object path element.
    static QString newToken(const char *prefix);
    // The path the portal gives a request or session object of this connection: the sender's
    // unique name without ':' and with '_' for '.', then the token.
    static QString objectPath(const QDBusConnection &bus, const char *kind, const QString &token);

Q_SIGNALS:
    // The portal's answer: 0 success, 1 the user cancelled, 2 any other end.
    void answered(uint code, const QVariantMap &results);
    // The call itself failed (no portal, no such method, bad arguments).
    void failed(const QString &errorName, const QString &message);
    void timedOut();

private Q_SLOTS:
    void onResponse(uint code, const QVariantMap &results);

private:
    void onReply(QDBusPendingCallWatcher *watcher);
    void follow(const QString &path);
    void unfollow();
    void finish();

    QDBusConnection m_bus;
    QString m_token;
    QString m_path;
    bool m_following = false;
    bool m_done = false;
    bool m_open = false; // the portal may hold the request: sent, and neither answered, refused nor closed
    std::chrono::milliseconds m_answerWait;
    QTimer m_deadline;
};
