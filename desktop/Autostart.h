#pragma once

#include <QString>

// The desktop's autostart entry for this program: the XDG file
// $XDG_CONFIG_HOME/autostart/stubwatch.desktop (~/.config/autostart by default) that makes the
// session start the program at login, with kLoginArgument: the program then starts in the tray
// alone when there is a tray.
class Autostart
{
public:
    // The one argument of the entry's Exec line.
    static inline const QString kLoginArgument = QStringLiteral("--autostart");

    explicit Autostart(QString entryPath = defaultEntryPath());

    static QString defaultEntryPath();
    const QString &entryPath() const { return m_entryPath; }

    // Whether the session starts the program: the entry exists and is not switched off in it
    // (Hidden=true, or X-GNOME-Autostart-enabled=false as some settings tools write).
    bool isOn() const;

    // Writes (atomically) or removes the entry. The entry starts the program at programPath
    // (absolute) with kLoginArgument. On failure returns false, leaves what was there, and sets
    // reason to a sentence that names the path and the system's reason.
    bool setOn(bool on, const QString &programPath, QString &reason);

    // The entry's text for the program at programPath.
    static QByteArray entryText(const QString &programPath);
    // programPath as the single word of an Exec line, quoted and escaped as desktop entries want.
    static QString execWord(const QString &programPath);

private:
    bool write(const QString &programPath, QString &reason);
    bool remove(QString &reason);

    QString m_entryPath;
};
