/*
 * Builds the about box in its constructor and then answers its two actions. The constructor makes
 * the widgets, fills them from ProgramInfo and places them in a grid; the link label starts empty
 * and gets its text from setUpdatePage, which can be called again later to show another page.
 * Activating the link leads to openLink, which also closes the box. The system-information button
 * leads to StartSysInfo, which walks m_sysInfoTools and leaves the box open.
 */
#include "ui/AboutBox.h"

#include "desktop/StopwatchArt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QColor kBackground(237, 253, 254); // the main window's background

// An etched rule across the box: a grey line over a white one two pixels high.
class EtchedLine : public QWidget
{
public:
    explicit EtchedLine(QWidget *parent)
        : QWidget(parent)
    {
        // One grey row and two white ones: exactly the rows that paintEvent fills.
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
    // With neither family installed, the font keeps the application's default family, and this
    // hint asks for a sans-serif one if that has to be substituted.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

QLabel *wrappingLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

// The order is a preference: StartSysInfo stops at the first program it finds, so where both
// hardinfo and kinfocenter are installed, kinfocenter is not tried.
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

// CustomizeWindowHint turns off the default title bar hints, so only the title and the close
// button listed beside it are asked for.
AboutBox::AboutBox(QWidget *parent, QList<SysInfoTool> sysInfoTools)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_sysInfoTools(std::move(sysInfoTools))
{
    setObjectName(QStringLiteral("frmAbout"));
    const QString product = QString::fromUtf8(ProgramInfo::kProductName);
    setWindowTitle(QStringLiteral("About ") + product);
    setWindowIcon(StopwatchArt::programIcon());
    // Set before the children are made: they inherit it, and the bold title font below is a copy
    // of it.
    setFont(boxFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // Needs the window icon set above. The size is in logical pixels: at a device pixel ratio of 2
    // the icon is asked for 64 by 64 real pixels and still takes up 32 by 32 in the layout.
    picIcon->setPixmap(windowIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    picIcon->setAccessibleName(QStringLiteral("Stubwatch icon"));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblTitle = new QLabel(product, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = font();
    bold.setBold(true);
    lblTitle->setFont(bold);

    lblVersion = new QLabel(QStringLiteral("Version %1.%2.%3")
                                .arg(ProgramInfo::versionMajor())
                                .arg(ProgramInfo::versionMinor())
                                .arg(ProgramInfo::versionRevision()),
                            this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    lblDescription = wrappingLabel(
        QStringLiteral("Calculate the amount of time to the second since stopping smoking, along with the number of "
                       "cigarettes not smoked and the amount of money saved."),
        "lblDescription", this);
    // A wrapping label can trade width for height, and the layout fixes the box at its preferred
    // size; this floor keeps the text column from becoming narrow and tall.
    lblDescription->setMinimumWidth(280);

    lblLink = wrappingLabel(QString(), "lblLink", this);
    lblLink->setTextFormat(Qt::RichText);
    lblLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblLink->setCursor(Qt::PointingHandCursor);
    // The label emits linkActivated because its openExternalLinks property is left off; switched
    // on, the label would open the address itself and the box would stay open.
    connect(lblLink, &QLabel::linkActivated, this, &AboutBox::openLink);
    setUpdatePage(QUrl(QString::fromUtf8(ProgramInfo::kUpdatePageAddress)));

    lblCopright = wrappingLabel(QString::fromUtf8(ProgramInfo::kLegalNotice) + QLatin1Char(' ')
                                    + QString::fromUtf8(ProgramInfo::kComments),
                                "lblCopright", this);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAccessibleName(QStringLiteral("System Info"));
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::StartSysInfo);

    auto *line = new EtchedLine(this);
    line->setObjectName(QStringLiteral("Line1"));

    // Three columns: icon, texts, buttons. The icon spans the three text rows, the rule spans the
    // whole width, and the notes below it run under both the icon and the texts.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    grid->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblDescription, 2, 1);
    grid->addWidget(line, 3, 0, 1, 3);
    // The rule is 3 pixels high, so a 12-pixel row leaves 9 pixels of air around it.
    grid->setRowMinimumHeight(3, 12);
    auto *notes = new QVBoxLayout;
    notes->addWidget(lblLink);
    notes->addWidget(lblCopright);
    notes->addStretch();
    grid->addLayout(notes, 4, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 2);
    // Ties the box to the layout's preferred size: the user cannot resize it, and it adapts by
    // itself when setUpdatePage puts in a longer address.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    cmdOK->setFocus();
}

void AboutBox::setUpdatePage(const QUrl &page)
{
    const QString address = page.toString();
    const QString linkText = QStringLiteral("See ") + address + QStringLiteral(" for updates and a free online version. ");
    // Both values go in through one arg call, which does not scan inserted text again, so a
    // sequence such as %25 in the address is not taken for a place marker. Escaping keeps an
    // ampersand or a quote in the address from breaking the markup.
    lblLink->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%2</a>")
                         .arg(address.toHtmlEscaped(), linkText.toHtmlEscaped()));
    lblLink->setAccessibleName(linkText.trimmed());
    lblLink->setToolTip(address);
}

void AboutBox::StartSysInfo()
{
    // The first tool installed is the one started; if it will not start, the user is told so
    // rather than handed some other program.
    for (const SysInfoTool &tool : std::as_const(m_sysInfoTools)) {
        const QString path = QStandardPaths::findExecutable(tool.program);
        if (path.isEmpty())
            continue;
        // Detached, so the tool runs on after this program ends; it starts in the home directory.
        if (QProcess::startDetached(path, tool.arguments, QDir::homePath()))
            return;
        break;
    }
    // Reached when the list is empty, when none of its programs is found, and when the first one
    // found did not start.
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ProgramInfo::kApplicationTitle),
                    QStringLiteral("System Information Is Unavailable At This Time"), QMessageBox::Ok, this);
    box.exec();
}

// The address is the link's href as linkActivated delivers it, not the sentence the user sees.
void AboutBox::openLink(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
    accept();
}
