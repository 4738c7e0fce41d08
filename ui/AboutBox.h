#pragma once

#include "ui/ProgramInfo.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QLabel;
class QPushButton;

// A program that shows what the computer is made of, started with these arguments.
struct SysInfoTool
{
    QString program; // a name looked up on PATH
    QStringList arguments;
};

// The about box `frmAbout`: name, version, description, legal notice, a link to the update page,
// OK, and a button that starts the desktop's system-information tool.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    // The known system-information tools of the Linux desktops, in the order they are tried.
    static QList<SysInfoTool> defaultSysInfoTools();

    explicit AboutBox(QWidget *parent = nullptr, QList<SysInfoTool> sysInfoTools = defaultSysInfoTools());

    // The address the link opens and shows: the maker's site, on the host the settings give it.
    void setUpdatePage(const QUrl &page);

public Q_SLOTS:
    // Starts the first tool of the list found on PATH; says so when there is none or it fails to start.
    void StartSysInfo();

private:
    void openLink(const QString &address);

    QList<SysInfoTool> m_sysInfoTools;
    QLabel *picIcon;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblDescription;
    QLabel *lblLink;
    QLabel *lblCopright;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;
};
