#pragma once

#include "desktop/SecondTimer.h"
#include "desktop/TrayAnimation.h"
#include "engine/Clock.h"
#include "engine/QuitMomentEdits.h"
#include "engine/MeterTick.h"
#include "settings/AttemptHistory.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsWatch.h"
#include "ui/AlwaysOnTop.h"
#include "ui/HealthTimelineEntry.h"
#include "ui/HistoryEntry.h"
#include "ui/HistorySource.h"
#include "ui/HotKeyBox.h"
#include "ui/HotPasteFigures.h"
#include "ui/HotPasteKey.h"
#include "ui/MainWindow.h"
#include "ui/StartAtLogin.h"
#include "ui/TrayWait.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowVisibility.h"
#include "ui/skin/Skinner.h"
#include "vices/ViceSwitcher.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class DesktopNotifier;
class QJsonObject;
struct DataDocument;
class MilestoneNotifications;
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

// The running program: builds its parts and wires them together, starts up in the designed step
// order, saves when the session asks, and unloads and shuts down at the end.
class Program : public QObject, private MeterTickHost, private HistorySource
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

    // The one start-up state; the meters ask it here.
    bool startingUp() const override { return m_startingUp; }
    bool trayHooked() const { return m_trayHooked; }
    bool alwaysOnTop() const { return m_alwaysOnTop.isOn(); }

    MainWindow &window() { return *m_window; }
    OptionsMenu &optionsMenu() { return *m_menu; }
    WindowVisibility &visibility() { return m_visibility; }
    MeterEngine &engine() { return m_engine; }
    const MeterModel &model() const { return m_model; }
    const TrayAnimation &animation() const { return m_animation; }
    const SecondTimer &mainTimer() const { return m_mainTimer; }
    const WindowPlacement &placement() const { return m_placement; }
    const HotKeyBox &hotKeyBox() const { return m_hotKeyBox; }
    const HealthTimelineEntry &healthTimeline() const { return m_healthTimeline; }
    HistoryEntry &history() { return m_historyEntry; }
    AttemptHistory &attempts() { return m_history; }
    // "Start Again...": the attempt under way ends and a new one starts when the user says.
    void startAgain();
    MilestoneNotifications &milestoneNotifications() { return *m_notifications; }
    // Every window of the program wears the skin: hand each to skinner().addWindow() once built.
    Skinner &skinner() { return m_skinner; }
    WindowFrame &frame() { return *m_frame; }

private:
    void wireWindow();
    void wireSkin();
    // The skin's colours onto the main window, and the locale's currency with them.
    void applySkinColours();
    void wireMenu();
    void wireTray();
    // Editing pauses the milestone sounds; leaving the price rewrites it as currency.
    void onInputFocus(MainWindow::Input input, bool gained);
    // The quit date or time edited: the headings, the typing followed, the health timeline.
    void quitMomentEdited();
    // The meter timer's second: the meters, and the health timeline with them.
    void tick();
    // The custom vice command: save, select the custom vice, edit it modally.
    void editCustomVice();
    void showAbout();
    // Started at login before the desktop's tray: hidden while a tray may still come.
    void waitForTrayAtLogin();
    // A save that failed: told to the user in the desktop's way, once start-up is done.
    void tellSaveFailed(const QString &path, const QString &reason);
    // The end could not save everything: told on stderr and in the desktop's notification.
    void tellUnsavedAtEnd(const QString &reason);
    void ApplyShowMeters(bool meters);
    // The steps of start-up, in their order.
    bool recordFirstStart();
    void dressWindow();
    void readOptions();
    void loadStoredVice();
    void startMeters();
    void startTrayAndKey();
    void showAtStart(StartKind kind);
    // The program-wide options as they stand.
    ProgramOptions optionsToSave() const;

    // MeterTickHost: the window, the tray tooltip, the sounds and the notices.
    void showReading(const MeterReading &reading) override;
    bool meterTimerEnabled() const override;
    // A vice newly on the window: its milestones shown, its quit moment settled, its attempts.
    void takeUpVice();
    // The settings file changed by another program: the current vice's details and the options
    // it changed from it.
    void takeOutsideChange();
    // Before a write: the file looked at at once, and a change found there taken first.
    void takeOutsideChangeNow();
    void takeOutsideOptions();
    void writeOptions();
    // A change of the user's is saved once changes have settled: a panel reading the file follows
    // the window, and a killed program loses nothing that had settled.
    void saveSoon();

    // The quit attempts (ProgramHistory.cpp).
    void wireHistory();
    // The details the current vice's attempt is counted with, as the window holds them now.
    AttemptDetails currentDetails() const;
    // Keeps an attempt of the current vice that ended; false when it had not begun or the file
    // did not take it.
    bool keepEndedAttempt(OleDate start, OleDate end, AttemptEnding ending, const QString &note = QString());
    // The quit moment in force: no edit of it under way.
    void settleQuitMoment(std::optional<OleDate> setAt = std::nullopt);
    // An edit of the quit moment that has settled may have ended the attempt before it.
    void keepAttemptEndedByTyping(const std::optional<EndedAttempt> &ended);
    // What an import brings besides the attempts, taken where nothing here would be lost and put
    // into effect; the report says what came in and what stayed.
    void takeImportedOptions(const QJsonObject &options, ImportReport &report);
    void takeImportedQuitDetails(const DataDocument &document, ImportReport &report);
    // What choosing a vice in the list fills its inputs with.
    ViceDefaults defaultsOf(const QString &vice) const;
    // Options that differ from before put into effect.
    void putOptionsInForce(const ProgramOptions &options, const ProgramOptions &before);

    // HistorySource
    QString vice() const override;
    std::optional<QString> knownVice(const QString &name) const override;
    std::optional<Attempt> currentAttempt() const override;
    int timeUnit() const override;
    QString unitsHeading() const override;
    HistoryColours colours() const override;
    void completeExport(DataDocument &document) const override;
    ImportReport imported(const DataDocument &document) override;

    SettingsFile &m_settings;
    const Clock &m_clock;
    SoundPlayer *m_sounds;
    TrayService *m_tray;
    WebBrowser *m_web;
    MeterModel m_model;
    std::unique_ptr<MainWindow> m_window;
    Skinner m_skinner;
    WindowFrame *m_frame;
    MeterEngine m_engine;
    ViceSwitcher m_vices;
    SecondTimer m_mainTimer;
    QTimer m_saveSoon;
    TrayAnimation m_animation;
    WindowPlacement m_placement;
    WindowVisibility m_visibility;
    AlwaysOnTop m_alwaysOnTop;
    HotKeyBox m_hotKeyBox;
    HotPasteFigures m_hotPasteFigures;
    HotPasteKey m_hotPaste;
    std::unique_ptr<OptionsMenu> m_menu;
    // The Options menu's entries of the program's own, and what they switch.
    StartAtLogin m_startAtLogin;
    std::unique_ptr<TrayWait> m_trayWait; // started at login before the tray
    std::unique_ptr<DesktopNotifier> m_silentNotifier; // when the desktop gave none
    DesktopNotifier *m_notifier = nullptr;              // the desktop's, or the silent one
    std::unique_ptr<MilestoneNotifications> m_notifications;
    HealthTimelineEntry m_healthTimeline;
    AttemptHistory m_history;
    HistoryEntry m_historyEntry;
    QAction *m_startAgain;
    // The user's typing in the quit moment, followed until it settles.
    QuitMomentEdits m_quitEdits;
    bool m_quitFocusLeft = false; // the quit date or time lost the focus, and neither has it again
    // Changes that other programs make to the settings file, taken up rather than saved over.
    SettingsWatch m_settingsWatch;
    // The options as read at start-up; saving replaces what the running program keeps itself.
    ProgramOptions m_options;
    // The options as the file held them when last read or written: an option that another program
    // changes differs from it, one that the user changed in this run does not.
    ProgramOptions m_optionsInFile;
    bool m_startingUp = false;
    bool m_started = false;
    bool m_trayHooked = false;
    bool m_unloaded = false;
    bool m_bringForwardAtStart = false;
    // The tooltip of the last tick, which the icon starts with; a blank before any tick.
    QString m_trayTip = QStringLiteral(" ");
    bool m_trayAdded = false;
    // A save failure of start-up, told when it ends.
    QString m_untoldSaveFailure;
};
