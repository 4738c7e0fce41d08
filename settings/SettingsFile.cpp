/*
 * Reads and writes INI settings by handing the file's bytes to IniText and leaving storage to
 * DurableFile. A read takes the current contents and picks one value; a write passes replace() an
 * edit function that turns those contents into the new ones. The outcome of a replacement goes to
 * succeed() or fail(), which keep the failure state and run the callbacks.
 */
#include "settings/SettingsFile.h"

#include "settings/SettingsLog.h"

#include <QDir>

SettingsFile::SettingsFile(QString path) : m_file(std::move(path)) {}
SettingsFile::SettingsFile(QString path, DurableFile::SecondsClock clock) : m_file(std::move(path), std::move(clock)) {}

QString SettingsFile::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative path counts as unset, as the XDG base directory rules ask; otherwise the file
    // would move with the working directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/stubwatch/stubwatch.ini");
}

QString SettingsFile::ReadValue(const QString &section, const QString &key, const QString &def) const
{
    bool fresh = false;
    const QByteArray bytes = m_file.contents(&fresh);
    if (fresh && lcSettings().isDebugEnabled())
        reportOddLines(bytes);
    return IniText::readValue(bytes, section, key).value_or(def);
}

// Lines a hand edit got wrong, each told once for the same contents.
void SettingsFile::reportOddLines(const QByteArray &bytes) const
{
    if (bytes == m_linesReported)
        return;
    m_linesReported = bytes;
    IniText::LineReader lines(bytes);
    IniText::Line line;
    while (lines.next(line)) {
        if (const QString why = IniText::describe(line.kind); !why.isEmpty())
            qCDebug(lcSettings, "%s:%d: %s", qUtf8Printable(path()), line.number, qUtf8Printable(why));
    }
}

void SettingsFile::WriteValue(const QString &section, const QString &key, const QString &value)
{
    WriteValues(section, {{key, value}});
}

void SettingsFile::WriteValues(const QString &section, const KeyValues &values)
{
    // Checked before the file is touched: an unstorable batch is rejected as a whole and counts as
    // a failed write.
    if (const QString why = IniText::whyUnstorable(section, values); !why.isEmpty()) {
        fail(why);
        return;
    }
    // Nothing to store is neither a success nor a failure, so no callback runs and the failure
    // state stays.
    if (values.isEmpty())
        return;
    QString reason;
    if (m_file.replace([&](const QByteArray &current) { return IniText::applyWrites(current, section, values); },
                       &reason))
        succeed();
    else
        fail(reason);
}

bool SettingsFile::EditText(const DurableFile::Edit &edit)
{
    QString reason;
    if (!m_file.replace(edit, &reason)) {
        fail(reason);
        return false;
    }
    succeed();
    return true;
}

void SettingsFile::succeed()
{
    m_lastWriteFailed = false;
    m_reported = false;
    if (onWritten)
        onWritten();
}

// Three failures in a row raise m_failedWrites by 3 but give one warning and one callback, until
// succeed() clears m_reported.
void SettingsFile::fail(const QString &reason)
{
    m_lastWriteFailed = true;
    ++m_failedWrites;
    m_lastFailure = reason;
    if (m_reported)
        return;
    m_reported = true;
    qCWarning(lcSettings, "cannot save settings to %s: %s (changes are kept only while the program runs)",
              qUtf8Printable(path()), qUtf8Printable(reason));
    if (onWriteFailure)
        onWriteFailure(path(), reason);
}
