#include "desktop/Translations.h"

#include "engine/ShownLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <optional>

namespace Translations {

namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("stubwatch_");

// "pt_BR.UTF-8@euro" as "pt_BR".
QString bareCode(QString code)
{
    code = code.trimmed();
    const qsizetype cut = code.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        code.truncate(cut);
    code.replace(u'-', u'_');
    return code;
}

bool isCLocale(const QString &locale)
{
    return locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

// The match for one wanted code: empty for English, nothing for a language not carried.
std::optional<QString> match(const QString &wanted, const QStringList &available)
{
    const QString code = bareCode(wanted);
    if (code.isEmpty() || isCLocale(code))
        return std::nullopt;
    const QString language = code.section(u'_', 0, 0).toLower();
    if (language == u"en")
        return QString();
    for (const QString &a : available) {
        if (a.compare(code, Qt::CaseInsensitive) == 0)
            return a;
    }
    for (const QString &a : available) {
        if (a.compare(language, Qt::CaseInsensitive) == 0)
            return a;
    }
    return std::nullopt;
}

std::unique_ptr<QTranslator> &programTranslator()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

std::unique_ptr<QTranslator> &qtTranslator()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

QString &installed()
{
    static QString language;
    return language;
}

void replace(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> next)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
    NoteLanguageChanged();
}

} // namespace

QStringList Available()
{
    QStringList languages;
    const QStringList files = QDir(kResourceFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &f : files)
        languages.append(f.mid(kPrefix.size()).chopped(3));
    return languages;
}

QString Choose(const QString &override, const Environment &environment, const QStringList &available)
{
    if (!override.trimmed().isEmpty()) {
        if (const std::optional<QString> m = match(override, available))
            return *m;
    }
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(environment(name));
        if (!locale.isEmpty())
            break;
    }
    if (isCLocale(locale))
        return QString();
    // As gettext: a LANGUAGE list stands alone; the locale's language is not tried after it.
    QStringList wanted = QString::fromLocal8Bit(environment("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    if (wanted.isEmpty())
        wanted = {locale};
    for (const QString &w : wanted) {
        if (const std::optional<QString> m = match(w, available))
            return *m;
    }
    return QString();
}

QString Install(const QString &override)
{
    const QString chosen =
        Choose(override, [](const char *name) { return qgetenv(name); }, Available());
    if (chosen.isEmpty()) {
        replace(programTranslator(), nullptr);
        replace(qtTranslator(), nullptr);
        installed().clear();
        return QString();
    }
    auto program = std::make_unique<QTranslator>();
    if (!program->load(kPrefix + chosen, kResourceFolder))
        program.reset();
    // Qt's own words for its standard buttons and dialogs; a language Qt lacks keeps them English.
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();
    replace(programTranslator(), std::move(program));
    replace(qtTranslator(), std::move(qt));
    installed() = programTranslator() ? chosen : QString();
    return chosen;
}

QString Current() { return installed(); }

} // namespace Translations
