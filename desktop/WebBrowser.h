#pragma once

#include <QUrl>

// Opens web pages in the desktop's browser.
class WebBrowser
{
public:
    virtual ~WebBrowser() = default;
    // Hands the address to the desktop and returns at once; a failure shows nothing.
    virtual void open(const QUrl &address) = 0;
};

// The desktop's default handler for the address (xdg-open on Linux desktops).
class DesktopWebBrowser final : public WebBrowser
{
public:
    void open(const QUrl &address) override;
};
