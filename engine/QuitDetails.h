#pragma once

#include "engine/OleDate.h"
#include "engine/Reading.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// A vice's quit details as the user entered them: what its section in the settings file keeps.
struct QuitEntries
{
    // Which of two option buttons is chosen: the first, the second, or neither (both stored "False").
    static constexpr int kNoOption = -1;

    QDate quitDate;
    QTime quitTime;
    QString amountText;
    QString slippageText;
    QString priceText;
    int packOption = 0;   // 0 the first pack size, 1 the second
    int periodOption = 0; // 0 the first period, 1 the second

    bool operator==(const QuitEntries &) const = default;
};

// The current vice's quit details: as entered, and what they read as, the chosen period and pack
// counted in days and units. Read once per edit, so that a tick only computes.
struct QuitDetails
{
    QuitEntries entered;
    std::optional<double> amount; // units a period; none when the text is not a number
    double slippage = 0;
    std::optional<CurrencyAmount> price; // none when the text is not an amount of money
    // With neither option chosen, the second one counts.
    double periodDays = 30; // the chosen period's length
    double packSize = 20;   // units in the chosen pack

    OleDate quitMoment() const { return OleDate::fromDate(entered.quitDate) + OleDate::fromTime(entered.quitTime); }
};
