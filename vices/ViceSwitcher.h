#pragma once

#include "settings/ViceSettings.h"
#include "vices/PeriodLength.h"
#include "vices/ViceCatalogue.h"

#include <functional>

// The main window's vice-dependent controls. Setting an input from code runs its change handling
// at once, as a user's edit would, and so reaches the quit details the meters count with.
class ViceView
{
public:
    virtual ~ViceView() = default;
    // A vice's stored quit details: the time unit first, then the inputs in the order they are
    // stored.
    virtual void showQuitDetails(const StoredVice &vice) = 0;
    // The inputs a vice's defaults fill.
    virtual void setAmountText(const QString &text) = 0;
    virtual void setSlippageText(const QString &text) = 0;
    virtual void setPriceText(const QString &text) = 0;
    // Option buttons: 0 the first, 1 the second. A group never lets its selected option go by
    // itself; clearing it here does.
    virtual void setPackSelected(int which, bool selected) = 0;
    virtual void setPeriodSelected(int which, bool selected) = 0;
    virtual int chosenViceIndex() const = 0; // -1 when nothing is selected
    virtual QString chosenViceText() const = 0;
    virtual void setUnitsFrameCaption(const QString &caption) = 0;   // the amount's frame
    virtual void setUnitsHeading(const QString &caption) = 0;        // the units meter's heading
    virtual void setSlippageCaption(const QString &caption) = 0;     // beside the slippage
    virtual void setPriceFrameCaption(const QString &caption) = 0;   // the price's frame
    // Period options: 0 perDay, 1 perWeek. The tag is the period's length in days, as text.
    virtual QString periodCaption(int which) const = 0;
    virtual void setPeriodCaption(int which, const QString &caption) = 0;
    virtual QString periodTag(int which) const = 0;
    virtual void setPeriodTag(int which, const QString &tag) = 0;
    virtual void setSecondPeriodVisible(bool visible) = 0;
    // Pack options: 0 packof20, 1 packof25.
    virtual QString packCaption(int which) const = 0;
    virtual void setPackCaption(int which, const QString &caption) = 0;
    virtual void setPackVisible(int which, bool visible) = 0;
    virtual void setWindowCaption(const QString &caption) = 0;
    virtual void setEditButtonAvailable(bool available) = 0;         // enabled and visible
    // The headings of the time, units and money meters.
    virtual void setMeterHeadings(const QString &time, const QString &units, const QString &money) = 0;
};

// The vice catalogue applied to the main window, switching between vices, and the custom vice.
class ViceSwitcher
{
public:
    ViceSwitcher(SettingsFile &settings, ViceView &view, MeterState &state, const Clock &clock);

    // The words, periods, pack sizes and defaults of the vice on the window.
    const CurrentVice &currentVice() const { return m_current; }
    // The vice on the window, as its section in the settings file is named.
    const QString &viceName() const { return m_viceName; }
    // The vice the next ApplyVicePreset and save go to (start-up, before the window shows it).
    void setViceName(const QString &name) { m_viceName = name; }

    // Puts a vice's words, periods, pack sizes and default inputs on the window; 0..8 a built-in
    // vice, anything else the custom vice.
    void ApplyVicePreset(int index);
    // The vice list's selection: save the vice being left, apply and load the new one; during
    // start-up only the window's caption follows. Returns whether a vice was loaded, which the
    // meters then take up.
    bool SwitchVice(bool startingUp);
    // Reads the custom vice's definition into the current-vice variables.
    void LoadCustomVice();
    // The meter headings for the quit moment, the display unit and the current vice's words;
    // recomputes the quit moment and the direction of time on the way.
    void UpdateViceCaptions();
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
    SettingsFile &m_settings;
    ViceView &m_view;
    MeterState &m_state;
    const Clock &m_clock;
    CurrentVice m_current;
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
    CustomViceEditorLogic(ViceSwitcher &switcher, SettingsFile &settings, ViceView &view);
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
    ViceView &m_view;
};
