/*
 * Records each tray call in counters and lists, keeping both the raw tooltip text and its laid-out
 * form.
 */
#include "support/FakeTrayService.h"

#include "desktop/TrayIcon.h"

bool FakeTrayService::addIcon(const QString &text)
{
    ++addCount;
    shown = true;
    // Goes through the recording methods, so framesShown gains a 1 and tipsSent the text even when
    // trayAvailable is false.
    showFrame(1);
    setToolTip(text);
    return trayAvailable;
}

void FakeTrayService::setToolTip(const QString &text)
{
    tipsSent.append(text);
    tip = LayOutTrayTip(text);
}

void FakeTrayService::showFrame(int f)
{
    frame = f;
    framesShown.append(f);
}

void FakeTrayService::removeIcon()
{
    ++removeCount;
    shown = false;
}

bool FakeTrayService::showMessage(const QString &title, const QString &text, bool warning)
{
    if (!shown || !trayAvailable)
        return false;
    messages.append({title, text, warning});
    return true;
}
