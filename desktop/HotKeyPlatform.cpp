#include "desktop/HotKeyPlatform.h"

#include "desktop/x11/X11HotKeyControl.h"
#include "desktop/x11/X11SummaryOutput.h"

#include <QGuiApplication>

namespace {

const QString kSource = QStringLiteral("Stubwatch hot-key control");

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
        Q_EMIT error(HotKeyUnavailableText(m_kind), kSource);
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
    void deliver(const QString &) override { Q_EMIT failed(HotKeyUnavailableText(m_kind), kSource); }

private:
    QString m_kind;
};

QString sessionKind()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QStringLiteral("wayland")) || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return QStringLiteral("Wayland");
    return platform.isEmpty() ? QStringLiteral("no display") : platform;
}

} // namespace

QString HotKeyUnavailableText(const QString &sessionKind)
{
    return QStringLiteral("The hotpaste key is not available in this kind of session (%1): the desktop does not let "
                          "programs claim system-wide keys or type into other programs.")
        .arg(sessionKind);
}

HotKeyPlatform CreateUnavailableHotKeyPlatform(const QString &sessionKind, QObject *parent)
{
    return {new UnavailableHotKeyControl(sessionKind, parent), new UnavailableSummaryOutput(sessionKind, parent)};
}

HotKeyPlatform CreateHotKeyPlatform(QObject *parent)
{
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        return {new X11HotKeyControl(QByteArray(), parent), new X11SummaryOutput(QByteArray(), parent)};
    // A Wayland session is where the desktop portal's global shortcuts (with the sentence put on
    // the clipboard) will be chosen, once that implementation exists.
    return CreateUnavailableHotKeyPlatform(sessionKind(), parent);
}
