#include "desktop/TrayIcon.h"

#include "desktop/StopwatchArt.h"

#include <QCursor>
#include <QLoggingCategory>

// Traces of the tray icon: QT_LOGGING_RULES="stubwatch.tray.debug=true".
Q_LOGGING_CATEGORY(lcTray, "stubwatch.tray", QtWarningMsg)

QString LayOutTrayTip(const QString &text)
{
    QString tip = text;
    const qsizetype nul = tip.indexOf(QChar(u'\0'));
    if (nul >= 0)
        tip.truncate(nul);
    if (tip.size() > kTrayTipField) {
        tip.truncate(kTrayTipField);
        // Never leave half of a character that needs two UTF-16 units.
        if (tip.back().isHighSurrogate())
            tip.chop(1);
    }
    return tip;
}

TrayIcon::TrayIcon(QObject *parent)
    : TrayService(parent)
{
    m_icon.setObjectName(QStringLiteral("systemTrayIcon"));
    connect(&m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
}

bool TrayIcon::addIcon(const QString &tip)
{
    showFrame(1);
    setToolTip(tip);
    m_icon.show();
    const bool tray = available();
    qCInfo(lcTray) << (tray ? "icon added to the tray" : "no tray on this desktop yet; the icon waits for one");
    return tray;
}

void TrayIcon::setToolTip(const QString &text)
{
    // Called every second with mostly the same text: only a change goes out to the tray host.
    const QString tip = LayOutTrayTip(text);
    if (m_tipSet && tip == m_tip)
        return;
    m_tip = tip;
    m_tipSet = true;
    m_icon.setToolTip(tip);
    qCDebug(lcTray) << "tooltip" << tip;
}

void TrayIcon::showFrame(int frame)
{
    if (frame < 1 || frame > int(m_frames.size()) || frame == m_frame)
        return;
    m_frame = frame;
    // Each frame is drawn when first shown: a program that is never animated draws one.
    QIcon &icon = m_frames[size_t(frame - 1)];
    if (icon.isNull())
        icon = StopwatchArt::frameIcon(frame);
    m_icon.setIcon(icon);
}

void TrayIcon::removeIcon()
{
    m_icon.hide();
    qCInfo(lcTray) << "icon removed from the tray";
}

bool TrayIcon::available() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::showMessage(const QString &title, const QString &text, bool warning)
{
    if (!m_icon.isVisible() || !available() || !QSystemTrayIcon::supportsMessages())
        return false;
    const auto balloon = [self = QPointer<TrayIcon>(this), title, text, warning] {
        if (!self)
            return;
        self->m_icon.showMessage(title, text, warning ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information);
        qCInfo(lcTray) << "message shown:" << title << text;
    };
    if (m_notifier)
        m_notifier->tryNotify(title, text, balloon);
    else
        balloon();
    return true;
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    qCDebug(lcTray) << "icon activated:" << reason;
    // A double click also brings a Trigger for its first click, which is all it needs.
    if (reason == QSystemTrayIcon::Trigger)
        Q_EMIT leftClicked();
    else if (reason == QSystemTrayIcon::Context)
        Q_EMIT rightClicked(QCursor::pos());
}
