/*
 * Plays one sound at a time through an output that a separately loaded module creates when first
 * needed. playEffect() drops a request while another sound plays, finds the file, has prepare()
 * load the module, then starts the sound and the guard timer. The output reports back through a
 * callback to updatePlaying(), which compares its state with m_playing and signals only a change.
 */
#include "desktop/QtSoundPlayer.h"

#include "desktop/DataFolders.h"
#include "desktop/SoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

// Traces of the milestone sounds: QT_LOGGING_RULES="stubwatch.sound.debug=true".
Q_LOGGING_CATEGORY(lcSound, "stubwatch.sound", QtWarningMsg)

namespace {
constexpr int kLongestSoundMs = 30000;
}

QtSoundPlayer::QtSoundPlayer(QObject *parent) : QtSoundPlayer(defaultFolders(), parent) {}

QtSoundPlayer::QtSoundPlayer(const QStringList &folders, QObject *parent)
    : QtSoundPlayer(folders, defaultModuleFolders(), parent)
{
}

QtSoundPlayer::QtSoundPlayer(const QStringList &folders, const QStringList &moduleFolders, QObject *parent)
    : QObject(parent), m_folders(folders), m_moduleFolders(moduleFolders), m_guard(new QTimer(this))
{
    // Milestone sounds are short; one that never ends (its output went away) is given up.
    m_guard->setSingleShot(true);
    m_guard->setInterval(kLongestSoundMs);
    connect(m_guard, &QTimer::timeout, this, [this] {
        qCWarning(lcSound) << "a sound did not end within" << kLongestSoundMs / 1000 << "seconds; stopped";
        if (m_output)
            m_output->stopAll();
        // Called here directly as well, so the end is noticed even if stopAll() does not report
        // it; a second call finds no change and emits nothing.
        updatePlaying();
    });
}

// The output goes first: its sounds, stopping, report to a player that is still whole.
QtSoundPlayer::~QtSoundPlayer() { delete m_output; }

QStringList QtSoundPlayer::defaultFolders()
{
    return DataFolders::searchOrder();
}

QStringList QtSoundPlayer::defaultModuleFolders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    // Without a known program folder the path below would start at the root of the file system.
    if (appDir.isEmpty())
        return {};
    return {appDir, QDir::cleanPath(appDir + QStringLiteral("/" STUBWATCH_MODULES_FROM_BINARY))};
}

void QtSoundPlayer::prepare()
{
    // One attempt per player: after a failed load later sounds return here, so neither the search
    // nor the warning is repeated.
    if (m_output || m_loadTried)
        return;
    m_loadTried = true;
    QStringList errors;
    for (const QString &folder : std::as_const(m_moduleFolders)) {
        // Never unloaded: QLibrary's destructor leaves the library loaded.
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(kSoundModuleName));
        if (const auto create = reinterpret_cast<CreateSoundOutput>(module.resolve(kCreateSoundOutput))) {
            m_output = create(this, [this] { updatePlaying(); });
            return;
        }
        // A module that is simply absent from a folder is no error yet; only a file that exists
        // but cannot be used adds its reason to the warning.
        if (QFileInfo::exists(module.fileName()))
            errors << module.errorString();
    }
    qCWarning(lcSound).noquote() << "sounds are off: the sound module" << kSoundModuleName << "cannot be loaded from"
                                 << m_moduleFolders.join(QStringLiteral(", ")) << errors.join(QStringLiteral("; "));
}

QString QtSoundPlayer::fileFor(const QString &name) const
{
    // Only plain names: a name is never a path into some other folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.')))
        return {};
    // The first readable file wins, so "FANFARE" in an earlier folder hides a FANFARE.wav in a
    // later one.
    for (const QString &folder : m_folders) {
        const QFileInfo fi(folder + QLatin1Char('/') + name + QStringLiteral(".wav"));
        if (fi.isFile() && fi.isReadable())
            return fi.absoluteFilePath();
    }
    return {};
}

bool QtSoundPlayer::isPlaying() const
{
    return m_output && m_output->isPlaying();
}

void QtSoundPlayer::playEffect(const QString &name)
{
    if (isPlaying()) {
        qCDebug(lcSound) << name << "dropped: another sound still plays";
        return;
    }
    const QString file = fileFor(name);
    if (file.isEmpty()) {
        qCDebug(lcSound) << "no sound file for" << name << "in" << m_folders;
        return;
    }
    prepare();
    if (!m_output)
        return;
    if (!m_output->hasDevice()) {
        qCInfo(lcSound) << "no audio output;" << name << "not played";
        return;
    }
    if (!m_output->play(name, file))
        return;
    qCDebug(lcSound) << "playing" << name;
    // Started before updatePlaying(), which stops it again if the sound is already over.
    m_guard->start();
    Q_EMIT effectStarted(name);
    updatePlaying();
}

void QtSoundPlayer::updatePlaying()
{
    const bool now = isPlaying();
    if (!now)
        m_guard->stop();
    if (now == m_playing)
        return;
    // Stored before the signal, so that a slot which leads back here compares with the new state
    // and does not set off the same signal again.
    m_playing = now;
    Q_EMIT playingChanged(now);
}
