#pragma once

#include "settings/ProgramSettings.h"

class AlwaysOnTop;
class HotKeyBox;
class HotPasteKey;
class MainWindow;
class Meters;
class MilestoneNotifications;
class QJsonObject;
class Skinner;
class TrayAnimation;
class ViceSwitcher;
class WindowPlacement;
struct ImportReport;

// The parts of the running program that hold an option.
struct OptionHolders
{
    MainWindow &window;
    Meters &meters;
    ViceSwitcher &vices;
    TrayAnimation &animation;
    WindowPlacement &placement;
    AlwaysOnTop &alwaysOnTop;
    MilestoneNotifications &notifications;
    Skinner &skinner;
    HotKeyBox &hotKeyBox;
    HotPasteKey &hotPaste;
};

// The program-wide options: read at start-up and put into the parts that hold them, gathered from
// those parts for a save, and taken from the settings file when another program changed them there
// or from a data file, wherever nothing of the user's here would be lost.
class OptionsInForce
{
public:
    OptionsInForce(SettingsFile &settings, const OptionHolders &holders);

    // Start-up reads the options; those the window needs before its vice is loaded go into effect:
    // the sound switch, the hot key, the vice, the fold state, the milestone notifications.
    void readAtStart();
    // The options as read at start-up, for its later steps.
    const ProgramOptions &stored() const { return m_options; }
    // The rolling counters or the figures in words, the Meters box ticked to match.
    void showMeters(bool meters);

    // The options as the parts hold them now.
    ProgramOptions inForce() const;
    // Writes them, as one replacement of the section.
    void write();

    // Another program changed the settings file: the options it changed there go into effect. One
    // the user changed in this run and the file does not hold yet stays; so do the window's place
    // and fold, which belong to this screen.
    void takeOutsideChange();
    // A data file's options: each comes in where it still has its default here; one set here
    // stays. The report names both.
    void takeImported(const QJsonObject &options, ImportReport &report);

private:
    // Options that differ from before put into effect.
    void putInForce(const ProgramOptions &options, const ProgramOptions &before);

    SettingsFile &m_settings;
    OptionHolders m_parts;
    // As read at start-up; saving replaces what the running program keeps itself.
    ProgramOptions m_options;
    // As the file held them when last read or written: an option that another program changes
    // differs from it, one that the user changed in this run does not.
    ProgramOptions m_inFile;
};
