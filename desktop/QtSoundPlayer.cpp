#include "desktop/QtSoundPlayer.h"

#include "desktop/SoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

namespace {
constexpr int kLongestSoundMs = 30000;
Q_LOGGING_CATEGORY(lcSound, "stubwatch.sound")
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
        if (m_output)
            m_output->stopAll();
        updatePlaying();
    });
}

// The output goes first: its sounds, stopping, report to a player that is still whole.
QtSoundPlayer::~QtSoundPlayer() { delete m_output; }

QStringList QtSoundPlayer::defaultFolders()
{
    QStringList out;
    const QString appDir = QCoreApplication::applicationDirPath();
    if (!appDir.isEmpty()) {
        out << appDir;
        out << QDir::cleanPath(appDir + QStringLiteral("/../share/stubwatch"));
    }
    for (const QString &d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString f = QDir::cleanPath(d + QStringLiteral("/stubwatch"));
        if (!out.contains(f))
            out << f;
    }
    return out;
}

QStringList QtSoundPlayer::defaultModuleFolders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    if (appDir.isEmpty())
        return {};
    return {appDir, QDir::cleanPath(appDir + QStringLiteral("/../lib/stubwatch"))};
}

void QtSoundPlayer::prepare()
{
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
    if (isPlaying())
        return;
    const QString file = fileFor(name);
    if (file.isEmpty())
        return;
    prepare();
    if (!m_output || !m_output->hasDevice() || !m_output->play(name, file))
        return;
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
    m_playing = now;
    Q_EMIT playingChanged(now);
}
