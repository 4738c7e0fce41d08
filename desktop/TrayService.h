#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

// The program's one icon in the desktop's notification area. The tooltip shown is laid out by
// LayOutTrayTip (TrayIcon.h), whatever the implementation.
class TrayService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TrayService() override = default;

    // Puts the icon (frame 1) with this tooltip in the tray; false when no tray could be had.
    virtual bool addIcon(const QString &tip) = 0;
    // Replaces the tooltip only.
    virtual void setToolTip(const QString &tip) = 0;
    // Shows animation frame 1..6; the tooltip stays.
    virtual void showFrame(int frame) = 0;
    // Takes the icon out of the tray.
    virtual void removeIcon() = 0;
    // Whether the desktop offers a tray at all right now.
    virtual bool available() const = 0;
    // A short message from the icon (a balloon, or the desktop's notification); false when the
    // icon is in no tray that could show it, so the caller can tell the user another way.
    virtual bool showMessage(const QString &title, const QString &text, bool warning) = 0;

Q_SIGNALS:
    // A left click on the icon (the main window shows itself).
    void leftClicked();
    // A right click on the icon, with the pointer's place on the screen (the Options menu pops up there).
    void rightClicked(const QPoint &globalPos);
};
