#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The program's texts in the user's language, and Qt's own (standard buttons and dialogs) with them.
namespace Translations {

// Reads one environment variable; empty when it is not set.
using Environment = std::function<QByteArray(const char *name)>;

// The languages the program carries besides English, its source ("de", "pt_BR", ...).
QStringList Available();

// The language to show: the override (a code such as "de" or "pt_BR"; empty for the desktop's),
// else the desktop's as gettext finds it: the LANGUAGE list, most wanted first, when set, else the
// locale (the first of LC_ALL, LC_MESSAGES, LANG that is set); under the C or POSIX locale the
// program speaks English whatever LANGUAGE says. A language asked for as "pt_BR.UTF-8" takes pt_BR,
// else pt. Empty for English: asked for, or nothing carried matches.
QString Choose(const QString &override, const Environment &environment, const QStringList &available);

// Installs the chosen language's translators into the running application, replacing any installed
// here before; returns the language (empty for English).
QString Install(const QString &override = QString());

// The language whose texts Install put in place ("de"); empty for English.
QString Current();

} // namespace Translations
