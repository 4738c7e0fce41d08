#include "settings/SettingsWatch.h"

#include "settings/DurableFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The file's bytes, or nothing when it is missing, unreadable, too large to be ours or no regular
// file (opening a FIFO would wait for a writer).
std::optional<QByteArray> bytesOf(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > DurableFile::kMaxSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

SettingsWatch::SettingsWatch(const QString &path, QObject *parent, std::chrono::milliseconds settle)
    : QObject(parent), m_path(path), m_known(bytesOf(path).value_or(QByteArray()))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settle);
    connect(&m_settle, &QTimer::timeout, this, &SettingsWatch::look);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SettingsWatch::touched);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SettingsWatch::touched);
    m_watcher.addPath(QFileInfo(path).absolutePath());
    watchFile();
}

void SettingsWatch::ownWrite(const QByteArray &written)
{
    m_known = written;
    // The program's first write may have made the folder.
    if (m_watcher.directories().isEmpty())
        m_watcher.addPath(QFileInfo(m_path).absolutePath());
    watchFile();
}

void SettingsWatch::touched()
{
    // A file renamed over the old one is a new file to watch.
    watchFile();
    m_settle.start();
}

void SettingsWatch::watchFile()
{
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

bool SettingsWatch::lookNow()
{
    watchFile();
    const std::optional<QByteArray> now = bytesOf(m_path);
    const bool outside = now && *now != m_known;
    if (outside)
        m_known = *now;
    return outside;
}

void SettingsWatch::look()
{
    const bool outside = lookNow();
    Q_EMIT checked(outside);
    if (outside)
        Q_EMIT changedOutside();
}
