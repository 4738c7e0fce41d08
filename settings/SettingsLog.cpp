/*
 * Defines the shared log category, with debug messages off by default.
 */
#include "settings/SettingsLog.h"

Q_LOGGING_CATEGORY(lcSettings, "stubwatch.settings", QtInfoMsg)
