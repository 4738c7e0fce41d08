#pragma once

#include "engine/SoundPlayer.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QSoundEffect;
class QTimer;

// Plays "<folder>/<name>.wav" with QSoundEffect: without waiting, silently nothing for a missing file,
// and a request that comes while any sound still plays is dropped rather than queued or cut in.
// Each sound is decoded on its first use and kept for the next.
class QtSoundPlayer final : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    // Looks in defaultFolders().
    explicit QtSoundPlayer(QObject *parent = nullptr);
    // Looks in the given folders, first match wins.
    explicit QtSoundPlayer(const QStringList &folders, QObject *parent = nullptr);
    ~QtSoundPlayer() override;

    void playEffect(const QString &name) override;

    bool isPlaying() const;
    const QStringList &folders() const { return m_folders; }
    // The file playEffect(name) would play, or an empty string when there is none.
    QString fileFor(const QString &name) const;

    // The program's own folder, then the installed data folder beside it (../share/stubwatch),
    // then "stubwatch" in each generic data location.
    static QStringList defaultFolders();

Q_SIGNALS:
    // Any sound started or the last one stopped.
    void playingChanged(bool playing);
    // A request was taken and its sound set going (dropped requests emit nothing).
    void effectStarted(const QString &name);

private:
    void updatePlaying();

    QStringList m_folders;
    QHash<QString, QSoundEffect *> m_effects;
    QTimer *m_guard;
    bool m_playing = false;
};
