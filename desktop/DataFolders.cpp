/*
 * Builds the ordered list of folders that may hold the sounds and skins, looks into them on disk,
 * and words a single warning for whatever is absent. checkAtStartUp() runs the whole chain:
 * searchOrder() gives the folders, look() probes them, and missingDataMessage() turns the result
 * into text. The folders are probed afresh on each call; only the flag that the first check has
 * been made is kept.
 */
#include "desktop/DataFolders.h"

#include "engine/Milestones.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Debug output only when asked for (QT_LOGGING_RULES="stubwatch.data.debug=true").
Q_LOGGING_CATEGORY(lcDataFolders, "stubwatch.data", QtInfoMsg)

// The build sets it from the install layout (GNUInstallDirs): the data folder seen from the binary's.
#ifndef STUBWATCH_DATA_FROM_BINARY
#define STUBWATCH_DATA_FROM_BINARY "../share/stubwatch"
#endif

namespace DataFolders {
namespace {

// look() and missingDataMessage() both go by this list, which is also the order in which the
// warning names the sounds.
QStringList soundFileNames()
{
    const QString wav = QStringLiteral(".wav");
    return {kUnitsMilestoneSound + wav, kMoneyMilestoneSound + wav, kTimeMilestoneSound + wav};
}

// A folder of that name, or a file this user cannot read, does not count as the sound.
bool holdsSound(const QString &folder, const QString &fileName)
{
    const QFileInfo fi(folder + u'/' + fileName);
    return fi.isFile() && fi.isReadable();
}

// An empty skins folder counts as none, so the search goes on to the next data folder. Hidden
// entries are not listed by this filter, so a folder with nothing else in it is empty too.
bool holdsSkins(const QString &folder)
{
    const QDir skins(folder + u'/' + kSkinsFolder);
    return skins.exists() && !skins.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// Lists what each folder holds by itself, including files that an earlier folder already provides.
void logContents(const QStringList &folders)
{
    for (const QString &folder : folders) {
        QStringList held;
        for (const QString &sound : soundFileNames())
            if (holdsSound(folder, sound))
                held << sound;
        if (holdsSkins(folder))
            held << kSkinsFolder;
        qCDebug(lcDataFolders).noquote() << "data folder" << folder << "holds:"
                                  << (held.isEmpty() ? QStringLiteral("nothing") : held.join(u' '));
    }
}

} // namespace

QStringList searchOrder(const Environment &env)
{
    QStringList out;
    auto add = [&out](const QString &folder) {
        // Cleaning makes equal folders compare equal: with the default layout a program in
        // /usr/bin gives "/usr/bin/../share/stubwatch", which becomes "/usr/share/stubwatch". When
        // the XDG folders name it again it is skipped, so it keeps its earlier place.
        const QString clean = QDir::cleanPath(folder);
        if (!out.contains(clean))
            out << clean;
    };
    // With an empty program folder the relative part would be appended to nothing and point at the
    // file system's root.
    if (!env.programFolder.isEmpty()) {
        add(env.programFolder);
        add(env.programFolder + QStringLiteral("/" STUBWATCH_DATA_FROM_BINARY));
    }
    // The XDG rules: an unset, empty or relative value counts as not set.
    const QString dataHome = QDir::isAbsolutePath(env.dataHome) ? env.dataHome : env.home + QStringLiteral("/.local/share");
    add(dataHome + QStringLiteral("/stubwatch"));
    QStringList dirs;
    // Relative entries are dropped one by one, and the defaults step in only when none is left:
    // "share:/opt/share" gives /opt/share alone.
    for (const QString &d : env.dataDirs.split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(d))
            dirs << d;
    if (dirs.isEmpty())
        dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    for (const QString &d : std::as_const(dirs))
        add(d + QStringLiteral("/stubwatch"));
    return out;
}

QStringList searchOrder()
{
    const QStringList folders = searchOrder({QCoreApplication::applicationDirPath(), QDir::homePath(),
                                             qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("XDG_DATA_DIRS")});
    // Listing the contents reads the disk once more, so it is done only when the output is wanted.
    if (lcDataFolders().isDebugEnabled())
        logContents(folders);
    return folders;
}

Found look(const QStringList &folders)
{
    Found found;
    for (const QString &sound : soundFileNames()) {
        // The sounds may be spread over several folders; one is missing only when not a single
        // folder has it.
        if (std::none_of(folders.begin(), folders.end(), [&sound](const QString &f) { return holdsSound(f, sound); }))
            found.missingSounds << sound;
    }
    for (const QString &folder : folders) {
        if (holdsSkins(folder)) {
            // Skins come from one folder only: those in later folders are not merged in.
            found.skinsFolder = folder + u'/' + kSkinsFolder;
            break;
        }
    }
    return found;
}

QString missingDataMessage(const Found &found, const QStringList &folders)
{
    // Whole sentences, so that each language words what is missing and what follows its own way.
    const bool noSkins = found.skinsFolder.isEmpty();
    const QString where = folders.join(QStringLiteral(", "));
    const QString sounds = found.missingSounds.join(QStringLiteral(", "));
    // Comparing the counts is enough, because look() draws the missing names from this same list
    // without repeats.
    if (found.missingSounds.size() == soundFileNames().size()) {
        // Both values go into one arg() call, which fills the places in a single pass: a "%2"
        // inside a folder's name stays as it is.
        return noSkins ? QCoreApplication::translate("DataFolders",
                                                     "No milestone sounds (%1) and no skins in any data folder (%2): "
                                                     "Stubwatch runs silent and shows the desktop's window frames.")
                             .arg(sounds, where)
                       : QCoreApplication::translate("DataFolders",
                                                     "No milestone sounds (%1) in any data folder (%2): Stubwatch "
                                                     "runs silent.")
                             .arg(sounds, where);
    }
    if (!found.missingSounds.isEmpty()) {
        return noSkins ? QCoreApplication::translate("DataFolders",
                                                     "No milestone sound %1 and no skins in any data folder (%2): "
                                                     "Stubwatch plays no sound for those milestones and shows the "
                                                     "desktop's window frames.")
                             .arg(sounds, where)
                       : QCoreApplication::translate("DataFolders",
                                                     "No milestone sound %1 in any data folder (%2): Stubwatch plays "
                                                     "no sound for those milestones.")
                             .arg(sounds, where);
    }
    if (noSkins)
        return QCoreApplication::translate("DataFolders",
                                           "No skins in any data folder (%1): Stubwatch shows the desktop's window "
                                           "frames.")
            .arg(where);
    return {};
}

Found checkAtStartUp()
{
    static bool warned = false;
    const QStringList folders = searchOrder();
    const Found found = look(folders);
    if (!warned) {
        // Set whatever the outcome, so a first check that finds everything also keeps later ones
        // silent.
        warned = true;
        const QString message = missingDataMessage(found, folders);
        if (!message.isEmpty())
            qCWarning(lcDataFolders).noquote() << message;
    }
    return found;
}

} // namespace DataFolders
