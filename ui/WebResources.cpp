/*
 * Keeps a fixed table of web pages and builds an https address for each. The settings file can
 * replace a page's host but not its path or query: a stored host is checked first, and the table's
 * own host takes its place if the check fails. The maker's address is found by object name in the
 * same table and goes through the same check.
 */
#include "ui/WebResources.h"

#include "settings/ProgramSettings.h"
#include "ui/ProgramInfo.h"

#include <QCoreApplication>

// Built on the first call and kept, so references to it stay valid. Captions are only marked for
// translation here. Both NHS entries use the key WebHostDirectory, so one stored host moves both.
const std::array<WebResource, 6> &WebResources()
{
    // Long-standing pages of public-health bodies on the subjects the menu has always offered:
    // support to quit, quitting help, a guide's quit-smoking section, and help with addictions.
    static const std::array<WebResource, 6> items = {{
        {"smokefreeEntry", QT_TRANSLATE_NOOP("WebResources", "Smokefree.gov (US National Cancer Institute)"),
         QStringLiteral("WebHostUsenetArchive"), QStringLiteral("smokefree.gov"), QStringLiteral("/"), QString()},
        {"makerSiteEntry", "Stubwatch.com", QStringLiteral("WebHostStubwatch"),
         QUrl(QString::fromUtf8(ProgramInfo::kUpdatePageAddress)).host(), QString(), QString()},
        {"quitlineAustraliaEntry", QT_TRANSLATE_NOOP("WebResources", "Quit.org.au (Quitline Australia)"),
         QStringLiteral("WebHostQuitNet"), QStringLiteral("www.quit.org.au"), QStringLiteral("/"), QString()},
        {"medlinePlusEntry", QT_TRANSLATE_NOOP("WebResources", "MedlinePlus: Quitting Smoking"),
         QStringLiteral("WebHostGuideSite"), QStringLiteral("medlineplus.gov"),
         QStringLiteral("/quittingsmoking.html"), QString()},
        {"nhsQuitSmokingEntry", QT_TRANSLATE_NOOP("WebResources", "NHS: Quit smoking"),
         QStringLiteral("WebHostDirectory"), QStringLiteral("www.nhs.uk"),
         QStringLiteral("/better-health/quit-smoking/"), QString()},
        {"nhsAddictionSupportEntry", QT_TRANSLATE_NOOP("WebResources", "NHS: Addiction support"),
         QStringLiteral("WebHostDirectory"), QStringLiteral("www.nhs.uk"),
         QStringLiteral("/live-well/addiction-support/"), QString()},
    }};
    return items;
}

QUrl WebResourceAddress(const WebResource &r, const SettingsFile &settings)
{
    auto build = [&r](const QString &host) {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        // Strict parsing refuses a malformed host instead of repairing it, so the comparison below
        // fails for it.
        url.setHost(host, QUrl::StrictMode);
        if (!r.path.isEmpty())
            url.setPath(r.path);
        if (!r.query.isEmpty())
            url.setQuery(r.query);
        return url;
    };
    const QString stored = settings.ReadValue(kProgramSection, r.hostKey, r.defaultHost);
    QUrl url = build(stored);
    const bool plainHost = !stored.isEmpty() && !stored.contains(u'/') && !stored.contains(u'@')
        && !stored.contains(u':') && url.isValid() && url.host() == stored.toLower();
    return plainHost ? url : build(r.defaultHost);
}

QUrl MakerSiteAddress(const SettingsFile &settings)
{
    for (const WebResource &r : WebResources()) {
        if (qstrcmp(r.objectName, "makerSiteEntry") == 0)
            return WebResourceAddress(r, settings);
    }
    // Reached only if the table has no entry of that name.
    return QUrl(QString::fromUtf8(ProgramInfo::kUpdatePageAddress));
}
