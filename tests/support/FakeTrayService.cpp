/*
 * Records tray calls; adding the icon goes through the two modify methods, so its first frame and
 * tooltip are recorded like later ones.
 */
#include "support/FakeTrayService.h"

#include "desktop/TrayIcon.h"

bool FakeTrayService::ShellTrayAdd(const QString &text)
{
    ++addCount;
    shown = true;
    ShellTrayModifyImage(1);
    ShellTrayModifyImageTip(text);
    return trayAvailable;
}

void FakeTrayService::ShellTrayModifyImageTip(const QString &msg)
{
    tipsSent.append(msg);
    tip = LayOutTrayTip(msg);
}

void FakeTrayService::ShellTrayModifyImage(int f)
{
    frame = f;
    framesShown.append(f);
}

void FakeTrayService::ShellTrayDelete()
{
    ++deleteCount;
    shown = false;
}

bool FakeTrayService::showMessage(const QString &title, const QString &text, bool warning)
{
    // ShellTrayAdd sets shown even without a tray, so both are tested.
    if (!shown || !trayAvailable)
        return false;
    messages.append({title, text, warning});
    return true;
}
