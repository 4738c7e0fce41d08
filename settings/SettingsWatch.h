#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

// Tells when the settings file was changed by another program: a hand edit, a sync tool replacing
// it, an import. The file and its folder are both watched, since a file replaced by a rename (as
// every careful writer does, this program included) leaves a watch on the old one behind. Changes
// in a burst are looked at once, after they settle; the program's own writes, told through
// ownWrite(), are no outside change; a file that is gone is none either, until it is back.
class SettingsWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSettle{500};

    explicit SettingsWatch(const QString &path, QObject *parent = nullptr,
                           std::chrono::milliseconds settle = kSettle);

    // The program has just written these bytes to the file itself.
    void ownWrite(const QByteArray &written);
    // Looks at the file at once rather than when changes settle, as a writer does before it
    // writes: whether it holds what neither the program nor an earlier report put there. A
    // change found here is the caller's to take up; it is not reported again.
    bool lookNow();

Q_SIGNALS:
    // The file holds what neither the program nor an earlier report put there.
    void changedOutside();
    // A settled burst of changes was looked at: for those waiting on the watch.
    void checked(bool outsideChange);

private:
    void touched();
    void look();
    void watchFile();

    QString m_path;
    QByteArray m_known; // what the file held when last looked at or written here
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
