#pragma once

#include "engine/HotKey.h"
#include "engine/OleDate.h"
#include "settings/SettingsFile.h"

#include <QString>

// The keys of the "stubwatch" section, one line each: the key, which is also the name of the
// ProgramOptions member holding its value; the member's type; its default; how a stored value is
// read (ValueRule below); its place in the shutdown writing order. Start-up reads them in the order
// listed. An empty default is one that start-up computes (the window's place, the fold states).
//
//   KEY(name,              type,    default,                         rule,              written)
#define STUBWATCH_PROGRAM_KEYS(KEY)                                                                \
    KEY(gIconSpeed,          qint16,  2,                               WholeNumberIn(0, 3),   5)  \
    KEY(SoundEffects,        bool,    true,                            CheckState(),          6)  \
    KEY(CkAlt,               bool,    kDefaultHotKey.alt,              CheckState(),          1)  \
    KEY(CkCtrl,              bool,    kDefaultHotKey.ctrl,             CheckState(),          2)  \
    KEY(CkShift,             bool,    kDefaultHotKey.shift,            CheckState(),          3)  \
    KEY(VBHotKey1,           qint16,  qint16(kDefaultHotKey.key),      WholeNumberIn(0, 255), 4)  \
    KEY(HotKeyUnavailableTold, QString, QString(),                     HeldText(),            14) \
    KEY(gCurrentPoison,      QString, QStringLiteral("Smoking"),       HeldText(),            7)  \
    KEY(gCurrentTop,         QString, QString(),                       HeldText(),            8)  \
    KEY(gCurrentLeft,        QString, QString(),                       HeldText(),            9)  \
    KEY(gCurrentVisible,     QString, QStringLiteral("True"),          HeldText(),            10) \
    KEY(gCurrentAlwaysOnTop, QString, QStringLiteral("False"),         HeldText(),            11) \
    KEY(gMaxed,              QString, QString(),                       HeldText(),            12) \
    KEY(gMaxedUpDown,        QString, QString(),                       HeldText(),            13) \
    KEY(MilestoneNotifications, bool, true,                            Truth(),               15) \
    KEY(Skin,                QString, QStringLiteral("harbour-blue"),  ChosenText(),          16) \
    KEY(ShowMeters,          bool,    true,                            CheckState(),          17)

// How a stored value of the section is taken. A value that is empty, or that its rule cannot read,
// leaves the member as it was, which is its default.
struct WholeNumberIn // a whole number within [min, max] (a 16-bit member)
{
    qint32 min, max;
};
struct CheckState // a check box's value: 0 clear, 1 set, 2 greyed (which counts as set)
{
};
struct HeldText // the text as it is; the reader of the member interprets it
{
};
struct Truth // "True" or "False", as ReadTruth reads it
{
};
struct ChosenText // the text as it is, an empty one too: empty is a choice of its own
{
};

// The program-wide options of the "stubwatch" section, each member named after its key. Its
// initial values are the defaults; gCurrentVisible, for one, shows the window only when exactly
// "True", and gCurrentTop and gCurrentLeft are twips in the position form, read as leading number.
struct ProgramOptions
{
#define STUBWATCH_PROGRAM_MEMBER(name, type, def, rule, written) type name = def;
    STUBWATCH_PROGRAM_KEYS(STUBWATCH_PROGRAM_MEMBER)
#undef STUBWATCH_PROGRAM_MEMBER
};

inline const QString kProgramSection = QStringLiteral("stubwatch");

// Reads the section in start-up order; a value that cannot be read, or lies outside its range,
// keeps the value held in options.
void ReadProgramSettings(const SettingsFile &file, ProgramOptions &options);
// Writes the section in shutdown order, as one replacement of the file.
void WriteProgramSettings(SettingsFile &file, const ProgramOptions &options);

// The stored vice's name as it is, empty included; the default when the key is missing.
QString ReadStoredViceName(const SettingsFile &file);
// The skin the windows wear: a skin's id, empty for the desktop's own frames; the default skin
// when the key is missing.
QString ReadSkinChoice(const SettingsFile &file);

// The first-start record: present once the program has started before.
bool HasFirstStartRecord(const SettingsFile &file);
void WriteFirstStartRecord(SettingsFile &file, OleDate now);
