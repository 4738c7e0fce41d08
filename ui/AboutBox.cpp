/*
 * Builds a fixed-size dialog that shows the program's name, version, licence text and update link,
 * and can start a system information tool. The constructor creates the widgets, wires their
 * signals and then lays them out, and after that the box only reacts to clicks. A click on the
 * link goes through openLink to the web browser object and closes the box. The system information
 * button walks a list of candidate tools in order and leaves the box open, with a notice if
 * nothing could be started.
 */
#include "ui/AboutBox.h"

#include "desktop/StopwatchArt.h"
#include "desktop/WebBrowser.h"
#include "ui/UserNotice.h"
#include "ui/WindowBackground.h"

#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include <string_view>

namespace {

// An etched rule across the box: a grey line over a white one two pixels high.
class EtchedLine : public QWidget
{
public:
    explicit EtchedLine(QWidget *parent)
        : QWidget(parent)
    {
        // One grey row plus two white rows make the three pixels painted below; a change to either
        // rectangle has to be matched here.
        setFixedHeight(3);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(0, 0, width(), 1, QColor(128, 128, 128));
        p.fillRect(0, 1, width(), 2, Qt::white);
    }
};

// If neither family is installed, the font keeps the application's default family, and the sans
// serif hint guides any substitution.
QFont boxFont()
{
    // Verdana where it is installed; DejaVu Sans, which shares its wide, open shapes, elsewhere.
    QFont font;
    const QStringList wanted{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
    for (const QString &family : wanted) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setStyleHint(QFont::SansSerif);
    // At 96 dots per inch this comes to 11 pixels: 8.25 * 96 / 72.
    font.setPointSizeF(8.25);
    return font;
}

// The parent owns the label, so callers need not delete it. The name becomes the object name and
// is read as Latin-1.
QLabel *wrappingLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

// The order is the order of preference, because StartSysInfo takes the first entry it finds
// installed.
QList<SysInfoTool> AboutBox::defaultSysInfoTools()
{
    return {
        {QStringLiteral("hardinfo2"), {}},
        {QStringLiteral("hardinfo"), {}},
        {QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
        {QStringLiteral("xfce4-about"), {}},
        {QStringLiteral("cpu-x"), {}},
    };
}

namespace {

// The program's notices, in the words the program carries, made readable in the user's language.
constexpr const char *kCopyright = QT_TRANSLATE_NOOP("AboutBox", "Copyright (C) 2026 The Stubwatch developers");
constexpr const char *kLicence = QT_TRANSLATE_NOOP(
    "AboutBox", "Stubwatch is free software: you can redistribute it and/or modify it under the terms of the GNU "
                "General Public License as published by the Free Software Foundation, either version 3 of the "
                "License, or (at your option) any later version.");
// The translation tools need the literal text here, so it is repeated from ProgramInfo. These
// checks compare the characters at compile time, and changing one copy alone stops the build.
static_assert(std::string_view(kCopyright) == ProgramInfo::kLegalNotice);
static_assert(std::string_view(kLicence) == ProgramInfo::kComments);

} // namespace

// web may be null, in which case a click on the link just closes the box. CustomizeWindowHint
// drops the default title bar controls, leaving those named here.
AboutBox::AboutBox(WebBrowser *web, QWidget *parent, QList<SysInfoTool> sysInfoTools)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_web(web)
    , m_sysInfoTools(std::move(sysInfoTools))
{
    setObjectName(QStringLiteral("aboutBox"));
    const QString product = QString::fromUtf8(ProgramInfo::kProductName);
    setWindowTitle(tr("About %1").arg(product));
    setWindowIcon(StopwatchArt::programIcon());
    setFont(boxFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("programIcon"));
    // The size is in logical pixels: on a screen with a ratio of 2 the icon is asked for 64 by 64
    // device pixels. The window icon must already be set.
    m_icon->setPixmap(windowIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    m_icon->setAccessibleName(tr("Stubwatch icon"));
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_productName = new QLabel(product, this);
    m_productName->setObjectName(QStringLiteral("productName"));
    QFont bold = font();
    bold.setBold(true);
    m_productName->setFont(bold);

    m_version = new QLabel(tr("Version %1.%2.%3")
                               .arg(ProgramInfo::versionMajor())
                               .arg(ProgramInfo::versionMinor())
                               .arg(ProgramInfo::versionRevision()),
                           this);
    m_version->setObjectName(QStringLiteral("version"));

    m_description = wrappingLabel(
        tr("Calculate the amount of time to the second since stopping smoking, along with the number of "
           "cigarettes not smoked and the amount of money saved."),
        "description", this);
    // Wrapped text could otherwise be squeezed into a narrow, tall column, as the layout fixes the
    // box to its size hint.
    m_description->setMinimumWidth(280);

    m_updateLink = wrappingLabel(QString(), "updateLink", this);
    m_updateLink->setTextFormat(Qt::RichText);
    m_updateLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_updateLink->setCursor(Qt::PointingHandCursor);
    connect(m_updateLink, &QLabel::linkActivated, this, &AboutBox::openLink);
    // Needs m_updateLink to exist, since it fills in that label's text.
    setUpdatePage(QUrl(QString::fromUtf8(ProgramInfo::kUpdatePageAddress)));

    m_legalNotice = wrappingLabel(tr(kCopyright) + QLatin1Char(' ') + tr(kLicence), "legalNotice", this);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_okButton->setAccessibleName(tr("OK"));
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    m_sysInfoButton = new QPushButton(tr("&System Info..."), this);
    m_sysInfoButton->setObjectName(QStringLiteral("sysInfoButton"));
    // The spoken name leaves out the mnemonic marker and the dots of the visible text.
    m_sysInfoButton->setAccessibleName(tr("System Info"));
    connect(m_sysInfoButton, &QPushButton::clicked, this, &AboutBox::StartSysInfo);

    auto *rule = new EtchedLine(this);
    rule->setObjectName(QStringLiteral("rule"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    // The icon spans the three text rows; the rule then crosses all three columns, and the last
    // row holds the notes in columns 0 and 1 and the buttons in column 2.
    grid->addWidget(m_icon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(m_productName, 0, 1);
    grid->addWidget(m_version, 1, 1);
    grid->addWidget(m_description, 2, 1);
    grid->addWidget(rule, 3, 0, 1, 3);
    grid->setRowMinimumHeight(3, 12);
    auto *notes = new QVBoxLayout;
    notes->addWidget(m_updateLink);
    notes->addWidget(m_legalNotice);
    notes->addStretch();
    grid->addLayout(notes, 4, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_sysInfoButton);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 2);
    // The box follows its contents' size hint and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    m_okButton->setFocus();
}

// Can be called again to replace the page; text, accessible name and tooltip are all rebuilt from
// the same address.
void AboutBox::setUpdatePage(const QUrl &page)
{
    const QString address = page.toString();
    const QString linkText = tr("See %1 for updates and a free online version. ").arg(address);
    const QString link = QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%2</a>");
    // Both values go in through one arg call, so a percent sequence in the address, such as %20,
    // is not mistaken for a place marker. Escaping keeps an ampersand or quote in the address from
    // breaking the markup.
    m_updateLink->setText(link.arg(address.toHtmlEscaped(), linkText.toHtmlEscaped()));
    m_updateLink->setAccessibleName(linkText.trimmed());
    m_updateLink->setToolTip(address);
}

void AboutBox::StartSysInfo()
{
    // The first tool installed is the one started; if it will not start, the user is told so
    // rather than handed some other program.
    for (const SysInfoTool &tool : std::as_const(m_sysInfoTools)) {
        const QString path = QStandardPaths::findExecutable(tool.program);
        if (path.isEmpty())
            continue;
        // Success means only that the process was launched; it runs on independently of this
        // program, starting in the home directory.
        if (QProcess::startDetached(path, tool.arguments, QDir::homePath()))
            return;
        // Reached only when an installed tool failed to launch. With hardinfo2 absent and hardinfo
        // failing, kinfocenter is not tried and the notice appears, as it does when no tool is
        // found or the list is empty.
        break;
    }
    UserNotice(this).tellAndWait(QString::fromUtf8(ProgramInfo::kApplicationTitle),
                                 tr("System Information Is Unavailable At This Time"), UserNotice::Icon::None);
}

void AboutBox::openLink(const QString &address)
{
    if (m_web)
        m_web->open(QUrl(address));
    accept();
}
