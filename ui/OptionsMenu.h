#pragma once

#include <QMenu>
#include <QUrl>

#include <array>

class SettingsFile;
class TrayAnimation;

// The Options menu: show or hide, the custom vice, the icon speed, web resources, about and
// shutdown. It decides nothing about the program: each entry is told through a signal, except the
// icon speed, which the tray animation keeps. Every entry carries an object name that says what it
// is ("showHideEntry", "iconSpeedEntry0".."iconSpeedEntry3", "webResourcesMenu"...).
class OptionsMenu : public QMenu
{
    Q_OBJECT

public:
    OptionsMenu(TrayAnimation &animation, const SettingsFile &settings, QWidget *parent = nullptr);

    // Adds an entry of the program's own after "Icon Speed" (and after any added before it).
    void addProgramEntry(QAction *entry);

public Q_SLOTS:
    // The first entry offers to hide a shown window and to show a hidden one.
    void setWindowShown(bool shown);

Q_SIGNALS:
    void showHideChosen();
    void customViceChosen();
    void webPageChosen(const QUrl &address);
    void aboutChosen();
    void shutdownChosen();

private:
    TrayAnimation &m_animation;
    const SettingsFile &m_settings;
    QAction *m_showHide;
    std::array<QAction *, 4> m_speeds{};
    // The separator that ends the program's own entries.
    QAction *m_programEntriesEnd;
};
