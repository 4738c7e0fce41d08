#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QSet>
#include <QStringList>

// A stand-in for the desktop portal's global shortcuts on the test's private session bus: it
// owns org.freedesktop.portal.Desktop on a connection of its own and answers CreateSession,
// ListShortcuts and BindShortcuts through Request objects' Response signals, as the real portal
// does. It sends each Response before the call's reply, so a caller that subscribes late misses it.
//
// It holds one shortcut, "hotpaste", per session. As the desktops do, it files the trigger it
// holds under the session's token (a program without an app id is known by it there) and keeps it
// across sessions: a trigger kept there is the one a new session holds, whatever is asked.
// By default it answers as the portal's documentation has it: CreateSession binds nothing and
// BindShortcuts binds the preferred trigger. bindsAtCreation makes it answer as Plasma 5.27 does:
// CreateSession binds the shortcuts its options bring and lists them in its answer, and
// BindShortcuts changes nothing and answers with what the session holds.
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

    // A round trip from the program's side of the bus (the session bus's default connection): a
    // call the stand-in answers after every call that reached it before, whose answer comes after
    // every signal and answer it sent before. Without the stand-in on the bus, the bus answers it,
    // after its answers to the calls that came before. True once the answer is in.
    static bool roundTrip();
    // The calls held without a reply (Mode::NeverReply) get the error a caller's own wait gives
    // when it runs out (NoReply), as if their waits had run out now.
    void failHeldCalls();

    Mode mode = Mode::Answer;
    bool bindsAtCreation = false;
    QSet<QString> rejectedTriggers; // bound with response 2
    QHash<QString, QString> keptTriggers; // the trigger held for each session token
    QString chosenInDialog; // when set, the user picks this trigger in BindShortcuts' dialog

    // What it was asked.
    int sessionsCreated = 0;
    QStringList sessionTokens;   // session_handle_token of each CreateSession
    QStringList createdTriggers; // preferred_trigger in each CreateSession's shortcuts ("" when none)
    QStringList boundTriggers;   // preferred_trigger of each BindShortcuts ("" when none)
    int listings = 0;            // ListShortcuts calls
    QStringList closedSessions;  // by Session.Close
    QStringList liveSessions;
    QStringList requests;        // the request object of each call that answers through one
    QStringList closedRequests;  // by Request.Close
    int calls = 0;               // every call, round trips aside

    // The desktop reports a press of the shortcut (of the newest session unless one is named).
    void activate(const QString &shortcutId = QStringLiteral("hotpaste"), const QString &session = QString());
    // The desktop ends a session on its own (Session's Closed signal).
    void endSession(const QString &session);
    // The user gives the newest session's shortcut another trigger in the desktop's settings
    // (ShortcutsChanged).
    void changeTrigger(const QString &trigger);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    void respond(const QString &requestPath, uint code, const QVariantMap &results);
    // What a session holds, as the portal lists it (a(sa{sv})).
    QVariant listed(const QString &session) const;

    QHash<QString, QString> m_held; // the trigger each live session holds; none: not bound
    QList<QDBusMessage> m_heldCalls; // calls without a reply yet (Mode::NeverReply)

    QString m_connectionName;
    QDBusConnection m_bus{QString()};
};
