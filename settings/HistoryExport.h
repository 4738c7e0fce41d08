#pragma once

#include "engine/Attempt.h"
#include "settings/SettingsFile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The attempts of a vice as CSV (RFC 4180, UTF-8): a header row of the columns below, one row an
// attempt, CRLF after each; fields with a comma, a quote or a line break quoted, quotes doubled;
// date-times in ISO 8601 with their UTC offset; numbers with "." and no grouping, empty where a
// figure is unknown; money in the currency named in its own column.
const QStringList &HistoryCsvColumns();
QByteArray HistoryCsv(const QList<Attempt> &attempts);

// One vice in the data file: its quit details (as their own code writes them; empty until there
// are any) and its attempts.
struct ViceData
{
    QString vice;
    QJsonObject quitDetails;
    QList<Attempt> history;
};

// The data file: one JSON document, versioned, with every vice's quit details and history and the
// program's options. It opens with
//   {"format": "Stubwatch data", "version": 1, "vices": [{"vice": "Smoking", "quitDetails": {...},
//    "history": [{"start": "2024-03-01T08:00:00+01:00", "end": ..., ...}, ...]}, ...],
//    "options": {...}}
struct DataDocument
{
    static inline const QString kFormat = QStringLiteral("Stubwatch data");
    static constexpr int kVersion = 1;

    QList<ViceData> vices;
    QJsonObject options;

    // Attempts of any vices, each vice's in a ViceData of its own, in the order they first appear.
    static DataDocument ofAttempts(const QList<Attempt> &attempts);
    // Every attempt, each with its vice.
    QList<Attempt> attempts() const;
};

QByteArray DataJson(const DataDocument &document);

// The options a data file carries to another machine, by their keys in the "stubwatch" section:
// the window's place and state, and what the program learnt about this desktop, stay with the
// machine they belong to.
const QStringList &TravellingProgramKeys();
// The keys of a section as a settings text holds them, each once, with the values a read gives.
SettingsFile::KeyValues StoredSectionValues(const QByteArray &settingsText, const QString &section);
// A data file's values for a section as the settings file can hold them: each a text on one line
// under a usable key; nothing when any is not.
std::optional<SettingsFile::KeyValues> StorableValues(const QString &section, const QJsonObject &values);
// Into the document: the quit details of each of the vices the settings text has a section for,
// and the options that travel, as the text holds them.
void AddStoredSettings(DataDocument &document, const QByteArray &settingsText, const QStringList &vices);

// Why a file cannot be taken in.
enum class DataFileProblem {
    NotOurs, // not JSON, or not this format
    Newer,   // a version this program does not know yet
    Damaged, // the format, but something in it cannot be read
};

struct DataFileReading
{
    std::optional<DataDocument> document; // the whole of it, or nothing at all
    DataFileProblem problem = DataFileProblem::NotOurs;
    int version = 0;                      // as the file says
    QString detail;                       // what is damaged, in words ("the 2nd attempt of Smoking has no end")
};
DataFileReading ReadDataJson(const QByteArray &bytes);
