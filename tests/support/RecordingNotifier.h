#pragma once

// A notification service for tests: keeps every notice it is given, as "title|body".

#include "desktop/DesktopNotifier.h"

#include <QStringList>

class RecordingNotifier final : public DesktopNotifier
{
public:
    void notify(const QString &title, const QString &body) override { shown << title + u'|' + body; }

    QStringList shown;
};
