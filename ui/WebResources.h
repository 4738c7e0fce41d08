#pragma once

#include <QString>
#include <QUrl>

#include <array>

class SettingsFile;

// One item of the Web Resources submenu: its caption, the settings key of its host, the host
// used when the key is missing, and the fixed path and query.
struct WebResource
{
    const char *objectName;
    const char *caption; // in English; shown through QCoreApplication::translate("WebResources", ...)
    QString hostKey;
    QString defaultHost;
    QString path;
    QString query;
};

const std::array<WebResource, 6> &WebResources();
// The https address of a resource; the host comes from the settings file when it holds a valid
// host name there, so a hand-edited value cannot turn the item into another kind of address.
QUrl WebResourceAddress(const WebResource &resource, const SettingsFile &settings);
// The maker's site as the Options menu's maker item opens it, a stored host included; the about
// box links it as the update page.
QUrl MakerSiteAddress(const SettingsFile &settings);
