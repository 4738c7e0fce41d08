/*
 * Gives the skins folder as a path fixed at compile time.
 */
#include "support/ShippedSkins.h"

QString ShippedSkinsFolder()
{
    return QStringLiteral(STUBWATCH_SHIPPED_SKINS);
}
