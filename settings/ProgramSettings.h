#pragma once

#include "engine/HotKey.h"
#include "engine/OleDate.h"
#include "settings/SettingsFile.h"

#include <QPointF>
#include <QString>

#include <optional>

// The keys of the "stubwatch" section, one line each: the setting's name (ProgramKey below); its
// key; the ProgramOptions member holding the value; the member's type; its default; how a stored
// value is read and written (rules below); its place in the shutdown writing order. Start-up reads
// them in the order listed. An empty optional is a default that start-up computes (the window's
// place, the fold state).
//
//   KEY(name,                  key,                      member,                 type,                  default,                        rule,                  written)
#define STUBWATCH_PROGRAM_KEYS(KEY)                                                                                                                                      \
    KEY(iconSpeed,              "gIconSpeed",             iconSpeed,              int,                   2,                              WholeNumberIn(0, 3),   5)  \
    KEY(soundEffects,           "SoundEffects",           soundEffects,           bool,                  true,                           CheckState(),          6)  \
    KEY(hotKeyAlt,              "CkAlt",                  hotKey.alt,             bool,                  kDefaultHotKey.alt,             CheckState(),          1)  \
    KEY(hotKeyCtrl,             "CkCtrl",                 hotKey.ctrl,            bool,                  kDefaultHotKey.ctrl,            CheckState(),          2)  \
    KEY(hotKeyShift,            "CkShift",                hotKey.shift,           bool,                  kDefaultHotKey.shift,           CheckState(),          3)  \
    KEY(hotKeyCode,             "VBHotKey1",              hotKey.key,             int,                   kDefaultHotKey.key,             WholeNumberIn(0, 255), 4)  \
    KEY(hotKeyUnavailableTold,  "HotKeyUnavailableTold",  hotKeyUnavailableTold,  QString,               QString(),                      HeldText(),            14) \
    KEY(hotKeyNotHeldTold,      "HotKeyNotHeldTold",      hotKeyNotHeldTold,      bool,                  false,                          Truth(),               14) \
    KEY(viceName,               "gCurrentPoison",         viceName,               QString,               QStringLiteral("Smoking"),      HeldText(),            7)  \
    KEY(windowTop,              "gCurrentTop",            windowPlace.top,        std::optional<double>, std::nullopt,                   Position(),            8)  \
    KEY(windowLeft,             "gCurrentLeft",           windowPlace.left,       std::optional<double>, std::nullopt,                   Position(),            9)  \
    KEY(windowVisible,          "gCurrentVisible",        windowVisible,          bool,                  true,                           ExactTrue(),           10) \
    KEY(alwaysOnTop,            "gCurrentAlwaysOnTop",    alwaysOnTop,            bool,                  false,                          ExactTrue(),           11) \
    KEY(windowWide,             "gMaxed",                 windowWide,             std::optional<bool>,   std::nullopt,                   Truth(),               12) \
    KEY(windowTall,             "gMaxedUpDown",           windowTall,             std::optional<bool>,   std::nullopt,                   Truth(),               13) \
    KEY(milestoneNotifications, "MilestoneNotifications", milestoneNotifications, bool,                  true,                           Truth(),               15) \
    KEY(skin,                   "Skin",                   skin,                   QString,               QStringLiteral("harbour-blue"), ChosenText(),          16) \
    KEY(showMeters,             "ShowMeters",             showMeters,             bool,                  true,                           CheckState(),          17) \
    KEY(language,               "Language",               language,               QString,               QString(),                      LanguageCode(),        18)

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

// Each setting's key, for the few readers that need one setting alone.
namespace ProgramKey {
#define STUBWATCH_PROGRAM_KEY_OF(name, key, member, type, def, rule, written) inline constexpr char name[] = key;
STUBWATCH_PROGRAM_KEYS(STUBWATCH_PROGRAM_KEY_OF)
#undef STUBWATCH_PROGRAM_KEY_OF
} // namespace ProgramKey

// The main window's top-left corner in twips, each edge as stored: an edge the file does not hold
// is left to start-up, which centres the window there.
struct WindowPlace
{
    std::optional<double> left;
    std::optional<double> top;

    // The place, an edge not stored taken from fallback.
    QPointF orElse(const QPointF &fallback) const { return {left.value_or(fallback.x()), top.value_or(fallback.y())}; }
    bool operator==(const WindowPlace &) const = default;
};

// The program-wide options of the "stubwatch" section. windowWide shows the quit details to the
// right, windowTall the band below.
struct ProgramOptions
{
    int iconSpeed;
    bool soundEffects;
    HotKey hotKey;
    QString hotKeyUnavailableTold;
    bool hotKeyNotHeldTold;
    QString viceName;
    WindowPlace windowPlace;
    bool windowVisible;
    bool alwaysOnTop;
    std::optional<bool> windowWide;
    std::optional<bool> windowTall;
    bool milestoneNotifications;
    QString skin;
    bool showMeters;
    QString language;

    // Every option at its default, as the table gives it.
    ProgramOptions();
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
