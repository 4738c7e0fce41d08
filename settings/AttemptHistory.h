#pragma once

#include "engine/Attempt.h"
#include "settings/SettingsFile.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

// The quit attempts kept in the settings file, one section each, "[Attempt N]" (a name no vice
// has), its fields as keys:
//
//   [Attempt 3]
//   Vice=Smoking
//   Name=Cigarettes
//   Start=2024-03-01T08:00:00+01:00
//   End=2024-05-02T19:30:00+02:00
//   Amount=20
//   Period=per day
//   PeriodDays=1
//   Price=$2.70
//   PriceValue=2.7
//   Currency=USD
//   CurrencySymbol=$
//   PackSize=20
//   Slippage=0
//   UnitsNotConsumed=1234
//   MoneySaved=166.59
//   Ended=started again
//   Note=Stressful week at work.\nTry again.
//
// Texts keep a backslash as "\\" and line breaks as "\n", and are quoted ("...") where blanks at
// either end or enclosing quotes would otherwise be lost. An attempt without a readable vice,
// start, end (after its start) or ending is skipped, told once on stderr (stubwatch.settings); a
// missing or unreadable figure is counted again from the details. Nothing here writes the file
// but a change: an attempt added, removed or its note edited, each touching its own section alone.
class AttemptHistory
{
public:
    explicit AttemptHistory(SettingsFile &file);

    // Every readable attempt, in the file's order.
    QList<Attempt> attempts() const;
    // A vice's attempts (by its list text, exactly), oldest first.
    QList<Attempt> attemptsOf(const QString &vice) const;

    // Each returns whether the file took the change; a failure is told as the settings file tells one.
    // Keeps a new attempt in a section of its own and gives it its id.
    bool add(Attempt &attempt);
    bool remove(const QString &id);
    bool setNote(const QString &id, const QString &note);

    // Adds the attempts not kept yet (the same vice, start and end count as kept), in one change.
    struct MergeResult
    {
        bool stored = false;
        int added = 0;
        int alreadyKept = 0;
    };
    MergeResult merge(const QList<Attempt> &attempts);

    // The keys of an attempt's section, in the order written.
    static SettingsFile::KeyValues sectionValues(const Attempt &attempt);

private:
    const QList<Attempt> &parsed() const;

    SettingsFile &m_file;
    mutable QByteArray m_parsedText;
    mutable QList<Attempt> m_parsed;
    mutable bool m_parsedValid = false;
    mutable QSet<QString> m_told; // damaged sections told, by name and what is wrong
};
