#pragma once

#include <QMenu>
#include <QUrl>

#include <array>
#include <functional>

class Program;
class SettingsFile;

// One item of the Web Resources submenu: its caption, the settings key of its host, the host
// used when the key is missing, and the fixed path and query.
struct WebResource
{
    const char *objectName;
    QString caption;
    QString hostKey;
    QString defaultHost;
    QString path;
    QString query;
};

const std::array<WebResource, 6> &WebResources();
// The https address of a resource; the host comes from the settings file when it holds a valid
// host name there, so a hand-edited value cannot turn the item into another kind of address.
QUrl WebResourceAddress(const WebResource &resource, const SettingsFile &settings);

// The Options menu `mnuOptions`: show or hide, the custom vice, the icon speed, web resources,
// about and shutdown.
class OptionsMenu : public QMenu
{
    Q_OBJECT

public:
    explicit OptionsMenu(Program &program, SettingsFile &settings, QWidget *parent = nullptr);

    QAction *mOptsShowHide;
    QAction *mOptsCustomVice;
    QMenu *mOptsIconSpeed;
    std::array<QAction *, 4> mOptSpeed{};
    QMenu *mOptsWeb;
    std::array<QAction *, 6> webItems{};
    QAction *mOptsAbout;
    QAction *mOptsShutdown;

    // Opens an address with the desktop's default handler; tests replace it.
    std::function<void(const QUrl &)> openUrl;
    // Shows the about box modally; tests replace it.
    std::function<void()> showAbout;

private:
    void onShowHide();
    void onAbout();

    Program &m_program;
    SettingsFile &m_settings;
};
