#pragma once

#include "engine/SoundPlayer.h"

#include <QObject>
#include <QStringList>

class QTimer;
class SoundOutput;

// Plays "<folder>/<name>.wav" with QSoundEffect: without waiting, silently nothing for a missing file,
// and a request that comes while any sound still plays is dropped rather than queued or cut in.
// Each sound is decoded on its first use and kept for the next.
//
// Qt Multimedia lives in a module of its own (desktop/soundmodule), loaded when the first sound
// is wanted: a program that plays a sound every few days need not load it at every start. The
// load takes a few tens of milliseconds; prepare() takes it ahead of time.
class QtSoundPlayer final : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    // Looks in defaultFolders().
    explicit QtSoundPlayer(QObject *parent = nullptr);
    // Looks in the given folders, first match wins.
    explicit QtSoundPlayer(const QStringList &folders, QObject *parent = nullptr);
    // The same, with the sound module looked for in `moduleFolders`.
    QtSoundPlayer(const QStringList &folders, const QStringList &moduleFolders, QObject *parent = nullptr);
    ~QtSoundPlayer() override;

    void playEffect(const QString &name) override;
    // Loads the sound module now, if that has not been done or tried, so that the next sound
    // starts without waiting for it. Without the module sounds are off, said once in the log.
    void prepare();
    bool isPrepared() const { return m_output != nullptr; }

    bool isPlaying() const;
    const QStringList &folders() const { return m_folders; }
    // The file playEffect(name) would play, or an empty string when there is none.
    QString fileFor(const QString &name) const;

    // The program's own folder, then the installed data folder beside it (../share/stubwatch),
    // then "stubwatch" in each generic data location.
    static QStringList defaultFolders();
    // The program's own folder (as built), then the installed modules' folder beside it.
    static QStringList defaultModuleFolders();

Q_SIGNALS:
    // Any sound started or the last one stopped.
    void playingChanged(bool playing);
    // A request was taken and its sound set going (dropped requests emit nothing).
    void effectStarted(const QString &name);

private:
    void updatePlaying();

    QStringList m_folders;
    QStringList m_moduleFolders;
    SoundOutput *m_output = nullptr; // a child of this player, from the module
    bool m_loadTried = false;
    QTimer *m_guard;
    bool m_playing = false;
};
