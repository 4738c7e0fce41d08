/*
 * Gives tests typed access to a program's objects by looking them up by name at each call. Most
 * accessors search under the program itself; others go on from a part found that way, such as the
 * engine through the meters.
 */
#pragma once

// The parts of a running program, found by their object names, for tests to look at and drive.

#include "support/Named.h"
#include "ui/OptionsMenu.h"
#include "ui/Program.h"

struct ProgramParts
{
    // Held by reference, so the program has to outlive this struct.
    Program &program;

    template <typename T>
    T &part(const char *name) const
    {
        // Safe to dereference, since named() ends the run when nothing matches both type and name.
        return *named<T>(program, name);
    }

    Meters &meters() const { return part<Meters>("meters"); }
    MeterEngine &engine() const { return meters().engine(); }
    const MeterModel &model() const { return meters().model(); }
    const SecondTimer &meterTimer() const { return part<SecondTimer>("meterTimer"); }
    Skinner &skinner() const { return part<Skinner>("skinner"); }
    // Two steps: the skinner is found by name, then asked for the frame belonging to the program's
    // window.
    WindowFrame &frame() const { return *skinner().frameOf(&program.window()); }
    bool alwaysOnTop() const { return skinner().alwaysOnTop(); }
    // Searched from the window rather than from the program, unlike the parts above.
    OptionsMenu &menu() const { return *named<OptionsMenu>(program.window(), "optionsMenu"); }
    WindowVisibility &visibility() const { return part<WindowVisibility>("windowVisibility"); }
    const TrayAnimation &animation() const { return part<TrayAnimation>("trayAnimation"); }
    ProgramTrayIcon &trayIcon() const { return part<ProgramTrayIcon>("trayIcon"); }
    const HotKeyBox &hotKeyBox() const { return part<HotKeyBox>("hotKeyBox"); }
    const HealthTimelineEntry &healthTimeline() const { return part<HealthTimelineEntry>("healthTimeline"); }
    HistoryEntry &history() const { return part<HistoryEntry>("history"); }
    QuitAttempts &quitAttempts() const { return part<QuitAttempts>("quitAttempts"); }
    AttemptHistory &attempts() const { return quitAttempts().history(); }
    MilestoneNotifications &milestoneNotifications() const { return part<MilestoneNotifications>("milestoneNotifications"); }
};
