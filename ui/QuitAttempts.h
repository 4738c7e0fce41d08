#pragma once

#include "engine/QuitMomentEdits.h"
#include "settings/AttemptHistory.h"
#include "ui/HistorySource.h"

#include <QObject>

#include <optional>

class AlwaysOnTop;
class Clock;
class MainWindow;
class MeterModel;
class OptionsInForce;
class ProgramPhase;
class Skinner;
class ViceSwitcher;
struct ViceDefaults;

// The parts of the running program the quit attempts need.
struct AttemptParts
{
    SettingsFile &settings;
    const Clock &clock;
    const ProgramPhase &phase;
    const MeterModel &model;
    ViceSwitcher &vices;
    OptionsInForce &options;
    MainWindow &window;
    Skinner &skinner;
    AlwaysOnTop &alwaysOnTop;
};

// The quit attempts of the running program: the current vice's attempt under way, the one a typed
// quit moment or "Start Again..." ends, each kept in the settings file; and what the History window
// needs of the program, its data files' quit details and options among it.
class QuitAttempts : public QObject, public HistorySource
{
    Q_OBJECT

public:
    explicit QuitAttempts(const AttemptParts &parts, QObject *parent = nullptr);

    // The attempts kept.
    AttemptHistory &history() { return m_history; }

    // The quit moment in force, with no edit of it under way: a vice loaded, or a new attempt
    // started at setAt.
    void settleQuitMoment(std::optional<OleDate> setAt = std::nullopt);
    // The user typed in the quit moment: followed until the typing settles.
    void quitMomentTyped();
    // Each second: typing that settled may have ended the attempt before it.
    void followTyping();
    // An edit of the quit moment is over (the focus left it, another vice comes, the end): the
    // attempt it ended is kept.
    void settleTyping();
    // "Start Again...": the attempt under way ends and a new one starts when the user says.
    void startAgain();

    // HistorySource
    QString vice() const override;
    std::optional<QString> knownVice(const QString &name) const override;
    std::optional<Attempt> currentAttempt() const override;
    int timeUnit() const override;
    QString unitsHeading() const override;
    HistoryColours colours() const override;
    void completeExport(DataDocument &document) const override;
    ImportReport imported(const DataDocument &document) override;

Q_SIGNALS:
    // An attempt was kept, or the one under way started again: the History window shows it.
    void attemptsChanged();
    // A data file brought the current vice's quit details: the window loads them.
    void currentQuitDetailsImported();

private:
    // The details the current vice's attempt is counted with, as the window holds them now.
    AttemptDetails currentDetails() const;
    // Keeps an attempt of the current vice that ended; false when it had not begun or the file
    // did not take it.
    bool keepEndedAttempt(OleDate start, OleDate end, AttemptEnding ending, const QString &note = QString());
    void keepAttemptEndedByTyping(const std::optional<EndedAttempt> &ended);
    // What choosing a vice in the list fills its inputs with.
    ViceDefaults defaultsOf(const QString &vice) const;
    // A data file's quit details, taken where nothing here would be lost.
    void takeImportedQuitDetails(const DataDocument &document, ImportReport &report);

    AttemptParts m_parts;
    AttemptHistory m_history;
    // The user's typing in the quit moment, followed until it settles.
    QuitMomentEdits m_quitEdits;
};
