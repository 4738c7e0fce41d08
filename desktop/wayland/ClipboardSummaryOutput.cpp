#include "desktop/wayland/ClipboardSummaryOutput.h"

#include "desktop/DesktopNotifier.h"

#include <QClipboard>
#include <QGuiApplication>

const QString ClipboardSummaryOutput::kCopiedTitle = QStringLiteral("Your figures are on the clipboard");
const QString ClipboardSummaryOutput::kCopiedBody = QStringLiteral("Paste them with Ctrl+V.");
const QString ClipboardSummaryOutput::kNoClipboard =
    QStringLiteral("This desktop session gives Stubwatch no clipboard, so your figures could not be copied.");
const QString ClipboardSummaryOutput::kSource = QStringLiteral("Clipboard");

ClipboardSummaryOutput::ClipboardSummaryOutput(DesktopNotifier *notifier, TrayMessage trayMessage, QObject *parent)
    : SummaryOutput(parent)
    , m_notifier(notifier)
    , m_trayMessage(std::move(trayMessage))
{
}

void ClipboardSummaryOutput::deliver(const QString &sentence)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(sentence, QClipboard::Clipboard);
    // Read back: Qt's Wayland clipboard holds nothing when the compositor offers no seat.
    if (clipboard->text(QClipboard::Clipboard) != sentence) {
        Q_EMIT failed(kNoClipboard, kSource);
        return;
    }
    if (m_notifier)
        m_notifier->notify(kCopiedTitle, kCopiedBody);
    else if (m_trayMessage)
        m_trayMessage(kCopiedTitle, kCopiedBody);
}
