#pragma once

#include "engine/Reading.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The quit inputs as the window holds them: typed and chosen.
struct QuitInputs
{
    QDate quitDate;
    QTime quitTime;
    QString amountText;
    QString slippageText;
    QString priceText;
    QString packCaption; // the chosen pack size's caption
    // Which pack size and which period are chosen: 0 the first, 1 the second, -1 neither.
    int packOption = 0;
    int periodOption = 0;
};

// One vice's quit details: the inputs as typed, and what they read as. Read once per edit, so that
// a tick only computes.
struct QuitDetails
{
    QuitInputs typed;
    std::optional<double> amount; // units a period; none when the text is not a number
    double slippage = 0;
    std::optional<CurrencyAmount> price; // none when the text is not an amount of money
    double packSize = 0;                 // units in the pack priced
};

QuitDetails ReadQuitDetails(const QuitInputs &inputs);
