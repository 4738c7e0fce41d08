/*
 * Takes the desktop portal's well-known name on the session bus and answers its global shortcut
 * calls as a test dictates. handleMessage receives the calls for the portal's path and those below
 * it, records them, and picks its answers by mode and the other settings. A request's outcome
 * travels apart from the method reply: the reply carries a request path, and a Response signal on
 * that path brings the result. liveSessions and m_held describe current sessions, while
 * keptTriggers goes by session token and so outlives them.
 */
#include "support/FakeDesktopPortal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QSignalSpy>

#include <utility>

namespace {
constexpr auto kService = "org.freedesktop.portal.Desktop";
constexpr auto kPath = "/org/freedesktop/portal/desktop";
constexpr auto kShortcuts = "org.freedesktop.portal.GlobalShortcuts";
// The stand-in's own interface, for round trips.
constexpr auto kTestInterface = "org.stubwatch.test.FakePortal";

// Travels as a D-Bus structure of a string and a string-to-variant map, (sa{sv}); the two
// operators below must keep the same field order.
struct BoundShortcut {
    QString id;
    QVariantMap properties;
};
} // namespace

// Specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(BoundShortcut)

namespace {
QDBusArgument &operator<<(QDBusArgument &arg, const BoundShortcut &s)
{
    arg.beginStructure();
    arg << s.id << s.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, BoundShortcut &s)
{
    arg.beginStructure();
    arg >> s.id >> s.properties;
    arg.endStructure();
    return arg;
}

// The object path the portal gives a request or session of this sender.
QString objectPath(QString sender, const char *kind, const QString &token)
{
    // Sender ":1.42" loses its colon and becomes "1_42", so a session with token "abc" gets
    // ".../session/1_42/abc". The caller can work out the same path before it calls.
    sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return QStringLiteral("%1/%2/%3/%4").arg(QLatin1String(kPath), QLatin1String(kind), sender, token);
}

QVariantMap mapOf(const QVariant &v)
{
    // A map nested in a message arrives as a still-packed QDBusArgument, which a plain toMap()
    // would not unpack. A missing argument gives an empty map.
    return qdbus_cast<QVariantMap>(v);
}

QString preferredTrigger(const QList<BoundShortcut> &shortcuts)
{
    // Only the first shortcut counts; an empty list gives an empty string.
    return shortcuts.value(0).properties.value(QStringLiteral("preferred_trigger")).toString();
}

QString tokenOf(const QString &session)
{
    // The token is the path's last part: ".../session/1_42/abc" gives "abc". Unlike the whole
    // path, it stays the same when the caller reconnects under another bus name.
    return session.section(u'/', -1);
}
} // namespace

FakeDesktopPortal::FakeDesktopPortal()
{
    // QtDBus can marshal these types only once they are registered, the element as well as its
    // list.
    qDBusRegisterMetaType<BoundShortcut>();
    qDBusRegisterMetaType<QList<BoundShortcut>>();
}

FakeDesktopPortal::~FakeDesktopPortal()
{
    stop();
}

bool FakeDesktopPortal::start()
{
    // connectToBus hands back an existing connection of the same name, so each start uses a new
    // one.
    static int generation = 0;
    m_connectionName = QStringLiteral("fake-portal-%1").arg(++generation);
    m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    // The object is registered before the service name, so whoever sees the name appear finds
    // something answering. SubPath brings in calls to the session and request paths too.
    return m_bus.isConnected()
        && m_bus.registerVirtualObject(QLatin1String(kPath), this, QDBusConnection::SubPath)
        && m_bus.registerService(QLatin1String(kService));
}

void FakeDesktopPortal::stop()
{
    if (m_connectionName.isEmpty())
        return;
    m_bus.unregisterObject(QLatin1String(kPath), QDBusConnection::UnregisterTree);
    // The connection closes only when no QDBusConnection refers to it any more, so the member lets
    // go first. keptTriggers is left alone: a portal started again still knows the triggers.
    m_bus = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_connectionName.clear();
    liveSessions.clear();
    m_held.clear();
    m_heldCalls.clear();
}

bool FakeDesktopPortal::roundTrip()
{
    // The ping goes out on the program's own session bus connection, behind the calls already sent
    // there, and signals sent before its answer arrive ahead of it. handleMessage answers it in
    // every mode and does not count it.
    const auto ping = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                     QLatin1String(kTestInterface), QStringLiteral("Ping"));
    // The answer through the event loop, as the program's answers and signals come.
    QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(ping));
    QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
    return finished.wait(10000);
}

void FakeDesktopPortal::failHeldCalls()
{
    // The list is emptied before the errors go out, so each held call is answered once.
    for (const QDBusMessage &call : std::exchange(m_heldCalls, {}))
        m_bus.send(call.createErrorReply(QDBusError::NoReply, QStringLiteral("Did not receive a reply")));
}

void FakeDesktopPortal::activate(const QString &shortcutId, const QString &session)
{
    // With no session named, the newest live one is meant.
    const QString s = session.isEmpty() ? liveSessions.value(liveSessions.size() - 1) : session;
    auto signal = QDBusMessage::createSignal(QLatin1String(kPath), QLatin1String(kShortcuts), QStringLiteral("Activated"));
    signal << QVariant::fromValue(QDBusObjectPath(s)) << shortcutId << qulonglong(1234) << QVariantMap();
    m_bus.send(signal);
}

void FakeDesktopPortal::endSession(const QString &session)
{
    // The token's entry in keptTriggers stays, so a later session with the same token has its
    // shortcut back.
    liveSessions.removeAll(session);
    m_held.remove(session);
    auto signal = QDBusMessage::createSignal(session, QStringLiteral("org.freedesktop.portal.Session"),
                                             QStringLiteral("Closed"));
    signal << QVariantMap();
    m_bus.send(signal);
}

void FakeDesktopPortal::changeTrigger(const QString &trigger)
{
    const QString session = liveSessions.value(liveSessions.size() - 1);
    // Changes both the running session and what its token remembers; m_held must be set before
    // listed() builds the signal's content.
    m_held[session] = trigger;
    keptTriggers[tokenOf(session)] = trigger;
    auto signal = QDBusMessage::createSignal(QLatin1String(kPath), QLatin1String(kShortcuts),
                                             QStringLiteral("ShortcutsChanged"));
    signal << QVariant::fromValue(QDBusObjectPath(session)) << listed(session);
    m_bus.send(signal);
}

QVariant FakeDesktopPortal::listed(const QString &session) const
{
    QList<BoundShortcut> list;
    // Presence in m_held is what makes a session bound, so an empty trigger still lists the
    // shortcut. An unbound session gives an empty list of the same type.
    if (m_held.contains(session))
        list << BoundShortcut{QStringLiteral("hotpaste"),
                              {{QStringLiteral("description"), QStringLiteral("Type your quit figures")},
                               {QStringLiteral("trigger_description"), m_held.value(session)}}};
    return QVariant::fromValue(list);
}

void FakeDesktopPortal::respond(const QString &requestPath, uint code, const QVariantMap &results)
{
    auto signal = QDBusMessage::createSignal(requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                                             QStringLiteral("Response"));
    signal << code << results;
    m_bus.send(signal);
}

bool FakeDesktopPortal::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QString iface = message.interface();
    const QString member = message.member();
    const QList<QVariant> args = message.arguments();
    const QString sender = message.service();

    auto reply = [&](const QList<QVariant> &values) {
        connection.send(message.createReply(values));
        return true;
    };
    // Comes before the counter and the mode check, so roundTrip() works even under NeverReply and
    // leaves calls unchanged.
    if (iface == QLatin1String(kTestInterface))
        return reply({});
    ++calls;
    if (mode == Mode::NeverReply) {
        // Tells QtDBus that the answer comes later; the message is kept so that failHeldCalls()
        // can still reply to it.
        message.setDelayedReply(true);
        m_heldCalls << message;
        return true;
    }

    if (iface == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get")) {
        if (mode == Mode::NoShortcuts || args.value(0).toString() != QLatin1String(kShortcuts)) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such interface")));
            return true;
        }
        // Get returns a variant, hence the QDBusVariant wrapping. The answer is 1 whichever
        // property of the interface is asked for.
        return reply({QVariant::fromValue(QDBusVariant(uint(1)))});
    }

    if (iface == QLatin1String(kShortcuts) && mode != Mode::NoShortcuts) {
        if (member == QLatin1String("CreateSession")) {
            const QVariantMap options = mapOf(args.value(0));
            const QString request = objectPath(sender, "request", options.value(QStringLiteral("handle_token")).toString());
            const QString token = options.value(QStringLiteral("session_handle_token")).toString();
            const QString session = objectPath(sender, "session", token);
            QList<BoundShortcut> shortcuts;
            if (options.contains(QStringLiteral("shortcuts")))
                options.value(QStringLiteral("shortcuts")).value<QDBusArgument>() >> shortcuts;
            ++sessionsCreated;
            requests << request;
            sessionTokens << token;
            createdTriggers << preferredTrigger(shortcuts);
            liveSessions << session;
            // A reused token from the same sender gives the same path, so a binding left from the
            // earlier session must go first.
            m_held.remove(session);
            // What the token already remembers wins: with "CTRL+A" kept, a creation that prefers
            // "CTRL+B" still lists "CTRL+A".
            if (bindsAtCreation && !shortcuts.isEmpty() && !keptTriggers.contains(token))
                keptTriggers.insert(token, preferredTrigger(shortcuts));
            // A remembered trigger binds the session from the start, even without bindsAtCreation;
            // then only ListShortcuts shows it.
            if (keptTriggers.contains(token))
                m_held.insert(session, keptTriggers.value(token));
            QVariantMap results{{QStringLiteral("session_handle"), session}};
            if (bindsAtCreation)
                results.insert(QStringLiteral("shortcuts"), listed(session));
            // The Response leaves before the method's reply, so a caller must already be listening
            // on the request path it worked out. Under NeverRespond it gets the reply alone.
            if (mode != Mode::NeverRespond)
                respond(request, 0, results);
            return reply({QVariant::fromValue(QDBusObjectPath(request))});
        }
        const QString session = args.value(0).value<QDBusObjectPath>().path();
        if ((member == QLatin1String("ListShortcuts") || member == QLatin1String("BindShortcuts"))
            && !liveSessions.contains(session)) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("Invalid session")));
            return true;
        }
        if (member == QLatin1String("ListShortcuts")) {
            ++listings;
            const QString request =
                objectPath(sender, "request", mapOf(args.value(1)).value(QStringLiteral("handle_token")).toString());
            requests << request;
            if (mode != Mode::NeverRespond)
                respond(request, 0, {{QStringLiteral("shortcuts"), listed(session)}});
            return reply({QVariant::fromValue(QDBusObjectPath(request))});
        }
        if (member == QLatin1String("BindShortcuts")) {
            QList<BoundShortcut> shortcuts;
            args.value(1).value<QDBusArgument>() >> shortcuts;
            const QVariantMap options = mapOf(args.value(3));
            const QString request = objectPath(sender, "request", options.value(QStringLiteral("handle_token")).toString());
            const QString trigger = preferredTrigger(shortcuts);
            // Noted before the outcome is decided, so declined and rejected attempts are recorded
            // too.
            boundTriggers << trigger;
            requests << request;
            if (mode == Mode::Decline) {
                respond(request, 1, {});
            } else if (rejectedTriggers.contains(trigger)) {
                respond(request, 2, {});
            } else if (mode == Mode::Answer) {
                // A choice in the dialog is remembered for the token and overrides the trigger
                // asked for. Without one, the trigger asked for binds this session but is not
                // remembered for the next.
                if (!chosenInDialog.isEmpty())
                    keptTriggers.insert(tokenOf(session), chosenInDialog);
                // With bindsAtCreation the binding made at creation stands, and a dialog choice
                // shows only in a later session.
                if (!bindsAtCreation)
                    m_held.insert(session, keptTriggers.value(tokenOf(session), trigger));
                respond(request, 0, {{QStringLiteral("shortcuts"), listed(session)}});
            }
            return reply({QVariant::fromValue(QDBusObjectPath(request))});
        }
    }

    if (iface == QLatin1String("org.freedesktop.portal.Session") && member == QLatin1String("Close")) {
        closedSessions << message.path();
        liveSessions.removeAll(message.path());
        m_held.remove(message.path());
        return reply({});
    }
    if (iface == QLatin1String("org.freedesktop.portal.Request") && member == QLatin1String("Close")) {
        // Only recorded; no Response follows for a closed request.
        closedRequests << message.path();
        return reply({});
    }
    // Leaves the call unhandled, so QtDBus answers with an error; under NoShortcuts the shortcut
    // methods end here as well.
    return false;
}

QString FakeDesktopPortal::introspect(const QString &) const
{
    return QString();
}
