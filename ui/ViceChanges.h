#pragma once

#include <QObject>
#include <QString>

class AlwaysOnTop;
class HealthTimelineEntry;
class HistoryEntry;
class MainWindow;
class Meters;
class ProgramPhase;
class QuitAttempts;
class SettingsFile;
class Skinner;
class ViceSwitcher;

// The parts of the running program that follow the vice.
struct ViceFollowers
{
    SettingsFile &settings;
    const ProgramPhase &phase;
    ViceSwitcher &vices;
    Meters &meters;
    QuitAttempts &attempts;
    HistoryEntry &history;
    HealthTimelineEntry &healthTimeline;
    MainWindow &window;
    Skinner &skinner;
    AlwaysOnTop &alwaysOnTop;
};

// What follows when another vice, or other quit details, come onto the main window: chosen in the
// vice list, loaded at start-up, edited in the custom vice editor, changed in the settings file by
// another program, brought by a data file; and when the quit moment is typed. The meters' list of
// last milestones, the quit moment the attempts count from, the headings, the History window and
// the health timeline follow.
class ViceChanges : public QObject
{
    Q_OBJECT

public:
    explicit ViceChanges(const ViceFollowers &followers, QObject *parent = nullptr);

    // Start-up: the stored vice put on the window and loaded, the milestone sounds paused.
    void loadStored();
    // Start-up, once it is loaded: the attempts and the health timeline take it up.
    void takeUpStored();
    // The vice list's choice: the vice being left is saved, the chosen one loaded.
    void choose(int index, const QString &listText);
    // The custom vice command: the vice saved, the custom vice selected and edited modally.
    void editCustomVice();
    // The user typed in the quit date or time.
    void quitMomentTyped();
    // Another program changed the current vice's section.
    void takeOutsideChange();
    // The current vice's section has new quit details (a data file's): loaded anew.
    void reloadCurrent();

private:
    // A vice newly on the window: its milestones shown, its quit moment settled, its attempts.
    void takeUp();

    ViceFollowers m_parts;
};
