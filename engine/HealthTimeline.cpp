/*
 * Measures how far a person has come since a quit moment along a fixed table of recovery stages.
 * The table gives each stage as a calendar interval, and the timeline calculation turns these into
 * dates, marks the ones already passed and works out the wait for the first one still ahead. Apart
 * from that constant table nothing is kept between calls, so a result holds only for the moment it
 * was asked for.
 */
#include "engine/HealthTimeline.h"

#include "engine/ElapsedTime.h"

#include <QtGlobal>

#include <algorithm>

const char *HealthSourceName(HealthSource source)
{
    switch (source) {
    case HealthSource::Nhs:
        return "NHS";
    case HealthSource::AmericanCancerSociety:
        return "American Cancer Society";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new source has no name here.
    return "";
}

const std::array<HealthStage, 10> &HealthStages()
{
    using enum HealthSource;
    // Built once, on the first call. The macro only marks the texts for translation and leaves
    // them in English; a reworded text no longer matches its old translation and shows in English
    // until translated again.
    static const std::array<HealthStage, 10> stages{{
        {6, 20, QT_TRANSLATE_NOOP("HealthTimeline", "20 minutes"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "Your pulse rate is already starting to return to normal."),
         Nhs},
        {5, 8, QT_TRANSLATE_NOOP("HealthTimeline", "8 hours"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "Your oxygen levels are recovering, and the carbon monoxide in your blood has fallen "
             "by half."),
         Nhs},
        {5, 48, QT_TRANSLATE_NOOP("HealthTimeline", "48 hours"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "The carbon monoxide has gone; your lungs are clearing out mucus, and your senses of "
             "taste and smell are improving."),
         Nhs},
        {5, 72, QT_TRANSLATE_NOOP("HealthTimeline", "72 hours"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "Breathing may feel easier because your bronchial tubes have started to relax, and "
             "your energy is increasing."),
         Nhs},
        {3, 2, QT_TRANSLATE_NOOP("HealthTimeline", "2 to 12 weeks"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "Your circulation has improved, so blood pumps through to your heart and muscles much "
             "better."),
         Nhs},
        {2, 3, QT_TRANSLATE_NOOP("HealthTimeline", "3 to 9 months"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "Coughs, wheezing and breathing problems are improving as your lung function "
             "increases by up to 10%."),
         Nhs},
        {1, 1, QT_TRANSLATE_NOOP("HealthTimeline", "1 year"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "Your risk of a heart attack has halved compared with a smoker's."),
         Nhs},
        {1, 5, QT_TRANSLATE_NOOP("HealthTimeline", "5 to 10 years"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "Your added risk of cancers of the mouth, throat and voice box is cut in half, and "
             "your risk of stroke decreases."),
         AmericanCancerSociety},
        {1, 10, QT_TRANSLATE_NOOP("HealthTimeline", "10 years"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "Your risk of dying of lung cancer has halved compared with a smoker's."),
         Nhs},
        {1, 15, QT_TRANSLATE_NOOP("HealthTimeline", "15 years"),
         QT_TRANSLATE_NOOP("HealthTimeline",
             "Your risk of coronary heart disease is close to that of a non-smoker."),
         AmericanCancerSociety},
    }};
    return stages;
}

HealthTimeline HealthTimelineAt(OleDate quitMoment, OleDate now)
{
    HealthTimeline t;
    const auto &stages = HealthStages();
    t.stages.reserve(qsizetype(stages.size()));
    for (const HealthStage &s : stages) {
        const OleDate begins = AddInterval(s.interval, s.count, quitMoment);
        const bool reached = now >= begins;
        // The size before the append is the index this stage is about to get, so this must come
        // before push_back. Taking the first unreached stage as the nearest relies on the table
        // running from soonest to latest.
        if (!reached && t.next < 0)
            t.next = int(t.stages.size());
        t.stages.push_back({begins, reached});
    }
    // With every stage reached, the wait stays 0, its text empty and the progress 0, so a finished
    // timeline is told by next being -1, not by a progress of 1.
    if (t.next >= 0) {
        const OleDate begins = t.stages.at(t.next).begins;
        t.secondsToGo = begins.seconds() - now.seconds();
        t.timeToGo = ElapsedText(begins, now, TimeUnit::Years, false);
        const double whole = double(begins.seconds() - quitMoment.seconds());
        const double gone = double(now.seconds() - quitMoment.seconds());
        // Measured from the quit moment, not from the stage before: two hours after quitting, the
        // 8-hour stage gives 7200 / 28800 = 0.25. A quit moment still ahead makes gone negative,
        // which the clamp turns into 0.
        t.progress = whole > 0 ? std::clamp(gone / whole, 0.0, 1.0) : 0.0;
    }
    return t;
}
