#pragma once

#include "desktop/MilestoneNotifications.h"
#include "desktop/TrayAnimation.h"
#include "engine/Clock.h"
#include "settings/SettingsFile.h"
#include "ui/AlwaysOnTop.h"
#include "ui/HealthTimelineEntry.h"
#include "ui/HistoryEntry.h"
#include "ui/HotKeyBox.h"
#include "ui/HotPasteFigures.h"
#include "ui/HotPasteKey.h"
#include "ui/InputFocus.h"
#include "ui/MainWindow.h"
#include "ui/Meters.h"
#include "ui/OptionsInForce.h"
#include "ui/ProgramPhase.h"
#include "ui/ProgramTrayIcon.h"
#include "ui/QuitAttempts.h"
#include "ui/SettingsSaver.h"
#include "ui/StartAtLogin.h"
#include "ui/ViceChanges.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowVisibility.h"
#include "ui/skin/Skinner.h"
#include "vices/ViceSwitcher.h"

#include <QObject>

#include <memory>

class DesktopNotifier;
class HotKeyControl;
class OptionsMenu;
class SoundPlayer;
class SummaryOutput;
class TrayService;
class WebBrowser;

// The platform services the program runs with; tests hand in fakes. Any but the settings file and
// the clock may be absent.
struct ProgramServices
{
    SettingsFile *settings = nullptr;
    const Clock *clock = nullptr;
    SoundPlayer *sounds = nullptr;
    TrayService *tray = nullptr;
    WebBrowser *web = nullptr;
    DesktopNotifier *notifier = nullptr;
    // The system-wide hotpaste key and where its sentence goes; without them the key is only
    // described.
    HotKeyControl *hotKey = nullptr;
    SummaryOutput *hotKeyOutput = nullptr;
    // Where the skin files are.
    QStringList skinFolders = DefaultSkinFolders();
};

// The running program: builds its parts and wires them together, starts them up and ends them, in
// a few named steps each. The parts that are objects are its children, each under an object name
// that says what it is ("meters", "trayIcon", "quitAttempts"...).
class Program : public QObject
{
    Q_OBJECT

public:
    // Started by the user, or by the session at login (through the autostart entry).
    enum class StartKind { Normal, AtLogin };

    explicit Program(const ProgramServices &services, QObject *parent = nullptr);
    ~Program() override;

    // The start-up sequence; the window is shown or left hidden as stored, and at login left in
    // the tray when there is one.
    void startUp(StartKind kind = StartKind::Normal);
    // The session's "save yourself": stores the vice and the program-wide options as unload does,
    // and everything runs on.
    void saveSession();
    // The end: stops the meters, saves the vice and the program-wide options and removes the tray
    // icon; once.
    void unload();
    // The Options menu's shutdown: stops the meters, closes every window, unloads, quits.
    void shutdown();
    // Another start of the program asked for it: the window comes to the front, from the tray too,
    // folded as it was, with an open dialog on top. The window that now has the focus; none while
    // start-up runs, which shows the window at its end instead.
    QWidget *bringForward();

    MainWindow &window() { return *m_window; }

private:
    void wireWindow();
    void wireSaves();
    void wireSkin();
    void wireMenu();
    void wireHistory();
    void wireTray();
    void showAbout();

    // The steps of start-up, in their order.
    bool recordFirstStart();
    void dressWindow();
    void startMeters();
    void placeWindow();
    void startTrayAndKey();
    void showAtStart(StartKind kind);

    SettingsFile &m_settings;
    const Clock &m_clock;
    TrayService *m_tray;
    WebBrowser *m_web;
    ProgramPhase m_phase;
    std::unique_ptr<MainWindow> m_window;
    Skinner m_skinner;
    WindowFrame *m_frame;
    std::unique_ptr<DesktopNotifier> m_silentNotifier; // when the desktop gave none
    DesktopNotifier &m_notifier;                        // the desktop's, or the silent one
    MilestoneNotifications m_notifications;
    TrayAnimation m_animation;
    Meters m_meters;
    ViceSwitcher m_vices;
    WindowPlacement m_placement;
    WindowVisibility m_visibility;
    AlwaysOnTop m_alwaysOnTop;
    HotKeyBox m_hotKeyBox;
    HotPasteFigures m_hotPasteFigures;
    HotPasteKey m_hotPaste;
    std::unique_ptr<OptionsMenu> m_menu;
    // The Options menu's entries of the program's own, and what they switch.
    StartAtLogin m_startAtLogin;
    HealthTimelineEntry m_healthTimeline;
    ProgramTrayIcon m_trayIcon;
    OptionsInForce m_options;
    QuitAttempts m_attempts;
    HistoryEntry m_history;
    ViceChanges m_viceChanges;
    InputFocus m_inputFocus;
    SettingsSaver m_saver;
    bool m_bringForwardAtStart = false;
};
