/*
 * Places a moment on a fixed table of recovery stages. HealthTimelineAt turns each table row into
 * a start moment counted from the quit moment, marks it reached or not, and remembers the first
 * one still ahead. The countdown, its wording and the progress are worked out for that stage
 * alone, and keep their defaults when none is left.
 */
#include "engine/HealthTimeline.h"

#include "engine/ElapsedTime.h"

#include <algorithm>

const char *HealthSourceName(HealthSource source)
{
    switch (source) {
    case HealthSource::Nhs:
        return "NHS";
    case HealthSource::AmericanCancerSociety:
        return "American Cancer Society";
    }
    return "";
}

const std::array<HealthStage, 10> &HealthStages()
{
    using enum HealthSource;
    // Rows must stay in order of time, since the first unreached row is taken as the next stage.
    static const std::array<HealthStage, 10> stages{{
        {6, 20, "20 minutes", "Your pulse rate is already starting to return to normal.", Nhs},
        {5, 8, "8 hours",
         "Your oxygen levels are recovering, and the carbon monoxide in your blood has fallen by half.", Nhs},
        {5, 48, "48 hours",
         "The carbon monoxide has gone; your lungs are clearing out mucus, and your senses of taste and smell "
         "are improving.",
         Nhs},
        {5, 72, "72 hours",
         "Breathing may feel easier because your bronchial tubes have started to relax, and your energy is "
         "increasing.",
         Nhs},
        {3, 2, "2 to 12 weeks",
         "Your circulation has improved, so blood pumps through to your heart and muscles much better.", Nhs},
        {2, 3, "3 to 9 months",
         "Coughs, wheezing and breathing problems are improving as your lung function increases by up to 10%.",
         Nhs},
        {1, 1, "1 year", "Your risk of a heart attack has halved compared with a smoker's.", Nhs},
        {1, 5, "5 to 10 years",
         "Your risk of cancers of the mouth, throat and voice box is cut in half, and your risk of stroke "
         "decreases.",
         AmericanCancerSociety},
        {1, 10, "10 years", "Your risk of dying of lung cancer has halved compared with a smoker's.", Nhs},
        {1, 15, "15 years", "Your risk of coronary heart disease is close to that of a non-smoker.",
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
        // Read before the push below, the list's size is this stage's own index.
        if (!reached && t.next < 0)
            t.next = int(t.stages.size());
        t.stages.push_back({begins, reached});
    }
    if (t.next >= 0) {
        const OleDate begins = t.stages.at(t.next).begins;
        t.secondsToGo = begins.seconds() - now.seconds();
        // Quiet and without a sink, so wording the countdown leaves the main elapsed-time display
        // alone.
        t.timeToGo = ElapsedText(begins, now, TimeUnit::Years, false, true, nullptr);
        const double whole = double(begins.seconds() - quitMoment.seconds());
        const double gone = double(now.seconds() - quitMoment.seconds());
        // Progress runs from the quit moment, not from the stage before: 24 hours after quitting,
        // the next stage is at 48 hours and progress is 0.5. With the quit moment still ahead, the
        // negative ratio is clamped to 0.
        t.progress = whole > 0 ? std::clamp(gone / whole, 0.0, 1.0) : 0.0;
    }
    return t;
}
