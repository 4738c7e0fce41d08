#include "ui/MainWindow.h"

#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "ui/OdometerWidget.h"
#include "ui/Twips.h"
#include "ui/TypedSeparators.h"
#include "ui/TypingLimit.h"
#include "ui/WrapCheckBox.h"
#include "vices/ViceCaptions.h"
#include "vices/ViceCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimeEdit>
#include <QToolButton>

// The window's controls at their designed places, in twips.

namespace {

// Hands back the widget it was given, with its own type, so that creating, placing and storing a
// control fit in one expression. The coordinates are relative to the widget's parent, which must
// therefore be set already.
template <typename W>
W *place(W *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
    return w;
}

// The parent owns the label. Callers with a bold frame as parent wrap the result in plain(),
// because a label made with bold false sets no font and would inherit the frame's.
QLabel *label(QWidget *parent, const QString &text, bool bold, bool wrap)
{
    auto *l = new QLabel(text, parent);
    // Captions can hold the user's own words, which must never be taken for markup.
    l->setTextFormat(Qt::PlainText);
    if (bold)
        l->setFont(programFont(8.25, true));
    l->setWordWrap(wrap);
    // A label centres its text vertically by default; a single line in a tall result box would
    // then float in the middle instead of standing under its heading.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The bold font set here passes down to every child that has no font of its own, so what goes into
// the frame is wrapped in plain().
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

// The designed rectangle of a control that fitting may move.
QRect designed(QWidget *w)
{
    const QVariant d = w->property("designedGeometry");
    if (d.isValid())
        return d.toRect();
    w->setProperty("designedGeometry", w->geometry());
    return w->geometry();
}

// The width a control's caption needs: a wrapping one's narrowest that keeps its lines within its
// designed height, anything else's size hint; never less than designed.
int neededWidth(QWidget *w, const QRect &design)
{
    // A list shows its longest entry whole.
    if (qobject_cast<QComboBox *>(w))
        return std::max(design.width(), w->sizeHint().width());
    // Inputs keep their designed width: only captions grow.
    if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w))
        return design.width();
    if (!w->hasHeightForWidth() && !(qobject_cast<QLabel *>(w) && static_cast<QLabel *>(w)->wordWrap()))
        return std::max(design.width(), w->sizeHint().width());
    const int widest = std::max(design.width(), w->sizeHint().width());
    for (int width = design.width(); width < widest; ++width) {
        if (width >= w->minimumSizeHint().width() && w->heightForWidth(width) <= design.height())
            return width;
    }
    return widest;
}

// A row of controls from left to right, ending before right: each at its designed place and width
// when its caption fits there, else widened, pushed right of the one before it, and pulled left of
// the frame's edge as far as the one before allows.
void fitRow(const QList<QWidget *> &row, int right, int gap)
{
    QList<QRect> places;
    for (QWidget *w : row) {
        const QRect d = designed(w);
        const int width = w->isVisibleTo(w->parentWidget()) ? neededWidth(w, d) : d.width();
        places.append(QRect(d.x(), d.y(), width, d.height()));
    }
    for (qsizetype i = 1; i < places.size(); ++i)
        places[i].moveLeft(std::max(places[i].x(), places[i - 1].right() + 1 + gap));
    for (qsizetype i = places.size() - 1; i > 0; --i) {
        const int limit = i + 1 < places.size() ? places[i + 1].x() - gap : right;
        if (places[i].right() + 1 > limit)
            places[i].moveLeft(std::max(limit - places[i].width(), places[i - 1].right() + 1 + gap));
    }
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (row[i]->geometry() != places[i])
            row[i]->setGeometry(places[i]);
    }
}

} // namespace

void MainWindow::fitCaptions()
{
    constexpr int gap = 4;
    const auto right = [](QWidget *frame) { return frame->width() - twips(120); };
    fitRow({m_amountEdit, m_periodOptions[0], m_periodOptions[1]}, right(m_amountFrame), gap);
    fitRow({m_priceEdit, m_packOptions[0], m_packOptions[1]}, right(m_priceFrame), gap);
    fitRow({m_metersBox, m_timeUnitList, m_soundEffectsBox}, right(m_optionsFrame), gap);
    // The time-unit list widens for its longest entry only as far as the sound box leaves room.
    const int overflow = m_soundEffectsBox->geometry().right() + 1 - right(m_optionsFrame);
    const int spare = m_timeUnitList->width() - designed(m_timeUnitList).width();
    if (overflow > 0 && spare > 0) {
        const int take = std::min(overflow, spare);
        m_timeUnitList->resize(m_timeUnitList->width() - take, m_timeUnitList->height());
        m_soundEffectsBox->move(m_soundEffectsBox->x() - take, m_soundEffectsBox->y());
    }
    // The modifier boxes stand in a column; the key and its description follow its widest.
    int column = 0;
    for (QCheckBox *b : {m_altBox, m_ctrlBox, m_shiftBox}) {
        fitRow({b}, right(m_hotKeyFrame), gap);
        column = std::max(column, b->geometry().right() + 1);
    }
    fitViceRow(gap);

    // The key follows the modifiers' column, as wide as its name asks, and its description the key,
    // as wide as its words ask and no further than the frame's edge.
    QRect key = designed(m_hotKeyEdit);
    key.moveLeft(std::max(key.x(), column + gap));
    QStyleOptionFrame option;
    option.initFrom(m_hotKeyEdit);
    const QFontMetrics keyMetrics = m_hotKeyEdit->fontMetrics();
    const QSize name(keyMetrics.horizontalAdvance(m_hotKeyEdit->text()), keyMetrics.height());
    key.setWidth(std::max(key.width(),
                          m_hotKeyEdit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, name, m_hotKeyEdit).width()));
    m_hotKeyEdit->setGeometry(key);
    QRect description = designed(m_hotKeyDescription);
    description.setWidth(neededWidth(m_hotKeyDescription, description));
    const int after = key.right() + 1 + gap;
    description.moveLeft(std::max(description.x(), after));
    if (description.right() + 1 > right(m_hotKeyFrame))
        description.moveLeft(std::max(right(m_hotKeyFrame) - description.width(), after));
    description.setRight(std::min(description.right(), right(m_hotKeyFrame) - 1));
    if (m_hotKeyDescription->geometry() != description)
        m_hotKeyDescription->setGeometry(description);
}

void MainWindow::fitViceRow(int gap)
{
    // The list shows its chosen entry whole, measured as the style sizes a list around its text.
    QStyleOptionComboBox option;
    option.initFrom(m_viceList);
    const QFontMetrics metrics = m_viceList->fontMetrics();
    const int entry = m_viceList->style()
                          ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                             QSize(metrics.horizontalAdvance(m_viceList->currentText()), metrics.height()),
                                             m_viceList)
                          .width();
    // The Edit button, there for the custom vice alone, ends where designed, measured by its caption
    // as the design's narrow button already is in English. A longer caption takes its room from the
    // list as far as the entry leaves it; beyond that the button stands above the list, right of
    // its label, and the fold buttons stay where designed.
    const QRect list = designed(m_viceList);
    const QRect edit = designed(m_editButton);
    const int editWidth = std::max(edit.width(), m_editButton->fontMetrics().horizontalAdvance(
                                                     QString(m_editButton->text()).remove(u'&')) + 12);
    int shift = 0;
    bool above = false;
    if (m_editButton->isVisibleTo(this)) {
        shift = editWidth - edit.width();
        if (designed(m_widthButton).x() - shift - gap - list.x() < entry) {
            above = true;
            shift = 0;
        }
    }
    const int room = designed(m_widthButton).x() - shift - gap - list.x();
    m_viceList->setGeometry(list.x(), list.y(), std::min(room, std::max(list.width() - shift, entry)), list.height());
    for (QWidget *b : {static_cast<QWidget *>(m_widthButton), static_cast<QWidget *>(m_heightButton)})
        b->setGeometry(designed(b).translated(-shift, 0));
    if (above)
        m_editButton->setGeometry(edit.right() + 1 - editWidth, list.y() - 2 - edit.height(), editWidth, edit.height());
    else
        m_editButton->setGeometry(edit.adjusted(-shift, 0, 0, 0));
}

void MainWindow::buildControls()
{
    QWidget *c = m_content;
    m_viceListLabel = place(label(c, tr("Choose Vice:"), true, false), 360, 240, 1455, 195);
    m_viceListLabel->adjustSize();
    m_viceList = place(new QComboBox(c), 360, 480, 1935, 315);
    m_viceList->setToolTip(tr("Select vice to be displayed"));
    m_widthButton = place(new QToolButton(c), 2400, 480, 300, 300);
    m_widthButton->setToolTip(tr("Click to enter quit details"));
    m_heightButton = place(new QToolButton(c), 2760, 480, 300, 300);
    m_heightButton->setToolTip(tr("Click to enter quit details"));
    m_editButton = place(new QPushButton(tr("Edit..."), c), 3120, 480, 735, 300);
    m_editButton->setEnabled(false);

    m_timeHeading = place(label(c, tr("Time Passed"), true, false), 360, 960, 1230, 195);
    m_timeResult = place(label(c, QString(), false, true), 360, 1200, 3300, 555);
    m_timeCounter = place(new OdometerWidget(c), 360, 1200, 1350, 555);
    const QString unitsHeading = UnitsNotConsumedCaption(QStringLiteral("Cigarettes"), QStringLiteral("smoked"));
    m_unitsHeading = place(label(c, unitsHeading, true, false), 360, 1920, 2205, 195);
    m_unitsResult = place(label(c, QString(), false, true), 360, 2160, 3300, 675);
    m_unitsCounter = place(new OdometerWidget(c), 360, 2160, 1350, 555);
    m_moneyHeading = place(label(c, tr("Money saved"), true, false), 360, 3000, 1275, 195);
    m_moneyResult = place(label(c, QString(), false, true), 360, 3240, 3300, 555);
    m_currencySymbol = place(new QLabel(QStringLiteral("$"), c), 360, 3240, 285, 435);
    m_currencySymbol->setFont(programFont(15.75));
    m_currencySymbol->setAlignment(Qt::AlignCenter);
    m_currencySymbol->setFrameShape(QFrame::Box);
    m_currencySymbol->setMargin(1);
    m_currencySymbol->setAutoFillBackground(true);
    m_currencySymbol->setBackgroundRole(QPalette::Base);
    m_currencySymbol->setForegroundRole(QPalette::Text);
    m_moneyCounter = place(new OdometerWidget(c), 720, 3240, 1350, 555);
    m_milestonesHeading = place(label(c, tr("Last milestones"), true, false), 360, 4320, 1530, 195);
    m_lastMilestones = place(label(c, QString(), false, true), 360, 4560, 3300, 1995);
    for (QLabel *l : {m_timeHeading, m_unitsHeading, m_moneyHeading, m_milestonesHeading})
        l->setMinimumWidth(twips(3300));

    m_quitFrame = place(frame(c, tr("Quit Info")), 4320, 480, 3855, 1215);
    m_quitDateEdit = place(plain(new QDateEdit(m_quitFrame)), 120, 480, 1575, 375);
    m_quitDateEdit->setCalendarPopup(true);
    m_quitDateEdit->setDisplayFormat(ShortDateFormat());
    m_quitDateEdit->setMinimumDate(QDate(1900, 1, 1));
    m_quitDateEdit->setToolTip(tr("Enter your quit date"));
    new TypedSeparators(m_quitDateEdit);
    m_quitTimeEdit = place(plain(new QTimeEdit(m_quitFrame)), 2040, 480, 1575, 375);
    m_quitTimeEdit->setDisplayFormat(LongTimeFormat());
    m_quitTimeEdit->setToolTip(tr("Enter your quit time"));
    new TypedSeparators(m_quitTimeEdit);

    const QString amountCaption = UnitsConsumedCaption(QStringLiteral("Cigarettes"), QStringLiteral("smoked"));
    m_amountFrame = place(frame(c, amountCaption), 4320, 1920, 3855, 855);
    m_amountEdit = place(plain(new QLineEdit(QStringLiteral("20"), m_amountFrame)), 120, 360, 495, 285);
    new TypingLimit(m_amountEdit, 3);
    m_amountEdit->setToolTip(tr("Enter number"));
    // Both periods a month until a vice names its own.
    const QString month = ShownPeriodCaption(QStringLiteral("per month"));
    QRadioButton *firstPeriod = place(plain(new QRadioButton(month, m_amountFrame)), 840, 360, 1335, 255);
    firstPeriod->setChecked(true);
    firstPeriod->setToolTip(tr("Number is total for each day"));
    QRadioButton *secondPeriod = place(plain(new QRadioButton(month, m_amountFrame)), 2280, 360, 1335, 255);
    secondPeriod->setToolTip(tr("Number is total for week"));
    m_periodOptions = {firstPeriod, secondPeriod};

    m_priceFrame = place(frame(c, PriceCaption(QStringLiteral("pack"))), 4320, 3000, 3855, 855);
    m_priceEdit = place(plain(new QLineEdit(QStringLiteral("$2.70"), m_priceFrame)), 120, 360, 1455, 285);
    new TypingLimit(m_priceEdit, 8);
    m_priceEdit->setToolTip(tr("Enter price"));
    QRadioButton *firstPack = place(plain(new QRadioButton(QStringLiteral("20"), m_priceFrame)), 1920, 360, 855, 255);
    firstPack->setChecked(true);
    QRadioButton *secondPack = place(plain(new QRadioButton(QStringLiteral("25"), m_priceFrame)), 2880, 360, 735, 255);
    m_packOptions = {firstPack, secondPack};

    m_slippageFrame = place(frame(c, tr("Slippage")), 4320, 4320, 3855, 855);
    m_slippageEdit = place(plain(new QLineEdit(QStringLiteral("20"), m_slippageFrame)), 120, 360, 735, 285);
    new TypingLimit(m_slippageEdit, 3);
    m_slippageEdit->setToolTip(tr("Enter number"));
    m_slippageLabel = place(plain(label(m_slippageFrame, tr("additional cigarettes smoked"), false, true)),
                            960, 360, 2820, 390);

    m_optionsFrame = place(frame(c, tr("Options")), 4320, 5280, 3855, 975);
    m_metersBox = place(plain(new WrapCheckBox(tr("Show Meters"), m_optionsFrame)), 240, 240, 975, 615);
    m_metersBox->setChecked(true);
    m_timeUnitList = place(plain(new QComboBox(m_optionsFrame)), 1320, 360, 1095, 315);
    for (int unit = 0; unit <= 6; ++unit)
        m_timeUnitList->addItem(ShownTimeUnitName(unit));
    m_timeUnitList->setCurrentIndex(-1);
    m_soundEffectsBox =
        place(plain(new WrapCheckBox(tr("Sound Effects (paused)"), m_optionsFrame)), 2640, 240, 1095, 615);
    m_soundEffectsBox->setChecked(true);

    m_hotKeyFrame = place(frame(c, tr("Hotpaste Key")), 4320, 6360, 3855, 1335);
    const QString modifierTip = tr("Check if modifier key needs to be pressed");
    m_altBox = place(plain(new QCheckBox(tr("Alt"), m_hotKeyFrame)), 240, 240, 615, 255);
    m_ctrlBox = place(plain(new QCheckBox(tr("Ctrl"), m_hotKeyFrame)), 240, 480, 615, 255);
    m_shiftBox = place(plain(new QCheckBox(tr("Shift"), m_hotKeyFrame)), 240, 720, 735, 255);
    for (QCheckBox *b : {m_altBox, m_ctrlBox, m_shiftBox})
        b->setToolTip(modifierTip);
    m_hotKeyEdit = place(plain(new QLineEdit(m_hotKeyFrame)), 1200, 360, 855, 375);
    m_hotKeyEdit->setAlignment(Qt::AlignCenter);
    m_hotKeyEdit->setMaxLength(20);
    // Only the key's name shows: no paste or input method puts text there.
    m_hotKeyEdit->setReadOnly(true);
    m_hotKeyEdit->setToolTip(tr(
        "Enter the key to be used to insert your quit stats into your word processor or e-mail program"));
    m_hotKeyDescription = place(plain(label(m_hotKeyFrame, QString(), false, true)), 2280, 360, 1335, 735);

    // Names for assistive technology: the caption or tooltip a sighted user reads.
    const std::pair<QWidget *, QString> names[] = {
        {m_viceList, tr("Choose Vice")},
        {m_widthButton, tr("Show or hide quit details")},
        {m_heightButton, tr("Show or hide milestones and options")},
        {m_quitDateEdit, tr("Quit date")},
        {m_quitTimeEdit, tr("Quit time")},
        {m_amountEdit, m_amountFrame->title()},
        {m_priceEdit, m_priceFrame->title()},
        {m_slippageEdit, tr("Slippage")},
        {m_timeUnitList, tr("Show time as")},
        {m_hotKeyEdit, tr("Hotpaste key")},
    };
    for (const auto &[w, name] : names)
        w->setAccessibleName(name);
    // A drop-down list is read on this desktop as the entry it shows ("Months"); what it is for
    // comes from the label naming it. The vice list has its caption above it; the time-unit list,
    // designed without one, gets a label of its own that never shows.
    m_viceListLabel->setBuddy(m_viceList);
    auto *timeUnitName = label(m_optionsFrame, tr("Show time as"), false, false);
    timeUnitName->setObjectName(QStringLiteral("timeUnitListName"));
    timeUnitName->setBuddy(m_timeUnitList);
    timeUnitName->hide();
    // The figures are read as they show; their headings name them (the meters' headings follow
    // whichever of words and counters shows).
    m_milestonesHeading->setBuddy(m_lastMilestones);

    // Every control carries its program name, for tests and assistive tools alike.
    const std::pair<QObject *, const char *> objectNames[] = {
        {m_viceListLabel, "viceListLabel"}, {m_viceList, "viceList"}, {m_widthButton, "widthButton"},
        {m_heightButton, "heightButton"}, {m_editButton, "editButton"}, {m_timeHeading, "timeHeading"},
        {m_timeResult, "timeResult"}, {m_timeCounter, "timeCounter"},
        {m_unitsHeading, "unitsHeading"}, {m_unitsResult, "unitsResult"},
        {m_unitsCounter, "unitsCounter"}, {m_moneyHeading, "moneyHeading"}, {m_moneyResult, "moneyResult"},
        {m_currencySymbol, "currencySymbol"}, {m_moneyCounter, "moneyCounter"},
        {m_milestonesHeading, "milestonesHeading"}, {m_lastMilestones, "lastMilestones"}, {m_quitFrame, "quitFrame"},
        {m_quitDateEdit, "quitDate"}, {m_quitTimeEdit, "quitTime"}, {m_amountFrame, "amountFrame"},
        {m_amountEdit, "amountField"}, {firstPeriod, "firstPeriodOption"}, {secondPeriod, "secondPeriodOption"},
        {m_priceFrame, "priceFrame"}, {m_priceEdit, "priceField"}, {firstPack, "firstPackOption"},
        {secondPack, "secondPackOption"}, {m_slippageFrame, "slippageFrame"}, {m_slippageEdit, "slippageField"},
        {m_slippageLabel, "slippageLabel"}, {m_optionsFrame, "optionsFrame"}, {m_metersBox, "metersBox"},
        {m_timeUnitList, "timeUnitList"}, {m_soundEffectsBox, "soundEffectsBox"}, {m_hotKeyFrame, "hotKeyFrame"},
        {m_altBox, "altBox"}, {m_ctrlBox, "ctrlBox"}, {m_shiftBox, "shiftBox"}, {m_hotKeyEdit, "hotKeyField"},
        {m_hotKeyDescription, "hotKeyDescription"},
    };
    for (const auto &[o, n] : objectNames)
        o->setObjectName(QString::fromLatin1(n));

    // Keyboard order: the vice and the fold buttons, then the quit details top to bottom, then options.
    QWidget *order[] = {m_viceList, m_widthButton, m_heightButton, m_editButton, m_quitDateEdit, m_quitTimeEdit,
                        m_amountEdit, firstPeriod, secondPeriod, m_priceEdit, firstPack, secondPack, m_slippageEdit,
                        m_metersBox, m_timeUnitList, m_soundEffectsBox, m_altBox, m_ctrlBox, m_shiftBox,
                        m_hotKeyEdit};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    fitCaptions();
}
