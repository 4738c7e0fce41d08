/*
 * Puts messages and questions to the user. tell() returns without waiting for an answer, while
 * tellAndWait() and ask() block in exec() until the box closes. The boxes take their text as plain
 * text, so a path or reason containing markup characters appears literally.
 */
#include "ui/UserNotice.h"

#include "desktop/TrayService.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(UserNotice::Icon icon)
{
    switch (icon) {
    case UserNotice::Icon::Information:
        return QMessageBox::Information;
    case UserNotice::Icon::Warning:
        return QMessageBox::Warning;
    case UserNotice::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void UserNotice::tell(const QString &title, const QString &text, bool warning)
{
    // Without a tray, or when showMessage() returns false, the message goes to a box instead.
    if (m_tray && m_tray->showMessage(title, text, warning))
        return;
    showBox(title, text, warning);
}

void UserNotice::showBox(const QString &title, const QString &text, bool warning)
{
    // Shown without a modal loop: the caller may be in the middle of a save or a tick.
    auto *box = new QMessageBox(warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                                QMessageBox::Ok, m_window);
    box->setTextFormat(Qt::PlainText);
    // No pointer to the box is kept, so it must delete itself when closed; otherwise each one
    // would linger until its parent went.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void UserNotice::tellAndWait(const QString &title, const QString &text, Icon icon, const QString &name)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, m_window);
    box.setObjectName(name);
    box.setTextFormat(Qt::PlainText);
    if (m_dress)
        m_dress(&box);
    box.exec();
}

bool UserNotice::ask(const QString &title, const QString &question, const QString &name)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, m_window);
    box.setObjectName(name);
    box.setTextFormat(Qt::PlainText);
    // Enter pressed at once answers No, and so does Escape, so only a deliberate Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    if (m_dress)
        m_dress(&box);
    return box.exec() == QMessageBox::Yes;
}
