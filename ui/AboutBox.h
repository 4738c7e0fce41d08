#pragma once

#include "ui/ProgramInfo.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QLabel;
class QPushButton;
class WebBrowser;

// A program that shows what the computer is made of, started with these arguments.
struct SysInfoTool
{
    QString program; // a name looked up on PATH
    QStringList arguments;
};

// The about box: name, version, description, legal notice, a link to the update page, OK, and a
// button that starts the desktop's system-information tool. Its parts carry object names that say
// what they hold ("productName", "updateLink", "legalNotice", "sysInfoButton"...).
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    // The known system-information tools of the Linux desktops, in the order they are tried.
    static QList<SysInfoTool> defaultSysInfoTools();

    // The link opens in web; without one it only closes the box.
    explicit AboutBox(WebBrowser *web, QWidget *parent = nullptr,
                      QList<SysInfoTool> sysInfoTools = defaultSysInfoTools());

    // The address the link opens and shows: the maker's site, on the host the settings give it.
    void setUpdatePage(const QUrl &page);

public Q_SLOTS:
    // Starts the first tool of the list found on PATH; says so when there is none or it fails to start.
    void StartSysInfo();

private:
    void openLink(const QString &address);

    WebBrowser *m_web;
    QList<SysInfoTool> m_sysInfoTools;
    QLabel *m_icon;
    QLabel *m_productName;
    QLabel *m_version;
    QLabel *m_description;
    QLabel *m_updateLink;
    QLabel *m_legalNotice;
    QPushButton *m_okButton;
    QPushButton *m_sysInfoButton;
};
