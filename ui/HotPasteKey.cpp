/*
 * Connects the hot-key box, the system-wide control and the output. Changes flow from box to
 * control by signal; a press comes back as TypeSummary, which reads the view's figures and
 * delivers one sentence. Errors of control and output both end in tell. Control, output and window
 * are guarded pointers, so one that is missing or destroyed reads as null.
 */
#include "ui/HotPasteKey.h"

#include "desktop/HotKeyControl.h"
#include "desktop/HotKeyDeliveryTip.h"
#include "desktop/HotKeyPlatform.h"
#include "desktop/SummaryOutput.h"
#include "engine/HotKeyNames.h"
#include "engine/HotPasteSentence.h"
#include "ui/HotKeyBox.h"
#include "ui/ProgramInfo.h"

#include <QMessageBox>

HotPasteKey::HotPasteKey(HotKeyBox &box, HotPasteView &view, HotKeyControl *control, SummaryOutput *output,
                         QWidget *window, QObject *parent)
    : QObject(parent), m_box(box), m_view(view), m_control(control), m_output(output), m_window(window)
{
    if (m_control) {
        // The control starts as the box does; from here each change of the box reaches it at once.
        m_control->setVkey(box.vkey());
        m_control->setAltKey(box.altKey());
        m_control->setCtrlKey(box.ctrlKey());
        m_control->setShiftKey(box.shiftKey());
        connect(&box, &HotKeyBox::vkeyChanged, m_control, &HotKeyControl::setVkey);
        connect(&box, &HotKeyBox::altKeyChanged, m_control, &HotKeyControl::setAltKey);
        connect(&box, &HotKeyBox::ctrlKeyChanged, m_control, &HotKeyControl::setCtrlKey);
        connect(&box, &HotKeyBox::shiftKeyChanged, m_control, &HotKeyControl::setShiftKey);
        connect(m_control, &HotKeyControl::keyPressed, this, &HotPasteKey::TypeSummary);
        connect(m_control, &HotKeyControl::error, this, &HotPasteKey::onControlError);
        connect(m_control, &HotKeyControl::deliveryChanged, this, &HotPasteKey::showTip);
        connect(m_control, &HotKeyControl::heldKeyChanged, this, &HotPasteKey::showHeldKey);
    }
    if (m_output)
        connect(m_output, &SummaryOutput::failed, this, &HotPasteKey::tell);
}

void HotPasteKey::start(const QString &toldUnavailable)
{
    // Stored before setEnabled, since an error raised there reaches tell, which compares with it.
    m_toldUnavailable = toldUnavailable;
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

int HotPasteKey::vkey() const
{
    return m_control ? m_control->vkey() : m_box.vkey();
}

void HotPasteKey::TypeSummary()
{
    if (!m_output)
        return;
    const HotPasteView::Figures f = m_view.hotPasteFigures();
    m_output->deliver(HotPasteSentence(f.time, f.units, f.unitsHeading, f.money, f.moneyHeading));
}

void HotPasteKey::onControlError(const QString &description, const QString &source)
{
    // Stored first because showTip reads it, now and at later delivery changes, even when tell
    // stays silent.
    m_lastError = description;
    showTip();
    tell(description, source);
}

void HotPasteKey::tell(const QString &description, const QString &source)
{
    // An ordinary failure gives an empty session and is not filtered. With m_toldUnavailable
    // empty, a first "Wayland" error sets it and shows a box; the second returns early.
    const QString session = HotKeyUnavailableSession(description);
    if (!session.isEmpty()) {
        if (session == m_toldUnavailable)
            return;
        m_toldUnavailable = session;
    }
    const QString text = HotKeyErrorText(description, source);
    // Later, from the event loop: the error may come from inside a setter of the control, which
    // must not wait for the user.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            // With this as the context, the queued call is dropped if the object goes first. The
            // box is not modal and deletes itself when closed; plain text keeps a "<" in the
            // message from being read as markup.
            auto *box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(ProgramInfo::kApplicationTitle),
                                        text, QMessageBox::Ok, m_window);
            box->setTextFormat(Qt::PlainText);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::NonModal);
            box->show();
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
    // Code 0 and codes outside the table count as nameless, so the desktop's own words take over.
    const QString name = held->vkey > 0 && held->vkey < 256 ? gKeyNames()[size_t(held->vkey)] : QString();
    // Words that name no key of the box are shown as the desktop says them.
    if (name.isEmpty())
        m_box.showHeldKey(QString(), held->words);
    else
        m_box.showHeldKey(name, DescribeHotKeyText(held->alt, held->ctrl, held->shift, name));
}
