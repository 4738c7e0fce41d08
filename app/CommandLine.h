#pragma once

#include <QString>
#include <QStringList>

// The forms --status prints the figures in.
enum class StatusFormat { Text, Json, Waybar, I3blocks, Polybar };

// What one start of the program is asked to do, read from its arguments before anything needs a
// display.
struct CommandLine
{
    enum class Action {
        RunProgram,  // the program with its window and tray icon
        ShowHelp,    // --help
        ShowVersion, // --version
        PrintStatus, // --status: the figures, once or (--follow) until ended
        Export,      // --export FILE
        Mistake,     // arguments that make no sense: told, exit 2
    };

    Action action = Action::RunProgram;
    // --autostart, the login entry's start: into the tray, and nothing at all when a copy runs.
    bool atLogin = false;
    // --vice NAME, as the vice list names it; empty for the current vice.
    QString vice;
    StatusFormat format = StatusFormat::Text;
    bool follow = false;
    int intervalSeconds = 1;
    QString exportFile;
    // For Action::Mistake: what is wrong, one sentence.
    QString mistake;
};

// arguments as main() has them, the program's own path first. Qt's own options (-platform,
// -style, -session and the others QApplication takes) are accepted, to be read by QApplication.
CommandLine ParseCommandLine(const QStringList &arguments);

// The text of --help.
QString CommandLineHelp();

// The exit codes of every start that ends without running the program.
namespace ExitCode {
inline constexpr int kDone = 0;
inline constexpr int kFileProblem = 1; // a file that cannot be read or written
inline constexpr int kMistake = 2;     // bad arguments, a vice that does not exist
} // namespace ExitCode
