#pragma once

#include "engine/MeterModel.h"
#include "settings/ViceSettings.h"
#include "vices/PeriodLength.h"
#include "vices/ViceCaptions.h"
#include "vices/ViceCatalogue.h"

#include <functional>

// The main window as the vice logic sees it.
class ViceView
{
public:
    virtual ~ViceView() = default;
    // A vice's captions and options, the window's title and the Edit button.
    virtual void showVice(const ViceLook &vice) = 0;
    // A vice's quit details: the time unit first, then the inputs in the order they are stored.
    // Like a user's edit, each input that changes runs its change handling at once, which takes
    // the (unchanged) detail into the meters' model again.
    virtual void showQuitDetails(const StoredVice &vice) = 0;
    // The headings of the time, units and money meters.
    virtual void showMeterHeadings(const MeterHeadings &headings) = 0;
};

// The vice catalogue applied to the main window, switching between vices, and the custom vice.
class ViceSwitcher
{
public:
    // Loading a vice writes its details into model; until a vice is applied the model counts with
    // Smoking's measures.
    ViceSwitcher(SettingsFile &settings, ViceView &view, MeterModel &model, const Clock &clock);

    // The words, periods, pack sizes and defaults of the vice on the window.
    const CurrentVice &currentVice() const { return m_current; }
    // What the window shows of it.
    const ViceLook &look() const { return m_look; }
    // The vice list's entry chosen last: 0..8 a built-in vice, kCustomViceIndex the custom vice,
    // -1 none.
    int chosenIndex() const { return m_chosenIndex; }
    // The vice on the window, as its section in the settings file is named.
    const QString &viceName() const { return m_viceName; }
    // The vice the next ApplyVicePreset and save go to (start-up, before the window shows it).
    void setViceName(const QString &name) { m_viceName = name; }

    // Puts a vice's words, periods, pack sizes and default inputs on the window; 0..8 a built-in
    // vice, anything else the custom vice.
    void ApplyVicePreset(int index);
    // The vice list's selection (its entry and its text, the vice's section): save the vice being
    // left, apply and load the new one; during start-up only the window's title and Edit button
    // follow. Returns whether a vice was loaded, which the meters then take up.
    bool SwitchVice(int index, const QString &listText, bool startingUp);
    // Reads the custom vice's definition into the current-vice variables.
    void LoadCustomVice();
    // The meter headings for the quit moment, the display unit, the meters switch and the vice's
    // words, and the direction of time at now: after a change of any of them, and when the clock
    // passes the quit moment.
    void UpdateViceCaptions();
    // Quit details entered all at once (the custom vice editor's OK).
    void enterQuitDetails(const QuitEntries &entries);
    // The days the first period counts now.
    double firstPeriodDays() const { return m_model.vice().periodDays[0]; }
    // The current vice's section from the quit details the meters count with.
    void SaveViceSettings();
    // Reads a vice's section onto the window. A non-empty section name first becomes the current
    // vice's name.
    void LoadViceSettings(const QString &section);
    // Reads the current vice's section anew after another program changed it: each detail the
    // user changed since the section was last read or written here (typed, picked, not saved
    // yet) stays as the window holds it, every other one is taken from the file.
    void LoadOutsideChange();
    ViceDefaults defaults() const;
    // The current vice as its section stores it.
    StoredVice storedVice() const;

private:
    // The details read into the model and shown; the milestones as read.
    void show(const StoredVice &vice);

    SettingsFile &m_settings;
    ViceView &m_view;
    MeterModel &m_model;
    const Clock &m_clock;
    CurrentVice m_current;
    ViceLook m_look;
    int m_chosenIndex = -1;
    QString m_viceName = QStringLiteral("Smoking");
    // The current vice's details as the file held them when last read or written here: a detail
    // of the window's that differs from it is the user's unsaved change.
    StoredVice m_inFile;
};

// The custom vice editor's fields.
struct CustomViceFields
{
    QString vice;      // plural noun, capitalised
    QString verb;      // past participle of consuming it
    QString period;    // what the amount counts per ("per day")
    QString container; // what one buys
    QString packSize;  // units in one container
    QString price;     // of one container
    QString quantity;  // the amount per period
};

// The editor's logic: what it shows on opening and what OK stores and applies.
class CustomViceEditorLogic
{
public:
    CustomViceEditorLogic(ViceSwitcher &switcher, SettingsFile &settings);
    // The stored definition; while the custom vice is on the window, its amount and price as the
    // window shows them, so that OK without an edit changes no figure.
    CustomViceFields open();
    void ok(const CustomViceFields &fields);
    static QString quantityLabel(const QString &container);
    // What the editor says under a typed period: empty for one the program understands, else
    // the length the amount goes on counting with.
    QString periodNote(const QString &period) const;

    // Told true before OK stores and reloads the custom vice and false once it is done: the
    // milestone sounds wait meanwhile.
    std::function<void(bool paused)> soundsPaused;
    // Told once OK has reloaded the custom vice, before the sounds go on: the meters take it up.
    std::function<void()> viceLoaded;

private:
    // The period's length in days: the one the words name, else the one counted with now.
    std::optional<double> countedLength(const QString &period) const;

    ViceSwitcher &m_switcher;
    SettingsFile &m_settings;
};
