#pragma once

#include "desktop/skin/SkinControl.h"
#include "ui/skin/WindowFrame.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class QMenu;

// The skinning control `Skinner1`: reads the skin files from its folders and puts the chosen
// skin, and the always-on-top state, on every window handed to it.
class Skinner : public SkinControl
{
    Q_OBJECT

public:
    explicit Skinner(const QStringList &folders = DefaultSkinFolders(), QObject *parent = nullptr);

    const QStringList &folders() const { return m_folders; }

    // One of the windows to skin: gets a frame with these title-bar buttons, wearing the current
    // skin and always-on-top state at once. Call it once the window's controls exist; a window
    // already handed in keeps its frame. The frame goes with the window.
    WindowFrame *addWindow(QWidget *window, WindowFrame::Buttons buttons = TitleBar::AllButtons);
    WindowFrame *frameOf(const QWidget *window) const;

    // Read from the folders, their names only, each time they are asked for (a menu opens).
    QList<SkinInfo> installedSkins() const override;
    bool setSkin(const QString &id) override;

    // The window menu of a window: the title-bar commands it has, the installed skins (the one
    // worn checked) and "&Disable Skin". The caller owns the menu.
    QMenu *createWindowMenu(WindowFrame *frame);
    // The skin part of that menu, for any other menu that should offer it: the installed skins,
    // the one worn checked, then "&Disable Skin". A choice takes effect once the menu has closed.
    void addSkinChoices(QMenu *menu);

protected:
    void applyAlwaysOnTop(bool on) override;

private:
    void popUpWindowMenu(WindowFrame *frame, const QPoint &globalPos);
    QList<WindowFrame *> frames() const;

    QStringList m_folders;
    QList<QPointer<WindowFrame>> m_frames;
};
