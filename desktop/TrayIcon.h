#pragma once

#include "desktop/TrayService.h"

#include "desktop/DesktopNotifier.h"

#include <QIcon>
#include <QPointer>
#include <QSystemTrayIcon>

#include <array>

// The tooltip field holds 64 characters.
inline constexpr int kTrayTipField = 64;

// The tooltip the user sees for a text: the text up to any NUL in it, cut to the 64-character field.
QString LayOutTrayTip(const QString &text);

// The tray icon on the desktop's own tray (an XEmbed tray host or a StatusNotifier host, as Qt finds).
// The icon is shown even when no tray is there yet, so that it appears when one starts later.
class TrayIcon : public TrayService
{
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);

    // Messages go through the desktop's notification service when it has one, as the program's
    // other notices do, so the user's words show the same way in both (Qt's own messages pass
    // them on as markup where the tray is a StatusNotifier host); the tray's balloon otherwise.
    void setNotifier(DesktopNotifier *notifier) { m_notifier = notifier; }

    bool addIcon(const QString &tip) override;
    void setToolTip(const QString &tip) override;
    void showFrame(int frame) override;
    void removeIcon() override;
    bool available() const override;
    bool showMessage(const QString &title, const QString &text, bool warning) override;

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon m_icon{this}; // a child named "systemTrayIcon"
    QPointer<DesktopNotifier> m_notifier;
    std::array<QIcon, 6> m_frames;
    int m_frame = 0;
    QString m_tip;
    bool m_tipSet = false;
};
