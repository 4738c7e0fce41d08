/*
 * Puts the sentence on the clipboard and then reports how that went. deliver() stores it in
 * m_pending and either calls copy() at once or shows a tiny window and waits. The wait ends with
 * the focus reaching that window or with the timer, whichever comes first, and each of them leads
 * to copy(). From there the outcome leaves as failed(), as a notification or as noticeNotShown().
 */
#include "desktop/wayland/ClipboardSummaryOutput.h"

#include "desktop/DesktopNotifier.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

using namespace std::chrono_literals;

namespace {
// Shown for the moment of a copy only; a window must have drawn something to be mapped and focused.
class FocusWindow : public QRasterWindow
{
public:
    FocusWindow()
    {
        setFlags(Qt::Tool | Qt::FramelessWindowHint);
        setTitle(QStringLiteral("Stubwatch"));
        resize(1, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Source mode replaces the pixels; with normal blending a transparent fill would change
        // nothing.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(QPoint(), size()), Qt::transparent);
    }
};
} // namespace

QString ClipboardSummaryOutput::copiedTitle() { return tr("Your figures are on the clipboard"); }

QString ClipboardSummaryOutput::copiedBody() { return tr("Paste them with Ctrl+V."); }

QString ClipboardSummaryOutput::ownWindowBody()
{
    return tr("Stubwatch's own window had the keyboard, so nothing was typed into it. Paste them with Ctrl+V where "
              "you want them.");
}

QString ClipboardSummaryOutput::noClipboardText()
{
    return tr("This desktop session gives Stubwatch no clipboard, so your figures could not be copied.");
}

const QString ClipboardSummaryOutput::kSource = QStringLiteral("Clipboard");

ClipboardSummaryOutput::ClipboardSummaryOutput(DesktopNotifier *notifier, QObject *parent)
    : SummaryOutput(parent)
    , m_notifier(notifier)
{
    m_focusWait.setSingleShot(true);
    m_focusWait.setInterval(3s); // the first window of a run may take a second to appear
    // The way out when the focus never comes: the copy is made all the same.
    connect(&m_focusWait, &QTimer::timeout, this, &ClipboardSummaryOutput::copy);
    // Focus moving to another window does not count. The timer is stopped before the copy, so one
    // wait gives one copy.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
        if (w && w == m_focusWindow.get() && m_focusWait.isActive()) {
            m_focusWait.stop();
            copy();
        }
    });
}

ClipboardSummaryOutput::~ClipboardSummaryOutput() = default;

void ClipboardSummaryOutput::deliver(const QString &sentence)
{
    m_pending = sentence;
    if (m_focusWait.isActive())
        return; // a copy is already waiting for the focus; it takes the newest sentence
    if (QGuiApplication::platformName() != QLatin1String("wayland") || QGuiApplication::focusWindow()) {
        copy();
        return;
    }
    if (!m_focusWindow)
        m_focusWindow = std::make_unique<FocusWindow>();
    // Started before the window is shown, since the focus handler ignores a focus that comes while
    // the timer is not running.
    m_focusWait.start();
    m_focusWindow->show();
    m_focusWindow->requestActivate();
}

void ClipboardSummaryOutput::copy()
{
    // Taken out first, so that a sentence delivered from now on is not wiped by this copy.
    const QString sentence = m_pending;
    m_pending.clear();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(sentence, QClipboard::Clipboard);
    // Hidden only after the text is set, because the copy needs the focus this window holds.
    if (m_focusWindow)
        m_focusWindow->hide();
    // Read back: Qt's Wayland clipboard holds nothing when the compositor offers no seat.
    if (clipboard->text(QClipboard::Clipboard) != sentence) {
        Q_EMIT failed({HotKeyError::What::Delivery, CurrentSessionKind(), noClipboardText(), kSource});
        return;
    }
    const QString title = copiedTitle(), body = m_forOwnWindow ? ownWindowBody() : copiedBody();
    if (!m_notifier) {
        Q_EMIT noticeNotShown(title, body);
        return;
    }
    // The callback may run after this object is gone, hence the guarded pointer and the texts
    // captured by value.
    m_notifier->tryNotify(title, body, [self = QPointer<ClipboardSummaryOutput>(this), title, body] {
        if (self)
            Q_EMIT self->noticeNotShown(title, body);
    });
}
