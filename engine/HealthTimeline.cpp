#include "engine/HealthTimeline.h"

#include "engine/ElapsedTime.h"

#include <algorithm>

const std::array<HealthStage, 10> &HealthStages()
{
    static const std::array<HealthStage, 10> stages{{
        {6, 20, "20 minutes", "Your pulse has slowed back to a normal rate."},
        {5, 8, "8 hours",
         "The carbon monoxide in your blood has fallen by half, and your oxygen level is back to normal."},
        {5, 48, "48 hours",
         "The carbon monoxide has left your body, and your senses of taste and smell begin to improve."},
        {5, 72, "72 hours", "Breathing gets easier as the airways in your lungs relax."},
        {3, 2, "2 to 12 weeks", "Your circulation improves, so walking and exercise come more easily."},
        {2, 3, "3 to 9 months",
         "Coughing and wheezing ease as your lungs clear, and your lung function rises by as much as a tenth."},
        {1, 1, "1 year", "Your risk of a heart attack has fallen to half that of a smoker."},
        {1, 5, "5 years", "Your risk of cancers of the mouth and throat has fallen to half that of a smoker."},
        {1, 10, "10 years", "Your risk of dying of lung cancer has fallen to half that of a smoker."},
        {1, 15, "15 years",
         "Your risk of a heart attack is now the same as that of someone who has never smoked."},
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
        if (!reached && t.next < 0)
            t.next = int(t.stages.size());
        t.stages.push_back({begins, reached});
    }
    if (t.next >= 0) {
        const OleDate begins = t.stages.at(t.next).begins;
        t.secondsToGo = begins.seconds() - now.seconds();
        t.timeToGo = ElapsedText(begins, now, TimeUnit::Years, false, true, nullptr);
        const double whole = double(begins.seconds() - quitMoment.seconds());
        const double gone = double(now.seconds() - quitMoment.seconds());
        t.progress = whole > 0 ? std::clamp(gone / whole, 0.0, 1.0) : 0.0;
    }
    return t;
}
