#pragma once

#include "engine/OleDate.h"
#include "settings/SettingsFile.h"

#include <QString>

// The program-wide options of the "stubwatch" section. The members' initial values are the
// defaults; reading replaces those whose stored value can be read.
struct ProgramOptions
{
    qint16 gIconSpeed = 2;          // 0..3
    bool SoundEffects = true;
    bool CkAlt = true;
    bool CkCtrl = true;
    bool CkShift = false;
    qint16 VBHotKey1 = 81;          // key code 0..255, Q
    QString gCurrentPoison = QStringLiteral("Smoking");
    QString gCurrentTop;            // twips, position form; read as leading number
    QString gCurrentLeft;
    QString gCurrentVisible = QStringLiteral("True");        // shown only when exactly "True"
    QString gCurrentAlwaysOnTop = QStringLiteral("False");   // on only when exactly "True"
    QString gMaxed;                 // truth text
    QString gMaxedUpDown;
};

inline const QString kProgramSection = QStringLiteral("stubwatch");

// Reads the section in start-up order; a value that cannot be read, or lies outside its range,
// keeps the default held in options.
void ReadProgramSettings(const SettingsFile &file, ProgramOptions &options);
// Writes the section in shutdown order, as one replacement of the file.
void WriteProgramSettings(SettingsFile &file, const ProgramOptions &options);

// The first-start record: present once the program has started before.
bool HasFirstStartRecord(const SettingsFile &file);
void WriteFirstStartRecord(SettingsFile &file, OleDate now);
