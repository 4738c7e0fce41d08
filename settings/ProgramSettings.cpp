#include "settings/ProgramSettings.h"

#include "settings/ValueForms.h"

namespace {

const QString kFirstStartKey = QStringLiteral("FirstStarted");

QString read(const SettingsFile &file, const char *key, const QString &def)
{
    return file.ReadValue(kProgramSection, QString::fromLatin1(key), def);
}

// A check box's value: 0 clear, 1 set, 2 greyed (which counts as set).
void readCheck(const SettingsFile &file, const char *key, bool &target, bool applyEmpty)
{
    const QString v = read(file, key, CheckStateText(target));
    if (v.isEmpty() && !applyEmpty)
        return;
    if (const std::optional<qint32> n = ReadWholeNumber(v, 0, 2))
        target = *n != 0;
}

void readSmall(const SettingsFile &file, const char *key, qint16 &target, qint32 max)
{
    const QString v = read(file, key, WholeNumberText(target));
    if (v.isEmpty())
        return;
    if (const std::optional<qint32> n = ReadWholeNumber(v, 0, max))
        target = qint16(*n);
}

void readText(const SettingsFile &file, const char *key, QString &target)
{
    const QString v = read(file, key, target);
    if (!v.isEmpty())
        target = v;
}

} // namespace

void ReadProgramSettings(const SettingsFile &file, ProgramOptions &o)
{
    readSmall(file, "gIconSpeed", o.gIconSpeed, 3);
    readCheck(file, "SoundEffects", o.SoundEffects, false);
    readCheck(file, "CkAlt", o.CkAlt, true);
    readCheck(file, "CkCtrl", o.CkCtrl, true);
    readCheck(file, "CkShift", o.CkShift, true);
    readSmall(file, "VBHotKey1", o.VBHotKey1, 255);
    readText(file, "gCurrentPoison", o.gCurrentPoison);
    readText(file, "gCurrentTop", o.gCurrentTop);
    readText(file, "gCurrentLeft", o.gCurrentLeft);
    readText(file, "gCurrentVisible", o.gCurrentVisible);
    readText(file, "gCurrentAlwaysOnTop", o.gCurrentAlwaysOnTop);
    readText(file, "gMaxed", o.gMaxed);
    readText(file, "gMaxedUpDown", o.gMaxedUpDown);
}

void WriteProgramSettings(SettingsFile &file, const ProgramOptions &o)
{
    file.WriteValues(kProgramSection, {
                                          {QStringLiteral("CkAlt"), CheckStateText(o.CkAlt)},
                                          {QStringLiteral("CkCtrl"), CheckStateText(o.CkCtrl)},
                                          {QStringLiteral("CkShift"), CheckStateText(o.CkShift)},
                                          {QStringLiteral("VBHotKey1"), WholeNumberText(o.VBHotKey1)},
                                          {QStringLiteral("gIconSpeed"), WholeNumberText(o.gIconSpeed)},
                                          {QStringLiteral("SoundEffects"), CheckStateText(o.SoundEffects)},
                                          {QStringLiteral("gCurrentPoison"), o.gCurrentPoison},
                                          {QStringLiteral("gCurrentTop"), o.gCurrentTop},
                                          {QStringLiteral("gCurrentLeft"), o.gCurrentLeft},
                                          {QStringLiteral("gCurrentVisible"), o.gCurrentVisible},
                                          {QStringLiteral("gCurrentAlwaysOnTop"), o.gCurrentAlwaysOnTop},
                                          {QStringLiteral("gMaxed"), o.gMaxed},
                                          {QStringLiteral("gMaxedUpDown"), o.gMaxedUpDown},
                                      });
}

bool HasFirstStartRecord(const SettingsFile &file)
{
    return !file.ReadValue(kProgramSection, kFirstStartKey, QString()).isEmpty();
}

void WriteFirstStartRecord(SettingsFile &file, OleDate now)
{
    file.WriteValue(kProgramSection, kFirstStartKey, DateText(now.date()) + u'T' + TimeText(now.time()));
}
