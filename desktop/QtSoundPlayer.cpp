#include "desktop/QtSoundPlayer.h"

#include "desktop/DataFolders.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

// Traces of the milestone sounds: QT_LOGGING_RULES="stubwatch.sound.debug=true".
Q_LOGGING_CATEGORY(lcSound, "stubwatch.sound", QtWarningMsg)

namespace {
constexpr int kLongestSoundMs = 30000;
}

QtSoundPlayer::QtSoundPlayer(QObject *parent) : QtSoundPlayer(defaultFolders(), parent) {}

QtSoundPlayer::QtSoundPlayer(const QStringList &folders, QObject *parent)
    : QObject(parent), m_folders(folders), m_guard(new QTimer(this))
{
    // Milestone sounds are short; one that never ends (its output went away) is given up.
    m_guard->setSingleShot(true);
    m_guard->setInterval(kLongestSoundMs);
    connect(m_guard, &QTimer::timeout, this, [this] {
        qCWarning(lcSound) << "a sound did not end within" << kLongestSoundMs / 1000 << "seconds; stopped";
        for (QSoundEffect *e : std::as_const(m_effects))
            e->stop();
        updatePlaying();
    });
}

QtSoundPlayer::~QtSoundPlayer() = default;

QStringList QtSoundPlayer::defaultFolders()
{
    return DataFolders::searchOrder();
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
    for (const QSoundEffect *e : m_effects)
        if (e->isPlaying())
            return true;
    return false;
}

void QtSoundPlayer::playEffect(const QString &name)
{
    if (isPlaying()) {
        qCDebug(lcSound) << name << "dropped: another sound still plays";
        return;
    }
    QSoundEffect *effect = m_effects.value(name);
    const QString file = effect ? QString() : fileFor(name);
    if (!effect && file.isEmpty()) {
        qCDebug(lcSound) << "no sound file for" << name << "in" << m_folders;
        return;
    }
    // With no audio output QSoundEffect would report "playing" for ever and block every later sound.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        qCInfo(lcSound) << "no audio output;" << name << "not played";
        return;
    }
    if (!effect) {
        effect = new QSoundEffect(this);
        connect(effect, &QSoundEffect::playingChanged, this, &QtSoundPlayer::updatePlaying);
        // A file that turns out undecodable must not leave us "playing" for ever either.
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
            if (effect->status() == QSoundEffect::Error) {
                qCWarning(lcSound) << "cannot play" << effect->source().toLocalFile();
                effect->stop();
                updatePlaying();
            }
        });
        effect->setSource(QUrl::fromLocalFile(file));
        m_effects.insert(name, effect);
    }
    if (effect->status() == QSoundEffect::Error)
        return;
    qCDebug(lcSound) << "playing" << name;
    effect->play();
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
