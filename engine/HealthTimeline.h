#pragma once

#include "engine/OleDate.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

// Who says what happens at a stage.
enum class HealthSource {
    Nhs,                   // the NHS "Quit smoking" pages (Better Health)
    AmericanCancerSociety, // the American Cancer Society's "Benefits of quitting smoking over time"
};
// The source's name as a stage cites it ("NHS").
const char *HealthSourceName(HealthSource source);

// The stages of recovery after the last cigarette, each in the words of the source that says it;
// its texts are English, shown through QCoreApplication::translate in the context "HealthTimeline".
struct HealthStage
{
    int interval;         // the calendar unit, an AddInterval row: 1 years, 2 months, 3 weeks, 5 hours, 6 minutes
    int count;            // how many of them after the quit moment the stage begins
    const char *after;    // the time after quitting as the timeline shows it ("2 to 12 weeks")
    const char *sentence; // what happens, in one plain sentence, claiming no more than the source
    HealthSource source;
};

// The ten stages, in order. A stage given as a range begins at the range's start.
const std::array<HealthStage, 10> &HealthStages();

// Where the body stands at a moment, by the quit moment alone: slips, amounts and prices play no part.
struct HealthTimeline
{
    struct Stage
    {
        OleDate begins;     // when the stage begins (began)
        bool reached = false;
    };
    QList<Stage> stages;    // as HealthStages()
    int next = -1;          // the first stage not reached yet; -1 once every stage is reached
    qint64 secondsToGo = 0; // until the next stage
    QString timeToGo;       // the same in words, from years down to seconds
    double progress = 0;    // of the next stage's time after the quit moment, the part gone: 0 to 1
};

// A stage is reached from the moment it begins. A quit moment still ahead has every stage ahead.
HealthTimeline HealthTimelineAt(OleDate quitMoment, OleDate now);
