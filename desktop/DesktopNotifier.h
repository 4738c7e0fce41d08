#pragma once

#include <QObject>
#include <QString>

// Desktop notifications (the freedesktop notification service). Sending never blocks the caller
// and never fails visibly: without a notification service nothing is shown.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DesktopNotifier() override = default;

    virtual void notify(const QString &title, const QString &body) = 0;
};
