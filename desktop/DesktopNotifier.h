#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Desktop notifications (the freedesktop notification service). Sending never blocks the caller
// and never fails visibly: without a notification service nothing is shown.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DesktopNotifier() override = default;

    // The body is the user's words as they are: a service that reads markup gets them escaped.
    virtual void notify(const QString &title, const QString &body) = 0;
    // The same; notShown runs later, from the event loop, when the notice could not be shown (no
    // service, or one that refused it), so the caller can tell the user another way.
    virtual void tryNotify(const QString &title, const QString &body, std::function<void()> notShown)
    {
        Q_UNUSED(notShown);
        notify(title, body);
    }
    // For the program's last words: waits, at most timeoutMs, until every notice given so far
    // has reached the service or is known not to.
    virtual void waitUntilSent(int timeoutMs) { Q_UNUSED(timeoutMs); }
};
