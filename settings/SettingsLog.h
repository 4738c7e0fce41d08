#pragma once

#include <QLoggingCategory>

// The settings file's diagnostics, "stubwatch.settings": warnings are shown, details can be turned
// on with QT_LOGGING_RULES="stubwatch.settings.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
