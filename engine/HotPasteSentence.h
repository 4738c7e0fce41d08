#pragma once

#include "engine/MeterModel.h"
#include "engine/MeterReading.h"

#include <QString>
#include <QtGlobal>

// What the hotpaste sentence is made of: the three results as the last tick left them, their
// headings, and the vice's words and the direction of time, which pick the words of another
// language.
struct SentenceParts
{
    QString time;          // the time result ("2 days, 3 hours, 4 minutes and 5 seconds")
    qint64 units = 0;      // the units count, which decides the words' form
    QString unitsText;     // the same count as shown ("1,234")
    QString unitsHeading;  // the units meter's heading as the window stores it (with "&&")
    QString money;         // the money result as shown; empty while the price cannot be read
    QString moneyHeading;  // the money meter's heading
    bool countingDown = false;
    QString vice, verb;    // the vice's own words as stored ("Cigarettes", "smoked")
};

// The sentence the hotpaste key types and --status prints. In English the three results, each
// followed by its heading in lower case ("2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes
// not smoked. $9.23 saved."); lower case follows the default locale. In another language the
// language's own sentence, counting up or down, with the units' words in the count's form for a
// built-in vice's words and the custom vice's default ones, the user's own words as typed.
// Nothing is added before or after.
QString HotPasteSentence(const SentenceParts &parts);

// The sentence's parts as the meters show them: the figures of the last tick, the headings as the
// vice captions last made them.
SentenceParts ShownSentenceParts(const MeterHeadings &headings, const MeterFigures &figures);
