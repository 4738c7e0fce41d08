#pragma once

#include "desktop/HotKeyError.h"

#include <QObject>
#include <QString>

// Puts the hotpaste sentence where the user wants it: typed into the program that has the keyboard
// focus (X11), or onto the clipboard with a notice that it can be pasted (Wayland). Delivery never
// blocks the caller; a failure is told through failed() and nothing else happens.
class SummaryOutput : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SummaryOutput() override = default;

    virtual void deliver(const QString &sentence) = 0;

Q_SIGNALS:
    void failed(const HotKeyError &error);
    // A notice about a delivery (the figures were copied) that the desktop's notification service
    // did not show, none running or one refusing it: the user is to be told another way.
    void noticeNotShown(const QString &title, const QString &body);
};
