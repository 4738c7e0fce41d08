#pragma once

#include "desktop/SummaryOutput.h"

#include <QPointer>
#include <QString>

#include <functional>

class DesktopNotifier;

// The hotpaste sentence in a Wayland session, where no program may type into another: it goes
// to the clipboard, and a notification tells the user to paste it with Ctrl+V.
//
// What a Wayland compositor does with the clipboard of a program that has no focused window is
// its own choice: weston takes it; KWin and mutter keep a selection only from the program the
// keyboard is in. Nothing on our side can see that refusal, so the notification can promise a
// paste that the desktop then does not give. What can be seen is a session without a seat (no
// clipboard at all): that is told through failed() and no notification is shown.
class ClipboardSummaryOutput : public SummaryOutput
{
    Q_OBJECT

public:
    // Shows a message in the tray: the stand-in when there is no notification service object.
    using TrayMessage = std::function<void(const QString &title, const QString &body)>;

    ClipboardSummaryOutput(DesktopNotifier *notifier, TrayMessage trayMessage, QObject *parent = nullptr);

    void deliver(const QString &sentence) override;

    static const QString kCopiedTitle;
    static const QString kCopiedBody;
    static const QString kNoClipboard;
    static const QString kSource;

private:
    QPointer<DesktopNotifier> m_notifier;
    TrayMessage m_trayMessage;
};
