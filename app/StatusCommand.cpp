#include "app/StatusCommand.h"

#include <QDeadlineTimer>
#include <QTextStream>
#include <QThread>

namespace {

const QString kNotYet = QStringLiteral("%1 is not available in this version of Stubwatch.");

// Writes what a run gave; the message only when it differs from the one told last, so that a
// followed file that stays unreadable is said once.
void tell(const CommandOutput &output, QTextStream &out, QTextStream &err, QString *lastError = nullptr)
{
    if (!output.text.isEmpty()) {
        out << output.text << '\n';
        out.flush();
    }
    if (!output.error.isEmpty() && (!lastError || *lastError != output.error)) {
        err << "stubwatch: " << output.error << '\n';
        err.flush();
    }
    if (lastError)
        *lastError = output.error;
}

} // namespace

CommandOutput ComputeStatus(const QString &, const QString &, StatusFormat)
{
    return {ExitCode::kMistake, QString(), kNotYet.arg(QStringLiteral("--status"))};
}

CommandOutput ExportAttempts(const QString &, const QString &, const QString &)
{
    return {ExitCode::kMistake, QString(), kNotYet.arg(QStringLiteral("--export"))};
}

int RunStatusCommand(const CommandLine &command, const QString &settingsPath, QTextStream &out, QTextStream &err)
{
    if (command.action == CommandLine::Action::Export) {
        const CommandOutput output = ExportAttempts(settingsPath, command.vice, command.exportFile);
        tell(output, out, err);
        return output.exitCode;
    }
    if (!command.follow) {
        const CommandOutput output = ComputeStatus(settingsPath, command.vice, command.format);
        tell(output, out, err);
        return output.exitCode;
    }
    // A panel reads one line per interval until it ends the process. A file that cannot be read
    // for a moment (a sync tool replacing it) passes; a mistake in the request does not.
    QString lastError;
    for (;;) {
        const QDeadlineTimer next(std::chrono::seconds(command.intervalSeconds));
        const CommandOutput output = ComputeStatus(settingsPath, command.vice, command.format);
        tell(output, out, err, &lastError);
        if (output.exitCode == ExitCode::kMistake)
            return output.exitCode;
        QThread::msleep(quint64(std::max<qint64>(0, next.remainingTime())));
    }
}
