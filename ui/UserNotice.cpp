#include "ui/UserNotice.h"

#include "desktop/TrayService.h"

#include <QMessageBox>

void UserNotice::tell(const QString &title, const QString &text, bool warning)
{
    if (m_tray && m_tray->showMessage(title, text, warning))
        return;
    showBox(title, text, warning);
}

void UserNotice::showBox(const QString &title, const QString &text, bool warning)
{
    // Shown without a modal loop: the caller may be in the middle of a save or a tick.
    auto *box = new QMessageBox(warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                                QMessageBox::Ok, m_window);
    // Paths and reasons are shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
