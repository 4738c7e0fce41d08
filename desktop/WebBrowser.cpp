/*
 * Hands the address to QDesktopServices and ignores its success result.
 */
#include "desktop/WebBrowser.h"

#include <QDesktopServices>

void DesktopWebBrowser::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}
