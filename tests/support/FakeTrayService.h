#pragma once

#include "desktop/TrayService.h"

#include <QStringList>

// A tray for tests: remembers what it was told and clicks when asked.
class FakeTrayService : public TrayService
{
    Q_OBJECT

public:
    using TrayService::TrayService;

    bool addIcon(const QString &tip) override;
    void setToolTip(const QString &tip) override;
    void showFrame(int frame) override;
    void removeIcon() override;
    bool available() const override { return trayAvailable; }
    bool showMessage(const QString &title, const QString &text, bool warning) override;

    void clickLeft() { Q_EMIT leftClicked(); }
    void clickRight(const QPoint &globalPos = QPoint(100, 100)) { Q_EMIT rightClicked(globalPos); }

    bool trayAvailable = true; // also what addIcon returns
    bool shown = false;        // added and not removed
    int addCount = 0;
    int removeCount = 0;
    QString tip;               // the tooltip as the user would see it
    QStringList tipsSent;      // every text handed to addIcon and setToolTip
    int frame = 0;             // last frame shown
    QList<int> framesShown;
    struct Message
    {
        QString title, text;
        bool warning = false;
    };
    QList<Message> messages;   // shown while the icon was in a tray
};
