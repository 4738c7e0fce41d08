#pragma once

// A notification service for tests: keeps every notice it is given, as "title|body". One that
// does not show them (shows false: none runs, or it refuses them) keeps them apart and says so
// to whoever asked to know.

#include "desktop/DesktopNotifier.h"

#include <QStringList>

class RecordingNotifier final : public DesktopNotifier
{
public:
    void notify(const QString &title, const QString &body) override { tryNotify(title, body, {}); }
    void tryNotify(const QString &title, const QString &body, std::function<void()> notShown) override
    {
        if (shows) {
            shown << title + u'|' + body;
            return;
        }
        notShownNotices << title + u'|' + body;
        if (notShown)
            QMetaObject::invokeMethod(this, std::move(notShown), Qt::QueuedConnection);
    }

    bool shows = true;
    QStringList shown;
    QStringList notShownNotices;
};
