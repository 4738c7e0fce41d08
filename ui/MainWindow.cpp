#include "ui/MainWindow.h"

#include "engine/LocaleText.h"
#include "ui/OdometerWidget.h"
#include "ui/Twips.h"
#include "ui/WrapCheckBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

const QColor MainWindow::kBackground(237, 253, 254);

namespace {

template <typename W>
W *place(W *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
    return w;
}

QLabel *label(QWidget *parent, const QString &text, bool bold, bool wrap)
{
    auto *l = new QLabel(text, parent);
    if (bold)
        l->setFont(programFont(8.25, true));
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QGroupBox *frame(QWidget *parent, const QString &caption)
{
    auto *f = new QGroupBox(caption, parent);
    QFont bold = programFont(8.25, true);
    f->setFont(bold);
    return f;
}

// Inputs inside a bold-captioned frame keep the plain font.
template <typename W>
W *plain(W *w)
{
    w->setFont(programFont());
    return w;
}

} // namespace

QSize MainWindow::foldSize(bool wide, bool tall)
{
    // Reference controls: LastMilestones (360, 4560, 3300 x 1995), Frame1 (4320, 6360, 3855 x 1335),
    // FramePricePerPack (top 3000, height 855); each plus a margin of 360.
    const int narrowWidth = 360 + 3300 + 360;
    const int wideWidth = 4320 + 3855 + 360;
    const int shortHeight = 3000 + 855 + 360;
    const int tallNarrow = 4560 + 1995 + 360;
    const int tallWide = 6360 + 1335 + 360;
    const int w = wide ? wideWidth : narrowWidth;
    const int h = tall ? (wide ? tallWide : tallNarrow) : shortHeight;
    return QSize(twips(w), twips(h));
}

MainWindow::MainWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("meter"));
    setWindowTitle(QStringLiteral("Stubwatch"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(programFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    pal.setColor(QPalette::Button, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(twips(3975), twips(3990));

    Label2 = place(label(this, QStringLiteral("Choose Vice:"), true, false), 360, 240, 1455, 195);
    Label2->adjustSize();
    Poison = place(new QComboBox(this), 360, 480, 1935, 315);
    Poison->setToolTip(QStringLiteral("Select vice to be displayed"));
    More = place(new QToolButton(this), 2400, 480, 300, 300);
    More->setProperty("tag", QStringLiteral("0"));
    More->setToolTip(QStringLiteral("Click to enter quit details"));
    MoreUpDown = place(new QToolButton(this), 2760, 480, 300, 300);
    MoreUpDown->setProperty("tag", QStringLiteral("1"));
    MoreUpDown->setToolTip(QStringLiteral("Click to enter quit details"));
    Edit = place(new QPushButton(QStringLiteral("Edit..."), this), 3120, 480, 735, 300);
    Edit->setEnabled(false);

    LblTimePassed = place(label(this, QStringLiteral("Time Passed"), true, false), 360, 960, 1230, 195);
    timeResult = place(label(this, QString(), false, true), 360, 1200, 3300, 555);
    OdometerSeconds = place(new OdometerWidget(this), 360, 1200, 1350, 555);
    LblCigarettesNotSmoked = place(label(this, QStringLiteral("Cigarettes not smoked"), true, false), 360, 1920, 2205, 195);
    notSmokedResult = place(label(this, QString(), false, true), 360, 2160, 3300, 675);
    OdometerCigs = place(new OdometerWidget(this), 360, 2160, 1350, 555);
    LblMoneySaved = place(label(this, QStringLiteral("Money saved"), true, false), 360, 3000, 1275, 195);
    moneySavedResult = place(label(this, QString(), false, true), 360, 3240, 3300, 555);
    lblCurrencySymbol = place(new QLabel(QStringLiteral("$"), this), 360, 3240, 285, 435);
    lblCurrencySymbol->setFont(programFont(15.75));
    lblCurrencySymbol->setAlignment(Qt::AlignCenter);
    lblCurrencySymbol->setFrameShape(QFrame::Box);
    lblCurrencySymbol->setAutoFillBackground(true);
    lblCurrencySymbol->setBackgroundRole(QPalette::Base);
    lblCurrencySymbol->setForegroundRole(QPalette::Text);
    OdometerMoney = place(new OdometerWidget(this), 720, 3240, 1350, 555);
    Label1 = place(label(this, QStringLiteral("Last milestones"), true, false), 360, 4320, 1530, 195);
    LastMilestones = place(label(this, QString(), false, true), 360, 4560, 3300, 1995);
    for (QLabel *l : {LblTimePassed, LblCigarettesNotSmoked, LblMoneySaved, Label1})
        l->setMinimumWidth(twips(3300));

    FrameQuitDate = place(frame(this, QStringLiteral("Quit Info")), 4320, 480, 3855, 1215);
    DTPicker1 = place(plain(new QDateEdit(FrameQuitDate)), 120, 480, 1575, 375);
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(ShortDateFormat());
    DTPicker1->setMinimumDate(QDate(1900, 1, 1));
    DTPicker1->setToolTip(QStringLiteral("Enter your quit date"));
    DTPicker2 = place(plain(new QTimeEdit(FrameQuitDate)), 2040, 480, 1575, 375);
    DTPicker2->setDisplayFormat(QLocale().timeFormat(QLocale::LongFormat).remove(u't').trimmed());
    DTPicker2->setToolTip(QStringLiteral("Enter your quit time"));

    FrameCigarettesSmoked = place(frame(this, QStringLiteral("Cigarettes smoked")), 4320, 1920, 3855, 855);
    Cigarettes = place(plain(new QLineEdit(QStringLiteral("20"), FrameCigarettesSmoked)), 120, 360, 495, 285);
    Cigarettes->setMaxLength(3);
    Cigarettes->setToolTip(QStringLiteral("Enter number"));
    perDay = place(plain(new QRadioButton(QStringLiteral("per month"), FrameCigarettesSmoked)), 840, 360, 1335, 255);
    perDay->setChecked(true);
    perDay->setProperty("tag", QStringLiteral("30"));
    perDay->setToolTip(QStringLiteral("Number is total for each day"));
    perWeek = place(plain(new QRadioButton(QStringLiteral("per month"), FrameCigarettesSmoked)), 2280, 360, 1335, 255);
    perWeek->setProperty("tag", QStringLiteral("30"));
    perWeek->setToolTip(QStringLiteral("Number is total for week"));

    FramePricePerPack = place(frame(this, QStringLiteral("Price per pack")), 4320, 3000, 3855, 855);
    PricePerPack = place(plain(new QLineEdit(QStringLiteral("$2.70"), FramePricePerPack)), 120, 360, 1455, 285);
    PricePerPack->setMaxLength(8);
    PricePerPack->setToolTip(QStringLiteral("Enter price"));
    packof20 = place(plain(new QRadioButton(QStringLiteral("20"), FramePricePerPack)), 1920, 360, 855, 255);
    packof20->setChecked(true);
    packof25 = place(plain(new QRadioButton(QStringLiteral("25"), FramePricePerPack)), 2880, 360, 735, 255);

    SlippageFrame = place(frame(this, QStringLiteral("Slippage")), 4320, 4320, 3855, 855);
    Slippage = place(plain(new QLineEdit(QStringLiteral("20"), SlippageFrame)), 120, 360, 735, 285);
    Slippage->setMaxLength(3);
    Slippage->setToolTip(QStringLiteral("Enter number"));
    LblSlippage = place(plain(label(SlippageFrame, QStringLiteral("additional cigarettes smoked"), false, true)), 960, 360,
                        2820, 390);

    OptionsFrame = place(frame(this, QStringLiteral("Options")), 4320, 5280, 3855, 975);
    Meters = place(plain(new WrapCheckBox(QStringLiteral("Show Meters"), OptionsFrame)), 240, 240, 975, 615);
    Meters->setChecked(true);
    dTimeAs = place(plain(new QComboBox(OptionsFrame)), 1320, 360, 1095, 315);
    dTimeAs->addItems({QStringLiteral("Years"), QStringLiteral("Months"), QStringLiteral("Weeks"), QStringLiteral("Days"),
                       QStringLiteral("Hours"), QStringLiteral("Minutes"), QStringLiteral("Seconds")});
    dTimeAs->setCurrentIndex(-1);
    SoundEffects = place(plain(new WrapCheckBox(QStringLiteral("Sound Effects (paused)"), OptionsFrame)), 2640, 240, 1095, 615);
    SoundEffects->setChecked(true);

    Frame1 = place(frame(this, QStringLiteral("Hotpaste Key")), 4320, 6360, 3855, 1335);
    const QString modifierTip = QStringLiteral("Check if modifier key needs to be pressed");
    CkAlt = place(plain(new QCheckBox(QStringLiteral("Alt"), Frame1)), 240, 240, 615, 255);
    CkCtrl = place(plain(new QCheckBox(QStringLiteral("Ctrl"), Frame1)), 240, 480, 615, 255);
    CkShift = place(plain(new QCheckBox(QStringLiteral("Shift"), Frame1)), 240, 720, 735, 255);
    for (QCheckBox *c : {CkAlt, CkCtrl, CkShift})
        c->setToolTip(modifierTip);
    HotKey = place(plain(new QLineEdit(Frame1)), 1200, 360, 855, 375);
    HotKey->setAlignment(Qt::AlignCenter);
    HotKey->setMaxLength(20);
    HotKey->setToolTip(QStringLiteral(
        "Enter the key to be used to insert your quit stats into your word processor or e-mail program"));
    HotKeyLabel = place(plain(label(Frame1, QString(), false, true)), 2280, 360, 1335, 735);

    // Names for assistive technology: the caption or tooltip a sighted user reads.
    const std::pair<QWidget *, QString> names[] = {
        {Poison, QStringLiteral("Choose Vice")},
        {More, QStringLiteral("Show or hide quit details")},
        {MoreUpDown, QStringLiteral("Show or hide milestones and options")},
        {DTPicker1, QStringLiteral("Quit date")},
        {DTPicker2, QStringLiteral("Quit time")},
        {Cigarettes, FrameCigarettesSmoked->title()},
        {PricePerPack, FramePricePerPack->title()},
        {Slippage, QStringLiteral("Slippage")},
        {dTimeAs, QStringLiteral("Show time as")},
        {HotKey, QStringLiteral("Hotpaste key")},
        {timeResult, LblTimePassed->text()},
        {notSmokedResult, LblCigarettesNotSmoked->text()},
        {moneySavedResult, LblMoneySaved->text()},
        {OdometerSeconds, LblTimePassed->text()},
        {OdometerCigs, LblCigarettesNotSmoked->text()},
        {OdometerMoney, LblMoneySaved->text()},
        {LastMilestones, Label1->text()},
    };
    for (const auto &[w, name] : names)
        w->setAccessibleName(name);

    // Every control carries its program name, for tests and assistive tools alike.
    const std::pair<QObject *, const char *> objectNames[] = {
        {Label2, "Label2"}, {Poison, "Poison"}, {More, "More"}, {MoreUpDown, "MoreUpDown"}, {Edit, "Edit"},
        {LblTimePassed, "LblTimePassed"}, {timeResult, "timeResult"}, {OdometerSeconds, "OdometerSeconds"},
        {LblCigarettesNotSmoked, "LblCigarettesNotSmoked"}, {notSmokedResult, "notSmokedResult"},
        {OdometerCigs, "OdometerCigs"}, {LblMoneySaved, "LblMoneySaved"}, {moneySavedResult, "moneySavedResult"},
        {lblCurrencySymbol, "lblCurrencySymbol"}, {OdometerMoney, "OdometerMoney"}, {Label1, "Label1"},
        {LastMilestones, "LastMilestones"}, {FrameQuitDate, "FrameQuitDate"}, {DTPicker1, "DTPicker1"},
        {DTPicker2, "DTPicker2"}, {FrameCigarettesSmoked, "FrameCigarettesSmoked"}, {Cigarettes, "Cigarettes"},
        {perDay, "perDay"}, {perWeek, "perWeek"}, {FramePricePerPack, "FramePricePerPack"},
        {PricePerPack, "PricePerPack"}, {packof20, "packof20"}, {packof25, "packof25"},
        {SlippageFrame, "SlippageFrame"}, {Slippage, "Slippage"}, {LblSlippage, "LblSlippage"},
        {OptionsFrame, "OptionsFrame"}, {Meters, "Meters"}, {dTimeAs, "dTimeAs"}, {SoundEffects, "SoundEffects"},
        {Frame1, "Frame1"}, {CkAlt, "CkAlt"}, {CkCtrl, "CkCtrl"}, {CkShift, "CkShift"}, {HotKey, "HotKey"},
        {HotKeyLabel, "HotKeyLabel"},
    };
    for (const auto &[o, n] : objectNames)
        o->setObjectName(QString::fromLatin1(n));

    // Keyboard order: the vice and the fold buttons, then the quit details top to bottom, then options.
    QWidget *order[] = {Poison, More, MoreUpDown, Edit, DTPicker1, DTPicker2, Cigarettes, perDay, perWeek,
                        PricePerPack, packof20, packof25, Slippage, Meters, dTimeAs, SoundEffects,
                        CkAlt, CkCtrl, CkShift, HotKey};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    for (QWidget *w : {static_cast<QWidget *>(Poison), static_cast<QWidget *>(DTPicker1),
                       static_cast<QWidget *>(DTPicker2), static_cast<QWidget *>(Cigarettes),
                       static_cast<QWidget *>(perDay), static_cast<QWidget *>(perWeek),
                       static_cast<QWidget *>(PricePerPack), static_cast<QWidget *>(packof20),
                       static_cast<QWidget *>(packof25), static_cast<QWidget *>(Slippage),
                       static_cast<QWidget *>(HotKey)})
        w->installEventFilter(this);

    drawArrows(kBackground, palette().color(QPalette::WindowText));
}

void MainWindow::drawArrows(const QColor &background, const QColor &ink)
{
    for (int a = 0; a < 4; ++a) {
        QImage img(17, 17, QImage::Format_ARGB32);
        img.fill(background);
        QPainter p(&img);
        p.setPen(ink);
        for (int i = 2; i <= 12; ++i) {
            switch (a) {
            case 0: p.drawLine(2, i, 12, 7); break;
            case 1: p.drawLine(i, 2, 7, 12); break;
            case 2: p.drawLine(12, i, 2, 7); break;
            default: p.drawLine(i, 12, 7, 2); break;
            }
        }
        p.end();
        m_arrows[size_t(a)] = QPixmap::fromImage(img);
    }
    setFoldButton(More, More->property("tag").toString(), More->toolTip());
    setFoldButton(MoreUpDown, MoreUpDown->property("tag").toString(), MoreUpDown->toolTip());
}

void MainWindow::setFoldButton(QToolButton *button, const QString &tag, const QString &tooltip)
{
    button->setProperty("tag", tag);
    button->setToolTip(tooltip);
    button->setIcon(QIcon(arrow(tag.toInt())));
    button->setIconSize(QSize(17, 17));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        Q_EMIT inputFocusChanged(w, event->type() == QEvent::FocusIn);
    } else if (watched == HotKey && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false; // keep keyboard navigation
        Q_EMIT hotKeyPressed(keyCodeForQtKey(key->key()));
        return true; // no character ever reaches the box
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!closeRequested || closeRequested())
        event->accept();
    else
        event->ignore();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && minimiseRequested)
        minimiseRequested();
    if (event->type() == QEvent::WindowStateChange)
        Q_EMIT geometryChanged();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_EMIT geometryChanged();
}

int keyCodeForQtKey(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F16)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 42;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}
