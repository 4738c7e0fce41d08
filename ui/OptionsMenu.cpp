#include "ui/OptionsMenu.h"

#include "desktop/TrayAnimation.h"
#include "settings/ProgramSettings.h"
#include "ui/AboutBox.h"
#include "ui/Program.h"

#include <QDesktopServices>

const std::array<WebResource, 6> &WebResources()
{
    static const std::array<WebResource, 6> items = {{
        {"mAS3", QStringLiteral("alt.support.stop-smoking"), QStringLiteral("WebHostUsenetArchive"),
         QStringLiteral("groups.google.com"), QStringLiteral("/groups"), QStringLiteral("group=alt.support.stop-smoking")},
        {"mStubwatch", QStringLiteral("Stubwatch.com"), QStringLiteral("WebHostStubwatch"),
         QStringLiteral("www.stubwatch.com"), QString(), QString()},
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

OptionsMenu::OptionsMenu(Program &program, SettingsFile &settings, QWidget *parent)
    : QMenu(QStringLiteral("&Options"), parent), m_program(program), m_settings(settings)
{
    setObjectName(QStringLiteral("mnuOptions"));
    openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    showAbout = [] {
        AboutBox box;
        box.exec();
    };

    mOptsShowHide = addAction(program.showHideCaption, this, &OptionsMenu::onShowHide);
    mOptsCustomVice = addAction(QStringLiteral("Duri-r-ezare <tm>..."), &program, &Program::editCustomVice);
    mOptsIconSpeed = addMenu(QStringLiteral("Icon Speed"));
    for (int i = 0; i < 4; ++i) {
        QAction *a = mOptsIconSpeed->addAction(TrayAnimation::speedCaption(i));
        a->setCheckable(true);
        a->setObjectName(QStringLiteral("mOptSpeed%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] {
            // The check mark is the animation's to move.
            mOptSpeed[size_t(i)]->setChecked(m_program.animation().checkedSpeedItem() == i);
            m_program.animation().chooseSpeed(i);
        });
        mOptSpeed[size_t(i)] = a;
    }
    mOptSpeed[size_t(program.animation().checkedSpeedItem() & 3)]->setChecked(true);
    connect(&program.animation(), &TrayAnimation::speedChecked, this, [this](int unchecked, int checked) {
        if (unchecked >= 0 && unchecked < 4)
            mOptSpeed[size_t(unchecked)]->setChecked(false);
        if (checked >= 0 && checked < 4)
            mOptSpeed[size_t(checked)]->setChecked(true);
    });
    addSeparator();
    mOptsWeb = addMenu(QStringLiteral("Web Resources"));
    for (size_t i = 0; i < WebResources().size(); ++i) {
        const WebResource &r = WebResources()[i];
        QAction *a = mOptsWeb->addAction(r.caption);
        a->setObjectName(QString::fromLatin1(r.objectName));
        connect(a, &QAction::triggered, this, [this, i] { openUrl(WebResourceAddress(WebResources()[i], m_settings)); });
        webItems[i] = a;
    }
    addSeparator();
    mOptsAbout = addAction(QStringLiteral("About Stubwatch"), this, &OptionsMenu::onAbout);
    addSeparator();
    mOptsShutdown = addAction(QStringLiteral("Shutdown Stubwatch"), &program, &Program::shutdown);

    connect(&program, &Program::showHideCaptionChanged, mOptsShowHide, &QAction::setText);
}

void OptionsMenu::onShowHide()
{
    // The caption, not the window, decides.
    if (mOptsShowHide->text() == QLatin1String("Show Stubwatch"))
        m_program.showWindow();
    else
        m_program.hideWindow();
}

void OptionsMenu::onAbout()
{
    const bool onTop = m_program.gAlwaysOnTop;
    m_program.setAlwaysOnTop(false);
    showAbout();
    m_program.setAlwaysOnTop(onTop);
}
