#include "app/StatusCommand.h"

#include "engine/HotPasteSentence.h"
#include "engine/LocaleText.h"
#include "engine/MeterTick.h"
#include "engine/Rounding.h"
#include "settings/AttemptHistory.h"
#include "settings/HistoryExport.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsFile.h"
#include "settings/ViceSettings.h"
#include "vices/ViceCaptions.h"
#include "vices/ViceCatalogue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

QString translated(const char *text) { return QCoreApplication::translate("StatusCommand", text); }

// What became of a write to stdout: written, its reader gone (a closed pipe), or failed otherwise.
enum class Written { Ok, ReaderGone, Failed };

// Writes what a run gave; the message only when it differs from the one told last, so that a
// followed file that stays unreadable is said once.
Written tell(const CommandOutput &output, QTextStream &out, QTextStream &err, QString *lastError = nullptr)
{
    Written written = Written::Ok;
    if (!output.text.isEmpty() || !output.data.isEmpty()) {
        errno = 0;
        if (!output.text.isEmpty())
            out << output.text << '\n';
        out << QString::fromUtf8(output.data);
        out.flush();
        if (out.status() != QTextStream::Ok)
            written = errno == EPIPE ? Written::ReaderGone : Written::Failed;
    }
    if (!output.error.isEmpty() && (!lastError || *lastError != output.error)) {
        err << "stubwatch: " << output.error << '\n';
        err.flush();
    }
    if (lastError)
        *lastError = output.error;
    if (written == Written::Failed) {
        err << "stubwatch: "
            << translated(QT_TRANSLATE_NOOP("StatusCommand", "Standard output could not be written: %1."))
                   .arg(QString::fromLocal8Bit(std::strerror(errno ? errno : EIO)))
            << '\n';
        err.flush();
    }
    return written;
}

CommandOutput failure(int exitCode, const QString &error)
{
    CommandOutput output;
    output.exitCode = exitCode;
    output.error = error;
    return output;
}

QString notRegular(const QString &path)
{
    return translated(QT_TRANSLATE_NOOP("StatusCommand", "%1 is not a regular file (it is a named pipe, a device or "
                                                         "a socket), so Stubwatch does not open it."))
        .arg(path);
}

// Why the settings file cannot be read, or nothing when it can. Only a regular file is opened,
// for reading only: no lock, no write; a FIFO would wait for a writer.
std::optional<QString> unreadable(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return translated(QT_TRANSLATE_NOOP("StatusCommand",
                                                "There is no settings file at %1: Stubwatch has not been started "
                                                "yet, or the file was moved."))
                .arg(path);
        // A folder on the way that cannot be entered, say.
        return translated(QT_TRANSLATE_NOOP("StatusCommand", "The settings file %1 cannot be read: %2."))
            .arg(path, QString::fromLocal8Bit(std::strerror(err)));
    }
    if (S_ISDIR(st.st_mode))
        return translated(QT_TRANSLATE_NOOP("StatusCommand", "%1 is a folder, not a settings file.")).arg(path);
    if (!S_ISREG(st.st_mode))
        return notRegular(path);
    if (st.st_size > SettingsFile::kMaxFileSize)
        return translated(QT_TRANSLATE_NOOP("StatusCommand", "%1 is too large to be a settings file.")).arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return translated(QT_TRANSLATE_NOOP("StatusCommand", "The settings file %1 cannot be read: %2."))
            .arg(path, file.errorString());
    return std::nullopt;
}

// The vice list's entry for a name typed on the command line: the exact text, else the one entry
// that matches without regard to case.
std::optional<int> listEntry(const QString &name)
{
    const auto &texts = ViceListTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == name)
            return int(i);
    std::optional<int> found;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].compare(name, Qt::CaseInsensitive) == 0) {
            if (found)
                return std::nullopt;
            found = int(i);
        }
    }
    return found;
}

QString knownVices()
{
    QStringList names;
    for (const QString &t : ViceListTexts())
        names << QStringLiteral("'%1'").arg(t);
    return names.join(QStringLiteral(", "));
}

// The vice a run is about: its list entry (-1 for none, which counts as the custom vice, as at
// start-up) and its settings section.
struct ChosenVice
{
    int index = -1;
    QString section;
};

std::optional<ChosenVice> chooseVice(const SettingsFile &file, const QString &asked)
{
    if (!asked.isEmpty()) {
        const std::optional<int> entry = listEntry(asked);
        if (!entry)
            return std::nullopt;
        return ChosenVice{*entry, ViceListTexts()[size_t(*entry)]};
    }
    const QString stored = ReadStoredViceName(file);
    ChosenVice chosen;
    const auto &texts = ViceListTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == stored)
            chosen.index = int(i);
    chosen.section = stored.isEmpty() || IsEarlierCustomViceName(stored) ? kCustomViceName : stored;
    return chosen;
}

// The vice's words and defaults, as switching to it gives them.
ViceDefinition definitionOf(const SettingsFile &file, int index)
{
    if (index < 0 || index >= int(ViceCatalogue().size()))
        return LoadCustomViceDefinition(file, kCustomViceName);
    return DefinitionOf(ViceCatalogue()[size_t(index)]);
}

// What the first tick of the running program shows for the vice.
struct StatusFigures
{
    QString vice;      // the list text, the section's name
    QString viceWords; // what it counts ("Cigarettes")
    OleDate quitMoment;
    MeterFigures shown;
    MeterHeadings headings;
    QString sentence;
    // The milestones ahead, counting up only.
    qint64 nextUnits = 0;
    double nextMoney = 0;
    OleDate nextTime;
};

StatusFigures figuresOf(const SettingsFile &file, const ChosenVice &chosen, OleDate now)
{
    const ViceDefinition d = definitionOf(file, chosen.index);
    ProgramOptions options;
    ReadProgramSettings(file, options);

    // The section over the vice as switching to it leaves the window; now for a vice never used.
    struct Now final : Clock
    {
        OleDate at;
        OleDate now() const override { return at; }
    } clock;
    clock.at = now;
    StoredVice current;
    current.quitDate = now.date();
    current.quitTime = now.time();
    current.amountText = d.quantity;
    current.slippageText = d.slippage;
    current.priceText = d.price;
    const StoredVice stored = ReadStoredVice(file, chosen.section, current,
                                             {d.quantity, d.slippage, d.price}, clock);

    // The model the window would count with, and its first tick.
    MeterModel model;
    model.applyVice(MeteredViceOf(d));
    model.load(stored, stored.timeUnit, stored.milestones);
    model.setMetersShown(options.showMeters);
    model.setHeadings(MeterHeadingsFor(model, now));
    MeterProgress progress;
    const MeterReading reading = MeterTick(model, progress, now);

    StatusFigures f;
    f.vice = chosen.section;
    f.viceWords = d.vice;
    f.quitMoment = model.quit().quitMoment();
    f.shown = reading.figures;
    f.headings = model.headings();
    f.sentence = HotPasteSentence(ShownSentenceParts(f.headings, f.shown));

    if (!f.headings.countingDown) {
        // The next of each, in the steps the tick left.
        const MilestoneState &m = *reading.records;
        const auto next = [](double value, double step) { return step * (std::floor(value / step) + 1); };
        f.nextUnits = qint64(next(f.shown.units, m.unitsMilestoneStep));
        f.nextMoney = next(f.shown.moneySaved.value_or(0), m.moneyMilestoneStep);
        f.nextTime = f.quitMoment.addSeconds(qint64(next(double(f.shown.elapsedSeconds), m.timeMilestoneStep)));
    }
    return f;
}

QString jsonLine(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString statusJson(const StatusFigures &f)
{
    const MeterFigures &shown = f.shown;
    const std::optional<double> &money = shown.moneySaved;
    const bool countingDown = f.headings.countingDown;
    QJsonObject o{
        {QStringLiteral("vice"), f.vice},
        {QStringLiteral("counts"), f.viceWords},
        {QStringLiteral("quitMoment"), LocalMoment::at(f.quitMoment).isoText()},
        {QStringLiteral("countingDown"), countingDown},
        {QStringLiteral("seconds"), shown.elapsedSeconds},
        {QStringLiteral("time"), shown.timeText},
        {QStringLiteral("shortTime"), shown.shortTimeText},
        {QStringLiteral("timeHeading"), f.headings.time},
        {QStringLiteral("units"), shown.units},
        {QStringLiteral("unitsText"), shown.unitsText},
        {QStringLiteral("unitsHeading"), f.headings.units},
        {QStringLiteral("money"), money ? QJsonValue(RoundDecimalsHalfEven(*money, 2)) : QJsonValue()},
        {QStringLiteral("moneyText"), shown.moneyText},
        {QStringLiteral("moneyHeading"), f.headings.money},
        {QStringLiteral("currency"), Currency::ofLocale().name()},
        {QStringLiteral("text"), f.sentence},
    };
    if (countingDown) {
        o.insert(QStringLiteral("nextMilestones"), QJsonValue());
    } else {
        o.insert(QStringLiteral("nextMilestones"),
                 QJsonObject{{QStringLiteral("units"), f.nextUnits},
                             {QStringLiteral("money"), money ? QJsonValue(f.nextMoney) : QJsonValue()},
                             {QStringLiteral("time"), LocalMoment::at(f.nextTime).isoText()}});
    }
    return jsonLine(o);
}

// Text as Pango markup shows it as it is: "M&Ms", the custom vice's "<tm>".
QString markupEscaped(QString text)
{
    return text.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

QString statusLine(const StatusFigures &f, StatusFormat format, bool following)
{
    switch (format) {
    case StatusFormat::Text:
        return f.sentence;
    case StatusFormat::Json:
        return statusJson(f);
    case StatusFormat::Waybar:
        // waybar shows text, tooltip and alt as Pango markup; the class names a style.
        return jsonLine({{QStringLiteral("text"), markupEscaped(f.shown.tooltip)},
                         {QStringLiteral("tooltip"), markupEscaped(f.sentence)},
                         {QStringLiteral("class"), f.headings.countingDown ? QStringLiteral("counting-down")
                                                                           : QStringLiteral("counting-up")},
                         {QStringLiteral("alt"), markupEscaped(f.vice)}});
    case StatusFormat::I3blocks:
        // full_text, then short_text for a narrow bar; a persistent block takes each line whole.
        return following ? f.shown.tooltip : f.shown.tooltip + u'\n' + f.shown.shortTimeText;
    case StatusFormat::Polybar: {
        // Polybar reads "%{" as the start of a format tag.
        QString line = f.shown.tooltip;
        return line.replace(u'%', QStringLiteral("%%"));
    }
    }
    return f.sentence;
}

} // namespace

CommandOutput ComputeStatus(const QString &settingsPath, const QString &vice, StatusFormat format,
                            const Clock &clock, bool following)
{
    if (const std::optional<QString> problem = unreadable(settingsPath))
        return failure(ExitCode::kFileProblem, *problem);
    SettingsFile file(settingsPath);
    const std::optional<ChosenVice> chosen = chooseVice(file, vice);
    if (!chosen)
        return failure(ExitCode::kMistake,
                       translated(QT_TRANSLATE_NOOP("StatusCommand", "There is no vice '%1': give one of %2."))
                           .arg(vice, knownVices()));
    CommandOutput output;
    output.text = statusLine(figuresOf(file, *chosen, clock.now()), format, following);
    return output;
}

CommandOutput ComputeStatus(const QString &settingsPath, const QString &vice, StatusFormat format)
{
    return ComputeStatus(settingsPath, vice, format, SystemClock());
}

CommandOutput ExportAttempts(const QString &settingsPath, const QString &vice, const QString &target)
{
    if (const std::optional<QString> problem = unreadable(settingsPath))
        return failure(ExitCode::kFileProblem, *problem);
    const bool toStdout = target == QLatin1String("-");
    const QFileInfo targetInfo(target);
    if (!toStdout && targetInfo.exists()) {
        if (targetInfo.canonicalFilePath() == QFileInfo(settingsPath).canonicalFilePath())
            return failure(ExitCode::kMistake,
                           translated(QT_TRANSLATE_NOOP("StatusCommand",
                                                        "The attempts go to a file of their own, not over the "
                                                        "settings file %1."))
                               .arg(settingsPath));
        // A device or a pipe would be replaced by a regular file.
        if (!targetInfo.isFile())
            return failure(ExitCode::kFileProblem,
                           translated(QT_TRANSLATE_NOOP("StatusCommand",
                                                        "%1 is not a regular file, so the attempts do not go there; "
                                                        "give a file's name, or - for standard output."))
                               .arg(target));
    }
    SettingsFile file(settingsPath);
    const AttemptHistory history(file);
    QList<Attempt> attempts;
    QStringList vices(ViceListTexts().begin(), ViceListTexts().end());
    if (vice.isEmpty()) {
        attempts = history.attempts();
    } else {
        const std::optional<int> entry = listEntry(vice);
        if (!entry)
            return failure(ExitCode::kMistake,
                           translated(QT_TRANSLATE_NOOP("StatusCommand", "There is no vice '%1': give one of %2."))
                               .arg(vice, knownVices()));
        vices = {ViceListTexts()[size_t(*entry)]};
        attempts = history.attemptsOf(vices.first());
    }
    const bool csv = targetInfo.suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
    QByteArray bytes;
    if (csv) {
        bytes = HistoryCsv(attempts);
    } else {
        // The History window's document: the quit details and the options as the file keeps them.
        DataDocument document = DataDocument::ofAttempts(attempts);
        AddStoredSettings(document, file.text(), vices);
        bytes = DataJson(document);
    }
    if (toStdout) {
        CommandOutput output;
        output.data = bytes;
        return output;
    }
    // Whole or not at all: a backup taken by a timer must never be left half-written.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return failure(ExitCode::kFileProblem,
                       translated(QT_TRANSLATE_NOOP("StatusCommand", "%1 could not be written: %2."))
                           .arg(target, out.errorString()));
    return {};
}

int RunStatusCommand(const CommandLine &command, const QString &settingsPath, QTextStream &out, QTextStream &err)
{
    if (command.action == CommandLine::Action::Export) {
        const CommandOutput output = ExportAttempts(settingsPath, command.vice, command.exportFile);
        return tell(output, out, err) == Written::Ok ? output.exitCode : ExitCode::kFileProblem;
    }
    if (!command.follow) {
        const CommandOutput output = ComputeStatus(settingsPath, command.vice, command.format);
        return tell(output, out, err) == Written::Ok ? output.exitCode : ExitCode::kFileProblem;
    }
    // A panel reads one line per interval until it ends the process, or closes its end of the
    // pipe: then the next line cannot be written, SIGPIPE or not, and following is over. A file
    // that cannot be read for a moment (a sync tool replacing it) passes; a mistake in the
    // request does not.
    QString lastError;
    const SystemClock clock;
    for (;;) {
        const QDeadlineTimer next(std::chrono::seconds(command.intervalSeconds));
        const CommandOutput output = ComputeStatus(settingsPath, command.vice, command.format, clock, true);
        switch (tell(output, out, err, &lastError)) {
        case Written::Ok:
            break;
        case Written::ReaderGone:
            return ExitCode::kDone;
        case Written::Failed:
            return ExitCode::kFileProblem;
        }
        if (output.exitCode == ExitCode::kMistake)
            return output.exitCode;
        QThread::msleep(quint64(std::max<qint64>(0, next.remainingTime())));
    }
}
