#pragma once

#include "engine/Attempt.h"
#include "ui/HistoryChart.h"

#include <QString>
#include <QStringList>

#include <optional>

struct DataDocument;

// What an import did besides adding the attempts, for the user to read: the vices (as the vice
// list shows them) and the options (as the window and menus name them).
struct ImportReport
{
    QStringList quitDetailsTaken; // the file's quit details now in force
    QStringList quitDetailsKept;  // different ones set here, kept
    QStringList optionsTaken;
    QStringList optionsKept;      // set here, and different from the file's
    QStringList vicesLeftOut;     // named by the file, unknown here: nothing of theirs came in
};

// What the History window needs from the rest of the program besides the attempts kept: the vice
// it shows, its attempt under way, how times and units read, the colours of the skin, and the
// parts of the data file that are not the history.
class HistorySource
{
public:
    virtual ~HistorySource() = default;

    // The vice shown: its list text, as its attempts name it.
    virtual QString vice() const = 0;
    // The list text of a vice a data file names (the same text, or one that differs in letter
    // case only); none for a vice this program does not have.
    virtual std::optional<QString> knownVice(const QString &name) const = 0;
    // Its attempt under way, counted from its quit moment to now; none when there is no such thing.
    virtual std::optional<Attempt> currentAttempt() const = 0;
    // The unit lengths are told in (the meters' time unit, 0 years ... 6 seconds).
    virtual int timeUnit() const = 0;
    // The heading of the units column and figure, as plain text: the units not consumed
    // ("Cigarettes not smoked"), also while the quit moment is still ahead.
    virtual QString unitsHeading() const = 0;
    virtual HistoryColours colours() const = 0;

    // The data file going out: the history is in; the owner adds its quit details and options.
    virtual void completeExport(DataDocument &) const {}
    // A data file's history has come in; the rest of it is the owner's to take or leave.
    virtual ImportReport imported(const DataDocument &) { return {}; }
};
