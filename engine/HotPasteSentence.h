#pragma once

#include <QString>

// The sentence the hotpaste key types: the three result texts as the last tick left them, each
// followed by its heading in lower case ("2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes
// not smoked. $9.23 saved."). The headings are taken as the window stores them (with "&&") and
// typed as shown; lower case follows the default locale. Nothing is added before or after.
QString HotPasteSentence(const QString &timeResult, const QString &unitsResult, const QString &unitsHeading,
                         const QString &moneyResult, const QString &moneyHeading);
