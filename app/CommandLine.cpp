/*
 * Turns the program's arguments into one CommandLine value and builds the help text from the same
 * set of options. ParseCommandLine registers the options with a Qt parser, then checks in stages:
 * syntax, help and version, stray words, combinations, and last the values. The first check that
 * fails ends the work with a Mistake and one translated sentence. Nothing is printed or ended
 * here; the caller acts on the result. Options are built anew in each call, so their descriptions
 * follow the translations installed at that moment.
 */
#include "app/CommandLine.h"

#include "desktop/Autostart.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

// In the user's language once a QCoreApplication holds the translations; English before.
QString translated(const char *text) { return QCoreApplication::translate("CommandLine", text); }

// In seconds, 86400, and itself still allowed.
constexpr int kLongestInterval = 24 * 60 * 60;

// The names are also written out in the help of --format and in the message for an unknown format,
// so a new entry needs both texts changed, and a case in statusLine().
const std::array<std::pair<const char *, StatusFormat>, 5> kFormats = {{
    {"text", StatusFormat::Text},
    {"json", StatusFormat::Json},
    {"waybar", StatusFormat::Waybar},
    {"i3blocks", StatusFormat::I3blocks},
    {"polybar", StatusFormat::Polybar},
}};

// The options QGuiApplication, QApplication and Qt's X11 platform take out of the arguments
// themselves: a session manager restarts the program with -session, a user may give -style.
const std::array<const char *, 17> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "name", "visual", "geometry",
    "icon", "title", "style", "stylesheet", "qmljsdebugger",
};
// These take no value. Among the options with a value, -reverse would swallow the argument after
// it, so "-reverse --status" would lose --status.
const std::array<const char *, 6> kQtFlags = {"reverse", "nograb", "dograb", "sync", "testability", "widgetcount"};

// The member initialisers do the work: QT_TRANSLATE_NOOP only marks a text for the translation
// tools, and translated() looks it up when the object is made. The context in each mark must stay
// "CommandLine", the one translated() asks for, or the text stays English.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            translated(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and ends."))};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Shows the version of Stubwatch and ends."))};
    // Option names are given to Qt without dashes, so the two leading ones of the login argument
    // are cut off. Sharing that constant keeps the login entry and the parser in step.
    QCommandLineOption autostart{
        Autostart::kLoginArgument.mid(2),
        translated(QT_TRANSLATE_NOOP("CommandLine", "Starts in the notification area, as the login entry does. When "
                                                    "Stubwatch runs already, nothing happens."))};
    QCommandLineOption status{
        QStringLiteral("status"),
        translated(QT_TRANSLATE_NOOP("CommandLine",
                                     "Prints the figures of the current vice and ends. Reads the settings "
                                     "file only: works whether Stubwatch runs or not, without a display."))};
    // The last text names the value in the help, and its presence is what makes the parser expect
    // a value.
    QCommandLineOption vice{
        QStringLiteral("vice"),
        translated(QT_TRANSLATE_NOOP("CommandLine", "With --status or --export: the vice as the vice list names it, "
                                                    "instead of the current one.")),
        translated(QT_TRANSLATE_NOOP("CommandLine", "name"))};
    QCommandLineOption format{
        QStringLiteral("format"),
        translated(QT_TRANSLATE_NOOP("CommandLine", "With --status: text (the hotpaste sentence, the default), json, "
                                                    "waybar, i3blocks or polybar.")),
        translated(QT_TRANSLATE_NOOP("CommandLine", "format"))};
    QCommandLineOption follow{QStringLiteral("follow"),
                              translated(QT_TRANSLATE_NOOP(
                                  "CommandLine", "With --status: prints a line every second until ended or until "
                                                 "nothing reads the lines any more, reading the settings file again "
                                                 "when it changes."))};
    QCommandLineOption interval{
        QStringLiteral("interval"),
        translated(QT_TRANSLATE_NOOP("CommandLine", "With --follow: the seconds between two lines (1 by default).")),
        translated(QT_TRANSLATE_NOOP("CommandLine", "seconds"))};
    QCommandLineOption exportFile{
        QStringLiteral("export"),
        translated(QT_TRANSLATE_NOOP("CommandLine", "Writes the quit attempts to file, as CSV when its name ends in "
                                                    ".csv and otherwise as JSON with the quit details and the options, "
                                                    "and ends; - writes the JSON to standard output. Reads the settings "
                                                    "file only.")),
        translated(QT_TRANSLATE_NOOP("CommandLine", "file"))};

    // Reading single-dash words as long options also means that short ones cannot be joined: -h
    // works, but -hv is taken as one unknown option "hv".
    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(translated(QT_TRANSLATE_NOOP(
            "CommandLine", "Stubwatch keeps you company after you quit smoking or another habit: the time since, "
                           "what you did not consume and the money saved, live in a window and in the tray.")));
        // Qt's own options come with one dash, as -platform or -session.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // The help lists the options in this order. They go in before Qt's names because the
        // parser refuses a name already taken, with no more than a warning.
        parser.addOptions({help, version, autostart, status, vice, format, follow, interval, exportFile});
        for (const char *name : kQtOptionsWithValue) {
            // The value name makes "-platform xcb" take both words; without it "xcb" would be left
            // over and refused as a stray argument.
            QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
        }
        for (const char *name : kQtFlags) {
            QCommandLineOption qt(QString::fromLatin1(name));
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
        }
    }
};

CommandLine only(CommandLine::Action action)
{
    CommandLine c;
    c.action = action;
    return c;
}

// Starts from a fresh CommandLine, so nothing read before the mistake reaches the caller.
CommandLine mistake(const QString &what)
{
    CommandLine c = only(CommandLine::Action::Mistake);
    c.mistake = what;
    return c;
}

// For a message: "format" and "follow" become "--format, --follow".
QString optionList(const QStringList &names)
{
    QStringList dashed;
    for (const QString &n : names)
        dashed << QStringLiteral("--") + n;
    return dashed.join(QStringLiteral(", "));
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    const Options o;
    QCommandLineParser parser;
    o.addTo(parser);
    // parse() only reports an error, where process() would print it and end the program itself.
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    // Comes before the checks of combinations, so "--help --follow" still shows the help. An
    // unknown option is told first all the same, since parsing has failed by then.
    if (parser.isSet(o.help))
        return only(CommandLine::Action::ShowHelp);
    if (parser.isSet(o.version))
        return only(CommandLine::Action::ShowVersion);
    if (!parser.positionalArguments().isEmpty())
        return mistake(translated(QT_TRANSLATE_NOOP("CommandLine", "Stubwatch takes no argument but options: '%1'."))
                           .arg(parser.positionalArguments().constFirst()));

    // The action stays RunProgram until the end of the function.
    CommandLine c;
    c.atLogin = parser.isSet(o.autostart);
    const bool status = parser.isSet(o.status);
    const bool exporting = parser.isSet(o.exportFile);
    if (status && exporting)
        return mistake(translated(
            QT_TRANSLATE_NOOP("CommandLine", "--status and --export do not go together: give one of them.")));
    if (c.atLogin && (status || exporting))
        return mistake(translated(QT_TRANSLATE_NOOP(
            "CommandLine", "--autostart starts the program and goes with neither --status nor --export.")));

    // Options that only mean something beside another one.
    QStringList statusOnly;
    // Collected first, so that one message names all the options out of place.
    for (const QCommandLineOption *opt : {&o.format, &o.follow, &o.interval})
        if (parser.isSet(*opt))
            statusOnly << opt->names().constFirst();
    if (!status && !statusOnly.isEmpty())
        return mistake(
            translated(QT_TRANSLATE_NOOP("CommandLine", "%1 goes with --status.")).arg(optionList(statusOnly)));
    if (!status && !exporting && parser.isSet(o.vice))
        return mistake(translated(QT_TRANSLATE_NOOP("CommandLine", "--vice goes with --status or --export.")));
    // Reached only with --status present, since --interval without it was refused above.
    if (parser.isSet(o.interval) && !parser.isSet(o.follow))
        return mistake(translated(QT_TRANSLATE_NOOP("CommandLine", "--interval goes with --follow.")));

    // Empty when the option is absent, which means the current vice. An explicit "--vice=" must
    // therefore be refused, or it would quietly pick that one. Whether the name exists is found
    // out later, against the vice list.
    c.vice = parser.value(o.vice);
    if (parser.isSet(o.vice) && c.vice.isEmpty())
        return mistake(translated(QT_TRANSLATE_NOOP("CommandLine", "--vice needs the name of a vice.")));
    if (parser.isSet(o.format)) {
        const QString given = parser.value(o.format);
        bool known = false;
        for (const auto &[name, format] : kFormats) {
            // An exact match: "JSON" is refused.
            if (given == QLatin1String(name)) {
                c.format = format;
                known = true;
            }
        }
        if (!known)
            return mistake(
                translated(QT_TRANSLATE_NOOP("CommandLine",
                                             "Unknown format '%1': give text, json, waybar, i3blocks or polybar."))
                    .arg(given));
    }
    c.follow = parser.isSet(o.follow);
    if (parser.isSet(o.interval)) {
        bool ok = false;
        const QString given = parser.value(o.interval);
        c.intervalSeconds = given.toInt(&ok);
        // 1 and 86400 pass, 0 and 86401 do not; "1.5", "abc" or a number too large for an int
        // leave ok false. The user's text is filled in last, so a "%2" inside it stays as typed.
        if (!ok || c.intervalSeconds < 1 || c.intervalSeconds > kLongestInterval)
            return mistake(
                translated(QT_TRANSLATE_NOOP("CommandLine",
                                             "The interval is a whole number of seconds from 1 to %1, not '%2'."))
                    .arg(kLongestInterval)
                    .arg(given));
    }
    // "-" passes as a name here; ExportAttempts takes it as standard output.
    c.exportFile = parser.value(o.exportFile);
    if (exporting && c.exportFile.isEmpty())
        return mistake(translated(QT_TRANSLATE_NOOP("CommandLine", "--export needs the name of a file.")));

    // With neither option the action remains RunProgram, with or without --autostart.
    if (status)
        c.action = CommandLine::Action::PrintStatus;
    else if (exporting)
        c.action = CommandLine::Action::Export;
    return c;
}

// Needs no arguments, as nothing is parsed. Call it once the translations are installed, or the
// text comes in English.
QString CommandLineHelp()
{
    QCommandLineParser parser;
    Options().addTo(parser);
    return parser.helpText();
}
