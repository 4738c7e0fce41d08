#pragma once

#include "settings/DurableFile.h"
#include "settings/IniText.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// The INI settings file. Every read reflects the file on disk; every write replaces the file
// atomically (temporary file beside it, flushed, renamed over), so it is never half-written.
class SettingsFile
{
public:
    using KeyValues = IniText::KeyValues;

    // The file at path; by default stubwatch.ini in $XDG_CONFIG_HOME/stubwatch (~/.config/stubwatch).
    explicit SettingsFile(QString path = defaultPath());
    // With the clock that tells how long the file has been left alone.
    SettingsFile(QString path, DurableFile::SecondsClock clock);
    static QString defaultPath();
    const QString &path() const { return m_file.path(); }

    // The value of key in section (names matched without regard to case): at most 198 characters,
    // blanks around it dropped, one pair of enclosing quotes dropped; def when key, section or file
    // is missing.
    QString ReadValue(const QString &section, const QString &key, const QString &def) const;

    // Stores one value: an existing key is replaced, a new key goes to the end of its section, a
    // new section to the end of the file; every other line is kept as it was. A line break in a
    // value is stored as a blank, since it would end the line.
    void WriteValue(const QString &section, const QString &key, const QString &value);
    // Several values of one section, landing as one replacement of the file.
    void WriteValues(const QString &section, const KeyValues &values);

    // The whole text as it is on disk now (UTF-8); empty when the file is missing or unreadable.
    QByteArray text() const { return m_file.contents(); }
    // Replaces the text with edit(current text) as one replacement, failures told as a write's are.
    // Returns whether it was stored (an edit that changes nothing counts as stored).
    bool EditText(const DurableFile::Edit &edit);

    // Whether the last write could not be stored.
    bool lastWriteFailed() const { return m_lastWriteFailed; }
    // How many writes could not be stored so far, and why the last of them could not.
    int failedWrites() const { return m_failedWrites; }
    const QString &lastFailure() const { return m_lastFailure; }

    // Told of the first failed write after start-up or after a write that succeeded; later failures in a row stay quiet.
    std::function<void(const QString &path, const QString &reason)> onWriteFailure;

    // Told after each write that was stored.
    std::function<void()> onWritten;

    // The longest value ReadValue returns, in characters.
    static constexpr int kMaxValueLength = IniText::kMaxValueLength;
    // Files beyond this size are not settings files; they read as missing and are never replaced.
    static constexpr qint64 kMaxFileSize = DurableFile::kMaxSize;

private:
    void fail(const QString &reason);
    void succeed();
    void reportOddLines(const QByteArray &bytes) const;

    DurableFile m_file;
    bool m_lastWriteFailed = false;
    int m_failedWrites = 0;
    QString m_lastFailure;
    bool m_reported = false;
    mutable QByteArray m_linesReported;
};
