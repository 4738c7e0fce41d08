#pragma once

#include "desktop/SummaryOutput.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

class DesktopNotifier;
class QWindow;

// The hotpaste sentence in a Wayland session, where no program may type into another: it goes
// to the clipboard, and a notification tells the user to paste it with Ctrl+V. On X11 it takes
// the sentences that must not be typed, those of a press in Stubwatch's own window.
//
// Wayland gives the clipboard to the program the keyboard is in: a selection must carry the serial
// of an input event the program received, and KWin and mutter keep one only from the focused
// program. A press of a global shortcut gives the program neither. So, unless one of its windows
// has the focus already, a tiny window of its own is shown for the moment of the copy, the
// desktop's focus comes to it with a fresh serial, and it goes again, leaving the focus to the
// program the user was writing in (the way wl-copy does it). A desktop that keeps new windows from
// taking the focus still gets the copy after a short wait, then without a fresh serial, which
// some compositors accept and others ignore without telling us.
//
// A session without a seat has no clipboard at all: that is told through failed() and no
// notification is shown. A copy made is told by the notification service, or, where none shows
// it, through noticeNotShown() for the program to tell another way.
class ClipboardSummaryOutput : public SummaryOutput
{
    Q_OBJECT

public:
    // Without a notifier every notice goes to noticeNotShown().
    explicit ClipboardSummaryOutput(DesktopNotifier *notifier, QObject *parent = nullptr);
    ~ClipboardSummaryOutput() override;

    void deliver(const QString &sentence) override;

    // How long a copy waits for the focus before it is made without it.
    void setFocusWait(std::chrono::milliseconds wait) { m_focusWait.setInterval(wait); }
    // The notice says that the key was pressed in Stubwatch's own window, where nothing is typed
    // (ownWindowBody() beside its title, not copiedBody()).
    void setForOwnWindow(bool on) { m_forOwnWindow = on; }

    // The texts, in the user's language.
    static QString copiedTitle();
    static QString copiedBody();
    static QString ownWindowBody();
    static QString noClipboardText();
    static const QString kSource;

private:
    void copy();

    QPointer<DesktopNotifier> m_notifier;
    bool m_forOwnWindow = false;
    QString m_pending;
    std::unique_ptr<QWindow> m_focusWindow;
    QTimer m_focusWait;
};
