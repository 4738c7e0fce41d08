#include "desktop/HotKeyPlatform.h"

#include "desktop/wayland/ClipboardSummaryOutput.h"
#include "desktop/wayland/PortalHotKeyControl.h"
#include "desktop/wayland/WaylandHotKey.h"
#include "desktop/x11/X11HotKeyControl.h"
#include "desktop/x11/X11SummaryOutput.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

QString sourceText() { return QCoreApplication::translate("HotKeyPlatform", "Stubwatch hot-key control"); }

class UnavailableHotKeyControl : public HotKeyControl
{
public:
    UnavailableHotKeyControl(const QString &kind, QObject *parent)
        : HotKeyControl(parent)
        , m_kind(kind)
    {
    }
    HotKeyDelivery delivery() const override { return HotKeyDelivery::Unavailable; }

protected:
    void reclaim() override
    {
        // Said once: every change of the combination would otherwise say it again.
        if (!isEnabled() || m_told)
            return;
        m_told = true;
        Q_EMIT error(HotKeyUnavailableError(m_kind));
    }

private:
    QString m_kind;
    bool m_told = false;
};

class UnavailableSummaryOutput : public SummaryOutput
{
public:
    UnavailableSummaryOutput(const QString &kind, QObject *parent)
        : SummaryOutput(parent)
        , m_kind(kind)
    {
    }
    void deliver(const QString &) override { Q_EMIT failed(HotKeyUnavailableError(m_kind)); }

private:
    QString m_kind;
};

} // namespace

QString HotKeyUnavailableText(const QString &sessionKind)
{
    //: %1 names the kind of session: "Wayland", "X11", or a display platform's name.
    return QCoreApplication::translate("HotKeyPlatform",
                                       "The hotpaste key is not available in this kind of session (%1): the desktop "
                                       "does not let programs claim system-wide keys or type into other programs.")
        .arg(sessionKind);
}

HotKeyError HotKeyUnavailableError(const QString &sessionKind)
{
    return {HotKeyError::What::NoKeyInSession, sessionKind, HotKeyUnavailableText(sessionKind), sourceText()};
}

HotKeyPlatform CreateUnavailableHotKeyPlatform(const QString &sessionKind, QObject *parent)
{
    return {new UnavailableHotKeyControl(sessionKind, parent), new UnavailableSummaryOutput(sessionKind, parent)};
}

HotKeyPlatform CreateHotKeyPlatform(QObject *parent, DesktopNotifier *notifier)
{
    const QString platform = QGuiApplication::platformName();
    // An xcb program in a Wayland session (on Xwayland) keeps the X11 pair: there its grabs and its
    // XTest typing still work with the programs of Xwayland, and with more on desktops that pass
    // keys to Xwayland, so the key still types, where the portal pair could only copy. Whoever
    // started it on xcb chose X11's ways.
    if (platform == QStringLiteral("xcb")) {
        // A press in Stubwatch's own window is copied, not typed into the program's own inputs.
        auto *typed = new X11SummaryOutput(QByteArray(), parent);
        auto *copied = new ClipboardSummaryOutput(notifier, parent);
        copied->setForOwnWindow(true);
        typed->setOwnWindowOutput(copied);
        return {new X11HotKeyControl(QByteArray(), parent), typed};
    }
    if (platform.startsWith(QStringLiteral("wayland"))) {
        // Both are parented already; the parent owns them from here.
        return {CreatePortalHotKeyControl(parent).release(),
                CreateClipboardSummaryOutput(notifier, parent).release()};
    }
    return CreateUnavailableHotKeyPlatform(CurrentSessionKind(), parent);
}
