#include "ui/HotPasteKey.h"

#include "desktop/HotKeyControl.h"
#include "desktop/HotKeyDeliveryTip.h"
#include "desktop/SummaryOutput.h"
#include "engine/HotPasteSentence.h"
#include "engine/KeyTable.h"
#include "ui/HotKeyBox.h"
#include "ui/ProgramInfo.h"

HotPasteKey::HotPasteKey(HotKeyBox &box, HotPasteView &view, HotKeyControl *control, SummaryOutput *output,
                         UserNotice notice, QObject *parent)
    : QObject(parent), m_box(box), m_view(view), m_control(control), m_output(output), m_notice(notice)
{
    if (m_control) {
        // The control starts as the box does; from here each change of the box reaches it at once.
        m_control->setHotKey(box.hotKey());
        connect(&box, &HotKeyBox::hotKeyChanged, m_control, &HotKeyControl::setHotKey);
        connect(m_control, &HotKeyControl::keyPressed, this, &HotPasteKey::TypeSummary);
        connect(m_control, &HotKeyControl::error, this, &HotPasteKey::onControlError);
        connect(m_control, &HotKeyControl::deliveryChanged, this, &HotPasteKey::showTip);
        connect(m_control, &HotKeyControl::heldKeyChanged, this, &HotPasteKey::showHeldKey);
    }
    if (m_output) {
        connect(m_output, &SummaryOutput::failed, this, &HotPasteKey::tell);
        // The tray's message, else a box: a press that typed nothing must never go untold.
        connect(m_output, &SummaryOutput::noticeNotShown, this,
                [this](const QString &title, const QString &body) { m_notice.tell(title, body, false); });
    }
}

void HotPasteKey::start(const QString &toldUnavailable, bool toldNotHeld)
{
    m_toldUnavailable = toldUnavailable;
    m_toldNotHeld = toldNotHeld;
    if (!m_control)
        return;
    showTip();
    m_control->setEnabled(true);
}

void HotPasteKey::stop()
{
    if (m_control)
        m_control->setEnabled(false);
}

void HotPasteKey::TypeSummary()
{
    if (!m_output)
        return;
    m_output->deliver(HotPasteSentence(m_view.hotPasteFigures()));
}

void HotPasteKey::onControlError(const HotKeyError &error)
{
    m_lastError = error.detail;
    showTip();
    tell(error);
}

void HotPasteKey::tell(const HotKeyError &error)
{
    if (error.what == HotKeyError::What::NoKeyInSession) {
        if (error.session == m_toldUnavailable)
            return;
        m_toldUnavailable = error.session;
    } else if (error.what == HotKeyError::What::NoKeyHeld) {
        if (m_toldNotHeld)
            return;
        m_toldNotHeld = true;
    }
    // Later, from the event loop: the error may come from inside a setter of the control, whose
    // caller expects it back at once.
    QMetaObject::invokeMethod(
        this,
        [this, text = error.boxText()] {
            m_notice.showBox(QString::fromLatin1(ProgramInfo::kApplicationTitle), text);
        },
        Qt::QueuedConnection);
}

void HotPasteKey::showTip()
{
    if (m_control)
        m_view.showHotKeyTip(HotKeyDeliveryTip(m_control->delivery(), m_lastError));
}

void HotPasteKey::showHeldKey()
{
    const std::optional<HeldHotKey> held = m_control ? m_control->heldKey() : std::nullopt;
    if (!held) {
        m_box.showStoredKey();
        return;
    }
    // A key held again is no longer missing; taken away once more, that is told again.
    m_toldNotHeld = false;
    const QString name = held->key ? KeyName(held->key->key) : QString();
    // Words that name no key of the box are shown as the desktop says them.
    if (name.isEmpty())
        m_box.showHeldKey(QString(), held->words);
    else
        m_box.showHeldKey(name, DescribeHotKeyText(*held->key, name));
}
