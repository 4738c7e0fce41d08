#pragma once

#include "desktop/HotKeyControl.h"

#include <QDBusConnection>
#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>

class PortalRequest;
class QDBusMessage;
class QDBusServiceWatcher;
class QDBusPendingCallWatcher;

// The hotpaste key in a Wayland session, where no program may grab keys: the desktop portal's
// global shortcuts (org.freedesktop.portal.GlobalShortcuts) hold it for us. One session is made
// with the portal; the combination of the boxes is the preferred trigger of one shortcut, and its
// activations become keyPressed(). The desktop has the last word on the trigger: it may ask the
// user, and it keeps what the user chose there; heldKey() is what it holds.
//
// The shortcut is given when the session is made as well as in BindShortcuts: Plasma 5.27 binds
// only what CreateSession brings, and its BindShortcuts opens the system settings instead. So a
// shortcut the session's answer (or ListShortcuts) already lists is not bound again at start: with
// a trigger it works; without one (the user took the key away in the desktop's settings) that is
// told, and only a combination changed in the window is bound. The session's token is fixed: with no app id (a program not run from a sandbox) KDE
// files the shortcut under the token, and a new token would lose the user's choice.
//
// Every portal call is asynchronous. Failures (no portal, no global shortcuts, the user declined,
// a trigger the desktop rejects, a portal that does not answer) are each told through error()
// once per run, and so is a changed combination the desktop did not take (it keeps its own). A
// portal that goes away and comes back gets the key claimed again.
class PortalHotKeyControl : public HotKeyControl
{
    Q_OBJECT

public:
    struct Waits {
        std::chrono::milliseconds reply{5000};   // for any call's own reply, and for the session
        std::chrono::milliseconds dialog{120000}; // for the binding, which may wait on the user
    };

    explicit PortalHotKeyControl(const QDBusConnection &bus, QObject *parent = nullptr);
    PortalHotKeyControl(const QDBusConnection &bus, Waits waits, QObject *parent = nullptr);
    ~PortalHotKeyControl() override;

    HotKeyDelivery delivery() const override;
    std::optional<HeldHotKey> heldKey() const override;

    // The token of the portal session, the same at every start.
    static const QString kSessionToken;

    // What error() says (its detail, in the user's language) and where it says it comes from.
    static QString noPortalText();
    static QString noGlobalShortcutsText();
    static QString declinedText();
    static QString noAnswerText();
    static QString noKeyHeldText();
    static QString sessionEndedText();
    static const QString kSource;
    // A changed combination the desktop did not take: "The desktop keeps %1 ... %2" with the
    // desktop's words for the key it holds and the combination asked for.
    static QString notTakenText(const QString &held, const QString &asked);

protected:
    void reclaim() override;

private Q_SLOTS:
    void onActivated(const QDBusMessage &signal);
    void onShortcutsChanged(const QDBusMessage &signal);
    void onSessionClosed();

private:
    enum class Stage { Idle, Probing, Opening, Listing, Binding, Bound, Failed };

    void probe();
    void onProbed(QDBusPendingCallWatcher *watcher);
    // Our one shortcut with the combination as its preferred trigger, as the portal's a(sa{sv}).
    QVariant shortcuts() const;
    void openSession();
    void list();
    // Settles on what the desktop lists for the session, or binds when it lists no trigger of ours.
    void settleOrBind(const QVariant &shortcuts);
    void bind();
    void settle(const QString &trigger);
    void onBound(const QString &trigger, const QString &heldBefore, const QString &asked);
    void stop();
    void closeSession();
    void forgetSession();
    void dropRequest();
    void fail(HotKeyError::What what, const QString &detail);
    void setStage(Stage stage);
    void onPortalOwnerChanged(const QString &newOwner);

    QDBusConnection m_bus;
    Waits m_waits;
    QDBusServiceWatcher *m_watcher;
    Stage m_stage = Stage::Idle;
    QString m_session;
    QString m_boundTrigger;
    bool m_changedWhileOpening = false;
    bool m_toldNotTaken = false;
    bool m_heldAnnounced = false;
    QPointer<PortalRequest> m_request;
    QPointer<QDBusPendingCallWatcher> m_probe;
    QSet<QString> m_told;
};

// The combination in the portal's trigger form ("CTRL+ALT+Q", "SHIFT+F5", key names as the
// desktop's keyboard library spells them); empty for a key code with no such name.
QString PortalTrigger(const HotKey &hotKey);

// A trigger as a desktop describes it ("Ctrl+Alt+Q", "Shift+F5", "Ctrl+PgDown", or the portal's
// own form) as the key it names; no key for words that name none with Alt, Ctrl and Shift alone
// ("Meta+X", a translated "Strg+Alt+Q", several keys).
HeldHotKey HeldKeyOfTrigger(const QString &words);
