#pragma once

#include "desktop/skin/SkinFile.h"
#include "ui/skin/WindowFrame.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <utility>

class QAction;
class QMenu;

// One installed skin, as the window menu offers it.
struct SkinInfo
{
    QString id;
    QString name;
};

// Which skin the program's windows wear (or none: the desktop's own frames), the look it lends the
// main window, and the always-on-top state of the windows: reads the skin files from its folders
// and puts the chosen skin, and the always-on-top state, on every window handed to it.
class Skinner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop WRITE setAlwaysOnTop NOTIFY alwaysOnTopChanged)

public:
    explicit Skinner(const QStringList &folders = DefaultSkinFolders(), QObject *parent = nullptr);

    const QStringList &folders() const { return m_folders; }

    // One of the windows to skin: gets a frame with these title-bar buttons, wearing the current
    // skin and always-on-top state at once. Call it once the window's controls exist; a window
    // already handed in keeps its frame. The frame goes with the window.
    WindowFrame *addWindow(QWidget *window, WindowFrame::Buttons buttons = TitleBar::AllButtons);
    WindowFrame *frameOf(const QWidget *window) const;

    // The skins that can be chosen, sorted by name: read from the folders, their names only, each
    // time they are asked for (a menu opens).
    QList<SkinInfo> installedSkins() const;
    // Puts the skin of this id on every window; an empty id gives the desktop's own frames. A
    // skin that cannot be had leaves the desktop's frames, says why once (category stubwatch.skin)
    // and returns false; skinChoice() keeps the id all the same, so that it is stored again.
    bool setSkin(const QString &id);

    // What the user (or the settings file) chose: a skin id, or empty for the desktop's frames.
    QString skinChoice() const { return m_choice; }
    // The skin worn now; nullptr while the windows have the desktop's frames.
    const Skin *currentSkin() const { return m_skin ? &*m_skin : nullptr; }

    // The program's windows are kept above others while this is on.
    bool alwaysOnTop() const { return m_alwaysOnTop; }
    void setAlwaysOnTop(bool on);

    // The window menu of a window: the title-bar commands it has, the installed skins (the one
    // worn checked) and "&Disable Skin". The caller owns the menu.
    QMenu *createWindowMenu(WindowFrame *frame);
    // An entry of the program's own for the window menu of window, after its title-bar commands.
    void addWindowMenuEntry(const QWidget *window, QAction *entry);
    // The skin part of that menu, for any other menu that should offer it: the installed skins,
    // the one worn checked, then "&Disable Skin". A choice takes effect once the menu has closed.
    void addSkinChoices(QMenu *menu);

Q_SIGNALS:
    // The skin was first applied, or the skin or its colours changed: the main window recolours
    // its own drawn parts (ApplySkinColours).
    void skinChanged();
    void alwaysOnTopChanged(bool on);
    // The Options button of a title bar was pressed; the Options menu pops up here.
    void optionsRequested(const QPoint &globalPos);

private:
    // Records the skin now worn; raises skinChanged() on the first call and on every change.
    void takeSkin(const QString &choice, std::optional<Skin> skin);
    void popUpWindowMenu(WindowFrame *frame, const QPoint &globalPos);
    QList<WindowFrame *> frames() const;

    QStringList m_folders;
    QList<QPointer<WindowFrame>> m_frames;
    QList<std::pair<const QWidget *, QPointer<QAction>>> m_windowMenuEntries;
    QString m_choice;
    std::optional<Skin> m_skin;
    bool m_applied = false;
    bool m_alwaysOnTop = false;
};
