#pragma once

#include "engine/HotKey.h"
#include "engine/OleDate.h"
#include "settings/SettingsFile.h"

#include <QString>

#include <optional>

// The keys of the "stubwatch" section, one line each: the ProgramOptions member holding the value;
// its key; the member's type; its default; how a stored value is read and written (rules below);
// its place in the shutdown writing order. Start-up reads them in the order listed. An empty
// optional is a default that start-up computes (the window's place, the fold state).
//
//   KEY(member,            key,                      type,                  default,                        rule,                  written)
#define STUBWATCH_PROGRAM_KEYS(KEY)                                                                                                       \
    KEY(iconSpeed,          "gIconSpeed",             int,                   2,                              WholeNumberIn(0, 3),   5)  \
    KEY(soundEffects,       "SoundEffects",           bool,                  true,                           CheckState(),          6)  \
    KEY(hotKeyAlt,          "CkAlt",                  bool,                  kDefaultHotKey.alt,             CheckState(),          1)  \
    KEY(hotKeyCtrl,         "CkCtrl",                 bool,                  kDefaultHotKey.ctrl,            CheckState(),          2)  \
    KEY(hotKeyShift,        "CkShift",                bool,                  kDefaultHotKey.shift,           CheckState(),          3)  \
    KEY(hotKeyCode,         "VBHotKey1",              int,                   kDefaultHotKey.key,             WholeNumberIn(0, 255), 4)  \
    KEY(hotKeyUnavailableTold, "HotKeyUnavailableTold", QString,             QString(),                      HeldText(),            14) \
    KEY(hotKeyNotHeldTold,  "HotKeyNotHeldTold",      bool,                  false,                          Truth(),               14) \
    KEY(viceName,           "gCurrentPoison",         QString,               QStringLiteral("Smoking"),      HeldText(),            7)  \
    KEY(windowTop,          "gCurrentTop",            std::optional<double>, std::nullopt,                   Position(),            8)  \
    KEY(windowLeft,         "gCurrentLeft",           std::optional<double>, std::nullopt,                   Position(),            9)  \
    KEY(windowVisible,      "gCurrentVisible",        bool,                  true,                           ExactTrue(),           10) \
    KEY(alwaysOnTop,        "gCurrentAlwaysOnTop",    bool,                  false,                          ExactTrue(),           11) \
    KEY(windowWide,         "gMaxed",                 std::optional<bool>,   std::nullopt,                   Truth(),               12) \
    KEY(windowTall,         "gMaxedUpDown",           std::optional<bool>,   std::nullopt,                   Truth(),               13) \
    KEY(milestoneNotifications, "MilestoneNotifications", bool,              true,                           Truth(),               15) \
    KEY(skin,               "Skin",                   QString,               QStringLiteral("harbour-blue"), ChosenText(),          16) \
    KEY(showMeters,         "ShowMeters",             bool,                  true,                           CheckState(),          17) \
    KEY(language,           "Language",               QString,               QString(),                      LanguageCode(),        18)

// How a stored value of the section is read and written. A value that is empty, or that its rule
// cannot read, leaves the member as it was, which is its default.
struct WholeNumberIn // a whole number within [min, max]
{
    qint32 min, max;
};
struct CheckState // a check box's value: 0 clear, 1 set, 2 greyed (which counts as set)
{
};
struct HeldText // the text as it is
{
};
struct Position // twips in the position form, read as leading number
{
};
struct ExactTrue // true only for exactly "True" ("true" and -1 are false); written as truth text
{
};
struct Truth // truth text, as ReadTruth reads it
{
};
struct ChosenText // the text as it is, an empty one too: empty is a choice of its own
{
};
struct LanguageCode // a language's code ("de", "pt_BR"), empty for the desktop's; written only when one is
{                   // chosen, since a missing key means the desktop's too and most files never name one
};

// Each member's key, for the few readers that need one setting alone.
namespace ProgramKey {
#define STUBWATCH_PROGRAM_KEY_OF(member, key, type, def, rule, written) inline constexpr char member[] = key;
STUBWATCH_PROGRAM_KEYS(STUBWATCH_PROGRAM_KEY_OF)
#undef STUBWATCH_PROGRAM_KEY_OF
} // namespace ProgramKey

// The program-wide options of the "stubwatch" section; its initial values are the defaults.
// windowTop and windowLeft are the main window's edges in twips; windowWide shows the quit details
// to the right, windowTall the band below.
struct ProgramOptions
{
#define STUBWATCH_PROGRAM_MEMBER(member, key, type, def, rule, written) type member = def;
    STUBWATCH_PROGRAM_KEYS(STUBWATCH_PROGRAM_MEMBER)
#undef STUBWATCH_PROGRAM_MEMBER

    HotKey hotKey() const { return {hotKeyCode, hotKeyAlt, hotKeyCtrl, hotKeyShift}; }
    void setHotKey(const HotKey &k)
    {
        hotKeyCode = k.key;
        hotKeyAlt = k.alt;
        hotKeyCtrl = k.ctrl;
        hotKeyShift = k.shift;
    }
};

inline const QString kProgramSection = QStringLiteral("stubwatch");

// Reads the section in start-up order; a value that cannot be read, or lies outside its range,
// keeps the value held in options.
void ReadProgramSettings(const SettingsFile &file, ProgramOptions &options);
// Writes the section in shutdown order, as one replacement of the file.
void WriteProgramSettings(SettingsFile &file, const ProgramOptions &options);

// One stored value of the section into options, by its key's rule, as ReadProgramSettings takes it.
void ReadProgramValue(const QString &key, const QString &stored, ProgramOptions &options);
// The text an option is written as; empty for a key the section does not have.
QString ProgramOptionText(const ProgramOptions &options, const QString &key);
// Whether the option of key holds its default, as it would be written.
bool ProgramOptionAtDefault(const ProgramOptions &options, const QString &key);

// The stored vice's name as it is, empty included; the default when the key is missing.
QString ReadStoredViceName(const SettingsFile &file);
// The skin the windows wear: a skin's id, empty for the desktop's own frames; the default skin
// when the key is missing.
QString ReadSkinChoice(const SettingsFile &file);

// The language chosen over the desktop's ("de", "pt_BR"), empty for the desktop's; read on its own
// before the windows are made, since their texts depend on it.
QString ReadLanguageChoice(const SettingsFile &file);

// The first-start record: present once the program has started before.
bool HasFirstStartRecord(const SettingsFile &file);
void WriteFirstStartRecord(SettingsFile &file, OleDate now);
// When the first start was, as recorded; nothing when the record is missing or unreadable.
std::optional<OleDate> ReadFirstStartRecord(const SettingsFile &file);
