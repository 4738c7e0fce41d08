#include "ui/WebResources.h"

#include "settings/ProgramSettings.h"
#include "ui/ProgramInfo.h"

const std::array<WebResource, 6> &WebResources()
{
    static const std::array<WebResource, 6> items = {{
        {"mAS3", QStringLiteral("alt.support.stop-smoking"), QStringLiteral("WebHostUsenetArchive"),
         QStringLiteral("groups.google.com"), QStringLiteral("/groups"), QStringLiteral("group=alt.support.stop-smoking")},
        {"mStubwatch", QStringLiteral("Stubwatch.com"), QStringLiteral("WebHostStubwatch"),
         QUrl(QString::fromUtf8(ProgramInfo::kUpdatePageAddress)).host(), QString(), QString()},
        {"mQuitNet", QStringLiteral("QuitNet.com"), QStringLiteral("WebHostQuitNet"), QStringLiteral("www.quitnet.com"),
         QString(), QString()},
        {"mGuideSite", QStringLiteral("quitsmoking.about.com"), QStringLiteral("WebHostGuideSite"),
         QStringLiteral("quitsmoking.about.com"), QStringLiteral("/"), QString()},
        {"mGoogleStopSmoking", QStringLiteral("Google Stop Smoking"), QStringLiteral("WebHostDirectory"),
         QStringLiteral("www.dmoz-odp.org"), QStringLiteral("/Top/Health/Support_Groups/Smoking_Cessation/"), QString()},
        {"mGoogleAddictions", QStringLiteral("Google Addictions Directory"), QStringLiteral("WebHostDirectory"),
         QStringLiteral("www.dmoz-odp.org"), QStringLiteral("/Top/Health/Addictions/"), QString()},
    }};
    return items;
}

QUrl WebResourceAddress(const WebResource &r, const SettingsFile &settings)
{
    auto build = [&r](const QString &host) {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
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
        if (qstrcmp(r.objectName, "mStubwatch") == 0)
            return WebResourceAddress(r, settings);
    }
    return QUrl(QString::fromUtf8(ProgramInfo::kUpdatePageAddress));
}
