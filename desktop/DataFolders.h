#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

// "stubwatch.data": where the program's data files were looked for and found.
Q_DECLARE_LOGGING_CATEGORY(lcDataFolders)

// The folders that hold the program's data (the milestone sounds and the skins folder), in the
// order they are searched, first match wins: beside the program (the build folder), the installed
// data folder found from the program's own place (<prefix>/bin/stubwatch gives
// <prefix>/share/stubwatch), then "stubwatch" in $XDG_DATA_HOME and in each of $XDG_DATA_DIRS.
// The current folder plays no part.
namespace DataFolders {

// The folder of skin files inside a data folder.
inline const QString kSkinsFolder = QStringLiteral("skins");

// What the search order is made from; the XDG values as the environment holds them.
struct Environment
{
    QString programFolder;
    QString home;
    QString dataHome;
    QString dataDirs;
};

QStringList searchOrder(const Environment &environment);
// The order for this process. With the category's debug output on, it also logs what each folder
// holds.
QStringList searchOrder();

struct Found
{
    // Sound file names ("FANFARE.wav") that no folder holds.
    QStringList missingSounds;
    // The first skins folder that holds anything; empty when there is none.
    QString skinsFolder;
};
Found look(const QStringList &folders);

// The warning for what is missing, or an empty text when everything is there.
QString missingDataMessage(const Found &found, const QStringList &folders);

// The start-up check: looks in searchOrder() and, the first time only, warns on stderr through
// "stubwatch.data" when sounds or skins are missing (the program then runs silent, or with the
// desktop's window frames). Returns what it found.
Found checkAtStartUp();

} // namespace DataFolders
