#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// A small file that is read often and replaced whole. Reads answer from memory while the file is
// plainly unchanged on disk; a replacement never leaves it half-written, and two running copies
// replacing it at once keep each other's changes.
class DurableFile
{
public:
    // The wall clock's seconds since the epoch, which tells how long the file has been left alone.
    using SecondsClock = std::function<qint64()>;
    static qint64 wallClockSeconds();

    explicit DurableFile(QString path, SecondsClock clock = wallClockSeconds);
    const QString &path() const { return m_path; }

    // Files beyond this size are not ours: they read as missing and are never replaced.
    static constexpr qint64 kMaxSize = 64 * 1024 * 1024;

    // The bytes on disk now; empty when the file is missing, unreadable or too large. fresh, when
    // given, tells whether they were read from the disk by this call rather than remembered.
    QByteArray contents(bool *fresh = nullptr) const;

    // The new contents made from the current ones (read under the lock, so that another copy's
    // latest change is in them). Returning them unchanged leaves the file as it is.
    using Edit = std::function<QByteArray(const QByteArray &current)>;

    // Replaces the file with edit(current contents): under a lock that other running copies take
    // too, through a temporary file beside it that is flushed to the disk and renamed over it, the
    // folder flushed after. A symbolic link stays a link: its target is replaced. Missing folders
    // are made, and the file is kept, for the user alone. On failure the old file is left as it
    // was, and reason (when given) says why in words ("No space left on device").
    bool replace(const Edit &edit, QString *reason = nullptr);

private:
    struct Cache;

    QString m_path;
    SecondsClock m_clock;
    // Shared so that copies stay cheap; it is checked against the disk before every use.
    mutable std::shared_ptr<Cache> m_cache;
};
