#pragma once

#include "desktop/WebBrowser.h"

#include <QList>

// A browser for tests: remembers the pages it was asked to open.
class FakeWebBrowser final : public WebBrowser
{
public:
    void open(const QUrl &address) override { opened.append(address); }
    QList<QUrl> opened;
};
