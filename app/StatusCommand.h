#pragma once

#include "app/CommandLine.h"

#include <QString>

class Clock;
class QTextStream;

// What one run of a command without a window gives: the text for stdout (lines without their
// last line break), or a message for stderr, and the exit code.
struct CommandOutput
{
    int exitCode = ExitCode::kDone;
    QString text;
    QString error;
    // Bytes for stdout as they are, after text (--export -).
    QByteArray data;
};

// The figures of a vice as --status prints them, from the settings file at settingsPath as it is
// now: read only, never written or locked, whether the program runs or not. vice is the vice
// list's name, or empty for the current vice. A vice that does not exist is a mistake
// (ExitCode::kMistake), a file that cannot be read a file problem (ExitCode::kFileProblem).
// following: the line is one of many a panel reads as they come (i3blocks takes one line each).
CommandOutput ComputeStatus(const QString &settingsPath, const QString &vice, StatusFormat format,
                            const Clock &clock, bool following = false);
CommandOutput ComputeStatus(const QString &settingsPath, const QString &vice, StatusFormat format);

// --export: the quit attempts from the settings file at settingsPath into file, CSV when its name
// ends in .csv and otherwise the History window's JSON document (the quit details and the options
// that travel with the attempts), or into the output's data for "-"; the settings file only read.
// An existing file that is not a regular one (a device, a pipe) is never replaced.
CommandOutput ExportAttempts(const QString &settingsPath, const QString &vice, const QString &file);

// --status (once, or with --follow a line every interval until the process is ended) and
// --export; the exit code.
int RunStatusCommand(const CommandLine &command, const QString &settingsPath, QTextStream &out, QTextStream &err);
