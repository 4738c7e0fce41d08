/*
 * Switches the start at login on and off through one desktop entry file, and tells which it is.
 * The file is the only state: isOn() reads it afresh at each call, and setOn() either replaces it
 * whole or deletes it. Writing first makes the missing folders, then builds the text with the
 * program's path escaped for the Exec line. A step that fails returns false with a translated
 * reason for the user.
 */
#include "desktop/Autostart.h"

#include "desktop/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

// A value of type string in a desktop entry: backslash and control characters escaped.
QString escapeString(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// Each missing folder on the way is made (private to the user); the reason says which one failed.
bool makeFolder(const QString &folder, QString &reason)
{
    // The path is built up again from the root, so folder must be absolute; write() sees to that
    // with absolutePath().
    const QString clean = QDir::cleanPath(folder);
    QString path;
    for (const QString &part : clean.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        const QFileInfo fi(path);
        if (fi.isDir())
            continue;
        // exists() follows links and is false for one that leads nowhere, so isSymLink() is asked
        // as well.
        if (fi.exists() || fi.isSymLink()) {
            reason = QCoreApplication::translate("Autostart", "Cannot create the folder %1: %2 is not a folder.")
                         .arg(clean, path);
            return false;
        }
        // EEXIST is no failure: another process may have made the folder since the check above.
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
            reason = QCoreApplication::translate("Autostart", "Cannot create the folder %1: %2.")
                         .arg(path, qt_error_string(errno));
            return false;
        }
    }
    return true;
}

} // namespace

Autostart::Autostart(QString entryPath) : m_entryPath(std::move(entryPath)) {}

QString Autostart::defaultEntryPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative value is not an absolute path, so all three fall back to .config
    // in the home folder.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart/stubwatch.desktop");
}

bool Autostart::isOn() const
{
    QFile f(m_entryPath);
    if (!QFileInfo(m_entryPath).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    bool inEntry = false;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.startsWith('[')) {
            // Keys count only inside this group; the same key under another heading is passed
            // over.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inEntry || eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        // An entry can be there and still be switched off by either of these keys, so the file's
        // presence alone does not mean on.
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

bool Autostart::setOn(bool on, const QString &programPath, QString &reason)
{
    return on ? write(programPath, reason) : remove(reason);
}

QString Autostart::execWord(const QString &programPath)
{
    // A path with one of these characters must stand in double quotes. For example /opt/a$b
    // becomes "/opt/a\$b" here, and escapeString() then doubles the backslash: "/opt/a\\$b".
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString word = programPath;
    // A single percent sign would begin a field code in an Exec line.
    word.replace(u'%', QStringLiteral("%%"));
    if (std::any_of(word.begin(), word.end(), [](QChar c) { return reserved.contains(c); })) {
        QString quoted;
        for (const QChar c : std::as_const(word)) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        word = u'"' + quoted + u'"';
    }
    return escapeString(word);
}

QByteArray Autostart::entryText(const QString &programPath)
{
    // The comment in the user's language as well, beside the English one for every other.
    const char *const comment = QT_TRANSLATE_NOOP("Autostart", "Starts Stubwatch at login");
    const QString shown = QCoreApplication::translate("Autostart", comment);
    const QString language = Translations::Current();
    // The line brings its own line break, so leaving it out leaves no blank line in the entry.
    const QString ownComment = language.isEmpty() || shown == QLatin1String(comment)
        ? QString()
        : QStringLiteral("Comment[%1]=%2\n").arg(language, escapeString(shown));
    // One arg() call fills all the places in a single pass, so a percent sign and digit in the
    // path are not taken for a place. TryExec gets the path without the Exec quoting.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Stubwatch\n"
                                        "Comment=Starts Stubwatch at login\n"
                                        "%4"
                                        "Exec=%1 %2\n"
                                        "TryExec=%3\n"
                                        "Icon=stubwatch\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execWord(programPath), kLoginArgument, escapeString(programPath), ownComment);
    return text.toUtf8();
}

bool Autostart::write(const QString &programPath, QString &reason)
{
    if (!makeFolder(QFileInfo(m_entryPath).absolutePath(), reason))
        return false;
    // The text goes to a temporary file that takes the entry's place only at commit(), so a
    // failure leaves the old entry as it was. commit() also reports an earlier failed write.
    QSaveFile f(m_entryPath);
    if (!f.open(QIODevice::WriteOnly)) {
        reason = QCoreApplication::translate("Autostart", "Cannot write %1: %2.").arg(m_entryPath, f.errorString());
        return false;
    }
    f.write(entryText(programPath));
    if (!f.commit()) {
        reason = QCoreApplication::translate("Autostart", "Cannot write %1: %2.").arg(m_entryPath, f.errorString());
        return false;
    }
    return true;
}

bool Autostart::remove(QString &reason)
{
    const QFileInfo fi(m_entryPath);
    // No entry means it is off already, which is a success; a link that leads nowhere still has to
    // be removed.
    if (!fi.exists() && !fi.isSymLink())
        return true;
    QFile f(m_entryPath);
    if (!f.remove()) {
        reason = QCoreApplication::translate("Autostart", "Cannot remove %1: %2.").arg(m_entryPath, f.errorString());
        return false;
    }
    return true;
}
