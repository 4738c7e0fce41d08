/*
 * Claims the hotpaste key through the desktop portal's GlobalShortcuts interface on D-Bus and
 * passes on its presses. The stages run from a probe of the interface's version to a session, a
 * look at what the desktop lists for it, and a binding where that does not settle the matter.
 * reclaim() enters this path at the point the present stage calls for. m_request holds the one
 * open request, and each new step drops it first. Stage changes go through setStage(), which
 * raises the delivery and held-key signals, and errors that stop the key go through fail().
 */
#include "desktop/wayland/PortalHotKeyControl.h"

#include "desktop/wayland/PortalRequest.h"
#include "engine/KeyTable.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPortal, "stubwatch.portal")

constexpr const char *kShortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
constexpr const char *kSessionInterface = "org.freedesktop.portal.Session";
// Sent with each binding and compared in every list and press signal, so all of them must use this
// one constant.
const QString kShortcutId = QStringLiteral("hotpaste");
// Shown in the desktop's list of shortcuts.
const char *const kShortcutDescription = QT_TRANSLATE_NOOP("PortalHotKeyControl", "Type your quit figures");

// One entry of the portal's a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
} // namespace

// The macro specialises a Qt template and must stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(PortalShortcut)

namespace {
// The order of the fields is the wire format (sa{sv}); the reading operator below must follow the
// same order.
QDBusArgument &operator<<(QDBusArgument &arg, const PortalShortcut &s)
{
    arg.beginStructure();
    arg << s.id << s.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, PortalShortcut &s)
{
    arg.beginStructure();
    arg >> s.id >> s.properties;
    arg.endStructure();
    return arg;
}

void registerTypes()
{
    // The static's initialiser runs once per process, however many controls are made. Without the
    // registration QtDBus could not send the shortcut list inside a variant.
    static const bool done = [] {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        return true;
    }();
    Q_UNUSED(done);
}

// A session handle may come as an object path or as a plain string. Both become text here, so that
// they can be compared with m_session.
QString pathText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return v.value<QDBusObjectPath>().path();
    return v.toString();
}

// The shortcuts of an answer or a signal; a value that is not a list of them gives none.
QList<PortalShortcut> shortcutsOf(const QVariant &v)
{
    QList<PortalShortcut> list;
    // QtDBus leaves a nested structure it has no built-in type for as a QDBusArgument to be read
    // later, so a real list arrives in this form.
    if (v.metaType() != QMetaType::fromType<QDBusArgument>())
        return list;
    const auto arg = v.value<QDBusArgument>();
    // Checked before reading, since the operator above expects exactly these fields.
    if (arg.currentSignature() != QLatin1String("a(sa{sv})"))
        return list;
    arg >> list;
    return list;
}

// Our shortcut in such a list: whether it is listed, and the desktop's words for its trigger.
std::optional<QString> ourTrigger(const QVariant &shortcuts)
{
    // Two different misses: nullopt means that the shortcut is not listed, an empty string that it
    // is listed without a key. settleOrBind() binds after the first and reports the second.
    for (const PortalShortcut &s : shortcutsOf(shortcuts)) {
        if (s.id == kShortcutId)
            return s.properties.value(QStringLiteral("trigger_description")).toString();
    }
    return std::nullopt;
}

const QString kShortcutsKey = QStringLiteral("shortcuts");
} // namespace

QString PortalHotKeyControl::noPortalText()
{
    return tr("No desktop portal runs in this Wayland session, and without one no program can have a system-wide key "
              "here.");
}

QString PortalHotKeyControl::noGlobalShortcutsText()
{
    return tr("The desktop's portal does not offer global shortcuts, so the hotpaste key cannot work in this Wayland "
              "session.");
}

QString PortalHotKeyControl::declinedText()
{
    return tr("You declined the hotpaste key in the desktop's dialog. Choose the key again to be asked once more.");
}

QString PortalHotKeyControl::noAnswerText()
{
    return tr("The desktop's portal did not answer, so the hotpaste key is not working for now.");
}

QString PortalHotKeyControl::noKeyHeldText()
{
    return tr("The desktop keeps Stubwatch's hotpaste shortcut without a key, so no key gives your figures for now. "
              "Give it a key in the desktop's own settings for keyboard shortcuts (on Plasma: System Settings, "
              "Shortcuts, \"stubwatch\"), or choose another combination in Stubwatch's window.");
}

QString PortalHotKeyControl::sessionEndedText()
{
    return tr("The desktop ended the hotpaste key's global shortcut. Choose the key again to claim it once more.");
}

const QString PortalHotKeyControl::kSource = QStringLiteral("Desktop portal (global shortcuts)");
const QString PortalHotKeyControl::kSessionToken = QStringLiteral("stubwatch");

QString PortalHotKeyControl::notTakenText(const QString &held, const QString &asked)
{
    // Both texts go in with one arg() call, so a percent sign and digit inside the first is not
    // taken for the place of the second.
    return tr("The desktop keeps %1 as the hotpaste key and did not take %2. The key is changed in the desktop's own "
              "settings for keyboard shortcuts.")
        .arg(held, asked);
}

// The combination in the portal's spelling, modifiers in a fixed order: Ctrl and Shift with a key
// whose table trigger is q give "CTRL+SHIFT+q". Empty when the table has no such key or no trigger
// for it, and shortcuts() then states no preference.
QString PortalTrigger(const HotKey &hotKey)
{
    const KeyTableEntry *key = FindKey(hotKey.key);
    if (!key || key->trigger.isEmpty())
        return {};
    QString trigger;
    if (hotKey.ctrl)
        trigger += QStringLiteral("CTRL+");
    if (hotKey.alt)
        trigger += QStringLiteral("ALT+");
    if (hotKey.shift)
        trigger += QStringLiteral("SHIFT+");
    return trigger + key->trigger;
}

// Reads the desktop's words back into a combination. "Ctrl+Shift+Q" is split into ctrl, shift and
// q; the first two set flags and the last is looked up in the key table. The words come back in
// every case, so they can still be shown when they name no combination known here.
HeldHotKey HeldKeyOfTrigger(const QString &words)
{
    const QStringList parts = words.toLower().split(u'+');
    HotKey held;
    // Stops one short of the end, because the last part is the key. "Ctrl++" splits into "ctrl"
    // and two empty parts; the empty middle one is no modifier, so the result has words only. An
    // unknown modifier such as Meta does the same, as leaving it out would name a different
    // combination.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString modifier = parts.at(i).trimmed();
        if (modifier == QLatin1String("ctrl") || modifier == QLatin1String("control"))
            held.ctrl = true;
        else if (modifier == QLatin1String("alt"))
            held.alt = true;
        else if (modifier == QLatin1String("shift"))
            held.shift = true;
        else
            return {words, std::nullopt};
    }
    // Key names as Qt's key sequences (what KDE shows), the keyboard library and the key box spell them.
    const KeyTableEntry *key = FindKeyNamed(parts.last().trimmed());
    if (!key)
        return {words, std::nullopt};
    held.key = key->code;
    return {words, held};
}

PortalHotKeyControl::PortalHotKeyControl(const QDBusConnection &bus, QObject *parent)
    : PortalHotKeyControl(bus, Waits{}, parent)
{
}

PortalHotKeyControl::PortalHotKeyControl(const QDBusConnection &bus, Waits waits, QObject *parent)
    : HotKeyControl(parent)
    , m_bus(bus)
    , m_waits(waits)
    , m_watcher(new QDBusServiceWatcher(QLatin1String(kPortalService), bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this))
{
    registerTypes();
    // When one portal replaces another, both names are filled: the old state is cleared first, and
    // the Idle stage then lets onPortalOwnerChanged() claim the key from the new portal.
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &oldOwner, const QString &newOwner) {
                if (!oldOwner.isEmpty()) {
                    // The portal is gone, and its sessions with it.
                    qCDebug(lcPortal) << "the desktop portal left the bus";
                    dropRequest();
                    delete m_probe;
                    forgetSession();
                    setStage(Stage::Idle);
                }
                onPortalOwnerChanged(newOwner);
            });
    // These two subscriptions are not tied to a session, so the slots compare the session handle
    // themselves.
    m_bus.connect(QLatin1String(kPortalService), QLatin1String(kPortalPath), QLatin1String(kShortcutsInterface),
                  QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
    m_bus.connect(QLatin1String(kPortalService), QLatin1String(kPortalPath), QLatin1String(kShortcutsInterface),
                  QStringLiteral("ShortcutsChanged"), this, SLOT(onShortcutsChanged(QDBusMessage)));
}

PortalHotKeyControl::~PortalHotKeyControl()
{
    // The portal also ends our session when we leave the bus; closing says so at once.
    dropRequest();
    closeSession();
}

HotKeyDelivery PortalHotKeyControl::delivery() const
{
    // Bound is the one stage that counts as working. setStage() compares this value before and
    // after a change to decide whether to signal it.
    return m_stage == Stage::Bound ? HotKeyDelivery::Copied : HotKeyDelivery::Unavailable;
}

std::optional<HeldHotKey> PortalHotKeyControl::heldKey() const
{
    // Bound with an empty trigger happens when the portal's answer lists no shortcuts: the key is
    // claimed, but there are no words for it.
    if (m_stage != Stage::Bound || m_boundTrigger.isEmpty())
        return std::nullopt;
    return HeldKeyOfTrigger(m_boundTrigger);
}

void PortalHotKeyControl::reclaim()
{
    if (!isEnabled()) {
        stop();
        return;
    }
    // Takes up the present combination from whatever stage the claim is in, without starting a
    // second claim beside one under way.
    switch (m_stage) {
    case Stage::Idle:
    case Stage::Failed:
        // A failure may leave the session open, as a declined dialog does. Binding again in it is
        // then enough; without a session the way starts at the probe.
        if (m_session.isEmpty())
            probe();
        else
            bind();
        break;
    case Stage::Probing:
        break; // the session is made with the combination as it is then
    case Stage::Opening:
    case Stage::Listing:
        // What the desktop lists for the session was asked for with the combination before.
        m_changedWhileOpening = true;
        break;
    case Stage::Binding:
    // bind() withdraws a request still open, so the newest combination is the one that counts.
    case Stage::Bound:
        bind();
        break;
    }
}

void PortalHotKeyControl::onPortalOwnerChanged(const QString &newOwner)
{
    if (newOwner.isEmpty() || !isEnabled())
        return;
    // In the other stages a claim is already under way. The probe's own call can start the portal,
    // for example, and the owner change that follows must not begin a second probe.
    if (m_stage == Stage::Idle || m_stage == Stage::Failed) {
        qCDebug(lcPortal) << "the desktop portal is on the bus; claiming the hotpaste key";
        probe();
    }
}

void PortalHotKeyControl::probe()
{
    setStage(Stage::Probing);
    // Reading the version property shows whether the portal and this interface exist, without
    // making a session or opening a dialog.
    auto get = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                              QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QLatin1String(kShortcutsInterface) << QStringLiteral("version");
    delete m_probe;
    m_probe = new QDBusPendingCallWatcher(m_bus.asyncCall(get, int(m_waits.reply.count())), this);
    connect(m_probe, &QDBusPendingCallWatcher::finished, this, &PortalHotKeyControl::onProbed);
}

void PortalHotKeyControl::onProbed(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    // A watcher that is no longer the current one has nothing to say about the present claim.
    if (watcher != m_probe)
        return;
    m_probe = nullptr;
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        const QDBusError e = reply.error();
        qCDebug(lcPortal) << "no global shortcuts:" << e.name() << e.message();
        // Three cases are told apart: no portal on the bus, a portal that stays silent, and a
        // portal that answers but lacks the interface. Silence is reported as a failed claim, the
        // other two as a session that can have no key.
        if (e.type() == QDBusError::ServiceUnknown || e.type() == QDBusError::Disconnected
            || e.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            fail(HotKeyError::What::NoKeyInSession, noPortalText());
        else if (e.type() == QDBusError::NoReply || e.type() == QDBusError::Timeout)
            fail(HotKeyError::What::Claim, noAnswerText());
        else
            fail(HotKeyError::What::NoKeyInSession, noGlobalShortcutsText());
        return;
    }
    const uint version = reply.value().variant().toUInt();
    qCDebug(lcPortal) << "global shortcuts, version" << version;
    // toUInt() also gives 0 for a value that is not a number, so an odd answer ends here as well.
    if (version == 0) {
        fail(HotKeyError::What::NoKeyInSession, noGlobalShortcutsText());
        return;
    }
    openSession();
}

// Used for both CreateSession and BindShortcuts, so that the desktop gets the same description and
// preferred key from each. It reads hotKey() at the moment of the call.
QVariant PortalHotKeyControl::shortcuts() const
{
    QVariantMap properties{{QStringLiteral("description"), tr(kShortcutDescription)}};
    // A key the desktop has no name for is left to the user to choose in the desktop's dialog.
    const QString trigger = PortalTrigger(hotKey());
    if (!trigger.isEmpty())
        properties.insert(QStringLiteral("preferred_trigger"), trigger);
    return QVariant::fromValue(QList<PortalShortcut>{{kShortcutId, properties}});
}

void PortalHotKeyControl::openSession()
{
    setStage(Stage::Opening);
    dropRequest();
    // Cleared before shortcuts() reads the combination below. A change from then on sets it again
    // through reclaim(), and settleOrBind() then binds instead of accepting what is listed.
    m_changedWhileOpening = false;
    auto *request = new PortalRequest(m_bus, m_waits.reply, m_waits.reply, this);
    m_request = request;
    connect(request, &PortalRequest::timedOut, this, [this] { fail(HotKeyError::What::Claim, noAnswerText()); });
    connect(request, &PortalRequest::failed, this, [this](const QString &name, const QString &message) {
        qCWarning(lcPortal) << "CreateSession failed:" << name << message;
        fail(HotKeyError::What::NoKeyInSession, noGlobalShortcutsText());
    });
    connect(request, &PortalRequest::answered, this, [this](uint code, const QVariantMap &results) {
        const QString session = pathText(results.value(QStringLiteral("session_handle")));
        // A success code without a session handle is of no use either, since every later call
        // needs the handle.
        if (code != 0 || session.isEmpty()) {
            qCWarning(lcPortal) << "no session, response" << code;
            // Response 1 is the portal's code for a request the user cancelled.
            if (code == 1)
                fail(HotKeyError::What::Claim, declinedText());
            else
                fail(HotKeyError::What::NoKeyInSession, noGlobalShortcutsText());
            return;
        }
        m_session = session;
        // Subscribed on the session's own path. forgetSession() undoes this with the same path and
        // must run before m_session is lost.
        m_bus.connect(QLatin1String(kPortalService), m_session, QLatin1String(kSessionInterface),
                      QStringLiteral("Closed"), this, SLOT(onSessionClosed()));
        // Plasma 5.27 answers with what it bound from the options; the others list nothing here.
        if (results.contains(kShortcutsKey))
            settleOrBind(results.value(kShortcutsKey));
        else
            list();
    });
    auto call = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                               QLatin1String(kShortcutsInterface), QStringLiteral("CreateSession"));
    call << QVariantMap{{QStringLiteral("handle_token"), request->token()},
                        {QStringLiteral("session_handle_token"), kSessionToken},
                        {kShortcutsKey, shortcuts()}};
    // Sent last, when all three outcomes have their handlers.
    request->send(call);
}

// Asks what the desktop holds for this session before anything is bound, because a binding can
// open a dialog. A key already held is taken over without troubling the user.
void PortalHotKeyControl::list()
{
    setStage(Stage::Listing);
    dropRequest();
    auto *request = new PortalRequest(m_bus, m_waits.reply, m_waits.reply, this);
    m_request = request;
    connect(request, &PortalRequest::timedOut, this, [this] { fail(HotKeyError::What::Claim, noAnswerText()); });
    // A desktop that cannot list is asked to bind.
    connect(request, &PortalRequest::failed, this, [this](const QString &name, const QString &message) {
        qCDebug(lcPortal) << "ListShortcuts failed:" << name << message;
        bind();
    });
    connect(request, &PortalRequest::answered, this, [this](uint code, const QVariantMap &results) {
        if (code != 0) {
            bind();
            return;
        }
        settleOrBind(results.value(kShortcutsKey));
    });
    auto call = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                               QLatin1String(kShortcutsInterface), QStringLiteral("ListShortcuts"));
    call << QVariant::fromValue(QDBusObjectPath(m_session))
         << QVariantMap{{QStringLiteral("handle_token"), request->token()}};
    request->send(call);
}

// Decides from a list whether a binding is needed. A shortcut not listed, or a combination changed
// meanwhile, is bound; one listed without a key is reported; one with a key is taken as it stands.
void PortalHotKeyControl::settleOrBind(const QVariant &listed)
{
    const std::optional<QString> trigger = ourTrigger(listed);
    if (!trigger || m_changedWhileOpening) {
        bind();
        return;
    }
    if (trigger->isEmpty()) {
        // Binding again would not give it one: Plasma 5.27 opens its system settings at every
        // BindShortcuts instead. A combination changed in the window is bound.
        qCDebug(lcPortal) << "the desktop lists the hotpaste shortcut without a key";
        // The session stays open after this failure, so a key given later in the desktop's
        // settings still arrives through onShortcutsChanged().
        fail(HotKeyError::What::NoKeyHeld, noKeyHeldText());
        return;
    }
    qCDebug(lcPortal) << "the desktop holds the hotpaste key already as" << *trigger;
    settle(*trigger);
}

void PortalHotKeyControl::bind()
{
    // A binding still open for an older combination is withdrawn, with any dialog it opened.
    dropRequest();
    // Kept by value, because settle() overwrites m_boundTrigger before onBound() compares the old
    // words with the new.
    const QString heldBefore = m_boundTrigger;
    // Leaving Bound tells listeners at once that the key does not work while the answer is
    // pending.
    setStage(Stage::Binding);
    // Put into words now: the combination may have changed by the time an error message needs it.
    const QString combination = combinationText(QLatin1String("key code %1"));
    // Here the second wait is the dialog's, since the user may have to answer one. The session and
    // list requests use the reply wait for both.
    auto *request = new PortalRequest(m_bus, m_waits.reply, m_waits.dialog, this);
    m_request = request;
    connect(request, &PortalRequest::timedOut, this, [this] { fail(HotKeyError::What::Claim, noAnswerText()); });
    connect(request, &PortalRequest::failed, this, [this, combination](const QString &name, const QString &message) {
        qCWarning(lcPortal) << "BindShortcuts failed:" << name << message;
        fail(HotKeyError::What::Claim,
             tr("The desktop did not accept %1 as the hotpaste key: %2").arg(combination, message));
    });
    connect(request, &PortalRequest::answered, this,
            [this, combination, heldBefore](uint code, const QVariantMap &results) {
                if (code == 1) {
                    fail(HotKeyError::What::Claim, declinedText());
                    return;
                }
                // A portal that lists nothing bound what it was given.
                if (code == 0 && !results.contains(kShortcutsKey)) {
                    settle(QString());
                    return;
                }
                const std::optional<QString> trigger = ourTrigger(results.value(kShortcutsKey));
                // In the answer to a binding a shortcut without a key counts as a refusal, just
                // like a missing one or an error code.
                if (code != 0 || !trigger || trigger->isEmpty()) {
                    qCWarning(lcPortal) << "binding refused, response" << code << results;
                    fail(HotKeyError::What::Claim,
                         tr("The desktop did not accept %1 as the hotpaste key.").arg(combination));
                    return;
                }
                onBound(*trigger, heldBefore, combination);
            });

    auto call = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                               QLatin1String(kShortcutsInterface), QStringLiteral("BindShortcuts"));
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << shortcuts() << QString()
         << QVariantMap{{QStringLiteral("handle_token"), request->token()}};
    request->send(call);
}

// Accepts what the desktop bound, then checks whether a change of key was followed. The key works
// in either case; the error only tells the user that it is not the one asked for.
void PortalHotKeyControl::onBound(const QString &trigger, const QString &heldBefore, const QString &asked)
{
    settle(trigger);
    // A first binding's key is the combination, or one the user just chose in the desktop's dialog.
    if (heldBefore.isEmpty())
        return;
    // Where the desktop's words name no key of ours, a trigger it did not change is one it kept.
    const std::optional<HotKey> held = HeldKeyOfTrigger(trigger).key;
    // With Ctrl+Q asked and "Ctrl+W" answered, the words can be read and differ from the
    // combination, so it was not taken. "Meta+Q" cannot be read as a combination; it counts as
    // taken only if the words before were different.
    const bool taken = held ? *held == hotKey() : trigger != heldBefore;
    if (taken || m_toldNotTaken)
        return;
    // The flag keeps further refusals from raising the same message at every change of key.
    m_toldNotTaken = true;
    Q_EMIT error({HotKeyError::What::Claim, kWaylandSession, notTakenText(trigger, asked), kSource});
}

void PortalHotKeyControl::settle(const QString &trigger)
{
    qCDebug(lcPortal) << "hotpaste key bound; the desktop calls it" << trigger;
    // Set before the stage, because setStage() asks heldKey(), which reads it.
    m_boundTrigger = trigger;
    setStage(Stage::Bound);
    // Also when nothing changed: the window showed the combination asked for meanwhile.
    m_heldAnnounced = heldKey().has_value();
    Q_EMIT heldKeyChanged();
}

void PortalHotKeyControl::onActivated(const QDBusMessage &signal)
{
    const QList<QVariant> args = signal.arguments();
    // The count is checked before at(0) and at(1) are read. A press that arrives after the key was
    // switched off is dropped.
    if (args.size() < 2 || m_session.isEmpty() || !isEnabled())
        return;
    // The signal comes from the portal's shared object, so both the session and the shortcut id
    // must be ours.
    if (pathText(args.at(0)) == m_session && args.at(1).toString() == kShortcutId)
        Q_EMIT keyPressed();
}

void PortalHotKeyControl::onShortcutsChanged(const QDBusMessage &signal)
{
    // The user gave the shortcut another key in the desktop's settings: also one the desktop
    // did not bind before, which makes the key work from now on.
    const QList<QVariant> args = signal.arguments();
    // In the remaining stages a request is under way whose answer settles the trigger, so the
    // signal is left aside. Failed is let through: this is how a shortcut without a key comes to
    // life.
    if (args.size() < 2 || m_session.isEmpty() || pathText(args.at(0)) != m_session
        || (m_stage != Stage::Bound && m_stage != Stage::Failed))
        return;
    const std::optional<QString> trigger = ourTrigger(args.at(1));
    // A signal that repeats the known trigger changes nothing and raises no heldKeyChanged().
    if (trigger && !trigger->isEmpty() && *trigger != m_boundTrigger)
        settle(*trigger);
}

void PortalHotKeyControl::onSessionClosed()
{
    qCWarning(lcPortal) << "the desktop closed the global-shortcuts session";
    dropRequest();
    // Forgotten before fail(), so that the next reclaim() finds no session and starts again from
    // the probe.
    forgetSession();
    fail(HotKeyError::What::Claim, sessionEndedText());
}

void PortalHotKeyControl::stop()
{
    dropRequest();
    delete m_probe;
    closeSession();
    // Last, so that listeners woken by the signals find the request, the probe and the session
    // already gone.
    setStage(Stage::Idle);
}

void PortalHotKeyControl::closeSession()
{
    // Sent without waiting for a reply, and before forgetSession() clears the path it is addressed
    // to.
    if (!m_session.isEmpty())
        m_bus.send(QDBusMessage::createMethodCall(QLatin1String(kPortalService), m_session,
                                                  QLatin1String(kSessionInterface), QStringLiteral("Close")));
    forgetSession();
}

void PortalHotKeyControl::forgetSession()
{
    if (m_session.isEmpty())
        return;
    // The path is needed to find the subscription, so this comes before the clear. Without it the
    // slot would stay subscribed to the old session's path.
    m_bus.disconnect(QLatin1String(kPortalService), m_session, QLatin1String(kSessionInterface),
                     QStringLiteral("Closed"), this, SLOT(onSessionClosed()));
    m_session.clear();
    m_boundTrigger.clear();
}

void PortalHotKeyControl::dropRequest()
{
    if (!m_request)
        return;
    m_request->close();
    // Deleted later, not at once, because this is also reached from handlers of the request's own
    // signals, while the request is still on the call stack.
    m_request->deleteLater();
    m_request = nullptr;
}

// Ends the step under way and reports why. The session is left alone, so a later reclaim() can
// bind in it again.
void PortalHotKeyControl::fail(HotKeyError::What what, const QString &detail)
{
    dropRequest();
    setStage(Stage::Failed);
    // Each text is told once: a second declined dialog moves the stage to Failed again but raises
    // no second error. Texts that name a combination differ with it and are told for each.
    if (m_told.contains(detail))
        return;
    m_told.insert(detail);
    Q_EMIT error({what, kWaylandSession, detail, kSource});
}

void PortalHotKeyControl::setStage(Stage stage)
{
    // Taken before the stage changes, since delivery() is worked out from m_stage. Moving from
    // Bound to Binding raises deliveryChanged(); from Binding to Failed does not, as both are
    // Unavailable.
    const HotKeyDelivery before = delivery();
    m_stage = stage;
    if (delivery() != before)
        Q_EMIT deliveryChanged();
    // Announces only the loss of a held key, and once; settle() announces a key gained and sets
    // the flag again.
    if (m_heldAnnounced && !heldKey()) {
        m_heldAnnounced = false;
        Q_EMIT heldKeyChanged();
    }
}
