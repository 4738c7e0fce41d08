/*
 * Words the milestones of one tick as a notice, in the order units, money, time, with the same
 * helpers as the list of last milestones.
 */
#include "engine/MilestoneNotice.h"

#include "engine/CaptionText.h"
#include "engine/LastMilestones.h"

#include <QStringList>

QString MilestoneNoticeText(const ReachedMilestones &reached)
{
    QStringList lines;
    if (reached.units)
        lines << UnitsMilestoneWords(ShownCaptionText(reached.unitsHeading), reached.records);
    if (reached.money)
        lines << MoneyMilestoneWords(reached.records);
    if (reached.time)
        lines << TimeMilestoneWords(reached.records);
    return lines.join(u'\n');
}
