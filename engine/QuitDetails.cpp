/*
 * Converts the typed quit texts to numbers in one pass; unreadable slippage becomes 0, an
 * unreadable price stays empty.
 */
#include "engine/QuitDetails.h"

#include "engine/Reading.h"

QuitDetails ReadQuitDetails(const QuitInputs &inputs)
{
    QuitDetails d;
    d.typed = inputs;
    d.amount = ReadsAsNumber(inputs.amountText);
    d.slippage = LeadingNumber(inputs.slippageText);
    d.price = ReadCurrencyAmount(inputs.priceText);
    d.packSize = LeadingNumber(inputs.packCaption);
    return d;
}
