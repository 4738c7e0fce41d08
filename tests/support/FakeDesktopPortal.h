#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QSet>
#include <QStringList>

// A stand-in for the desktop portal's global shortcuts on the test's private session bus: it
// owns org.freedesktop.portal.Desktop on a connection of its own and answers CreateSession and
// BindShortcuts through Request objects' Response signals, as the real portal does. It sends each
// Response before the call's reply, so a caller that subscribes late misses it.
class FakeDesktopPortal : public QDBusVirtualObject
{
    Q_OBJECT

public:
    enum class Mode {
        Answer,          // every request succeeds (except triggers in rejectedTriggers)
        Decline,         // the user cancels the binding dialog (response 1)
        NoShortcuts,     // a portal without the GlobalShortcuts interface
        NeverReply,      // calls get no reply at all
        NeverRespond,    // calls are answered with a handle, but no Response ever comes
    };

    FakeDesktopPortal();
    ~FakeDesktopPortal() override;

    // Joins the bus and takes the portal's name; stop() leaves it, as a crashed portal would, and
    // forgets every session.
    bool start();
    void stop();

    Mode mode = Mode::Answer;
    QSet<QString> rejectedTriggers; // bound with response 2

    // What it was asked.
    int sessionsCreated = 0;
    QStringList boundTriggers;  // preferred_trigger of each BindShortcuts ("" when none)
    QStringList closedSessions; // by Session.Close
    QStringList liveSessions;

    // The desktop reports a press of the shortcut (of the newest session unless one is named).
    void activate(const QString &shortcutId = QStringLiteral("hotpaste"), const QString &session = QString());
    // The desktop ends a session on its own (Session's Closed signal).
    void endSession(const QString &session);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    void respond(const QString &requestPath, uint code, const QVariantMap &results);

    QString m_connectionName;
    QDBusConnection m_bus{QString()};
};
