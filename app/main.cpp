#include "app/CommandLine.h"
#include "app/ProgramMain.h"
#include "app/StatusCommand.h"
#include "desktop/Translations.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Help, the version, a mistake in the arguments, the figures: answered on the terminal, with no
// display needed.
int answerWithoutWindow(const CommandLine &command, int argc, char **argv)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Stubwatch"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STUBWATCH_VERSION));
    // The answers speak the language the tooltip speaks.
    Translations::Install(ReadLanguageChoice(SettingsFile()));
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        out << CommandLineHelp();
        return ExitCode::kDone;
    case CommandLine::Action::ShowVersion:
        out << "Stubwatch " << QStringLiteral(STUBWATCH_VERSION) << '\n';
        return ExitCode::kDone;
    case CommandLine::Action::Mistake:
        // Read again now that the translations are in: the first reading came before them.
        err << "stubwatch: " << ParseCommandLine(QCoreApplication::arguments()).mistake << '\n'
            << QCoreApplication::translate("CommandLine", "Try 'stubwatch --help' for the options.") << '\n';
        return ExitCode::kMistake;
    default:
        return RunStatusCommand(command, SettingsFile::defaultPath(), out, err);
    }
}

// The folders the program module may be in: beside the program (the build), then where the
// package installs it.
std::vector<std::string> moduleFolders()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path dir = self.parent_path();
    return {dir.string(), (dir / STUBWATCH_MODULES_FROM_BINARY).lexically_normal().string()};
}

int runProgram(int argc, char **argv, bool atLogin)
{
    std::string errors;
    for (const std::string &folder : moduleFolders()) {
        const std::string path = folder + '/' + kProgramModuleName;
        // Never closed: the program lives in it until the process ends.
        if (void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (const auto run = reinterpret_cast<RunProgram>(dlsym(module, kRunProgram)))
                return run(argc, argv, atLogin);
        }
        if (std::filesystem::exists(path))
            errors += std::string("; ") + dlerror();
    }
    std::fprintf(stderr, "stubwatch: the program's module %s cannot be loaded (Stubwatch is not installed whole)%s\n",
                 kProgramModuleName, errors.c_str());
    return ExitCode::kFileProblem;
}

} // namespace

int main(int argc, char **argv)
{
    const CommandLine command = ParseCommandLine(argumentsOf(argc, argv));
    if (command.action != CommandLine::Action::RunProgram)
        return answerWithoutWindow(command, argc, argv);
    return runProgram(argc, argv, command.atLogin);
}
