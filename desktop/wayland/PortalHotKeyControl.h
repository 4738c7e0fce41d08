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
// with the portal; the combination of the boxes is bound in it as the preferred trigger of one
// shortcut, and its activations become keyPressed(). The desktop has the last word on the
// trigger: it may ask the user, and it keeps what the user chose there.
//
// Every portal call is asynchronous. Failures (no portal, no global shortcuts, the user declined,
// a trigger the desktop rejects, a portal that does not answer) are each told through error()
// once per run. A portal that goes away and comes back gets the key claimed again.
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

    // The trigger the desktop reports for the bound shortcut, in its words ("Ctrl+Alt+Q"); empty
    // until bound.
    QString boundTrigger() const { return m_boundTrigger; }

    // What error() says and where it says it comes from.
    static const QString kNoPortal;
    static const QString kNoGlobalShortcuts;
    static const QString kDeclined;
    static const QString kNoAnswer;
    static const QString kSessionEnded;
    static const QString kSource;

protected:
    void reclaim() override;

private Q_SLOTS:
    void onActivated(const QDBusMessage &signal);
    void onSessionClosed();

private:
    enum class Stage { Idle, Probing, Opening, Binding, Bound, Failed };

    void probe();
    void onProbed(QDBusPendingCallWatcher *watcher);
    void openSession();
    void bind();
    void stop();
    void closeSession();
    void forgetSession();
    void dropRequest();
    void fail(const QString &description);
    void setStage(Stage stage);
    void onPortalOwnerChanged(const QString &newOwner);
    QString combinationText() const;

    QDBusConnection m_bus;
    Waits m_waits;
    QDBusServiceWatcher *m_watcher;
    Stage m_stage = Stage::Idle;
    QString m_session;
    QString m_boundTrigger;
    QPointer<PortalRequest> m_request;
    QPointer<QDBusPendingCallWatcher> m_probe;
    QSet<QString> m_told;
};

// The combination in the portal's trigger form ("CTRL+ALT+Q", "SHIFT+F5", key names as the
// desktop's keyboard library spells them); empty for a key code with no such name.
QString PortalTrigger(int vkey, bool alt, bool ctrl, bool shift);
