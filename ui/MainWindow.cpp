#include "ui/MainWindow.h"

#include "desktop/VirtualKey.h"
#include "engine/CaptionText.h"
#include "ui/OdometerWidget.h"
#include "ui/Twips.h"
#include "ui/WindowBackground.h"
#include "vices/ViceCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Selecting a button makes Qt clear its partner. Storing true for the second option and then false
// for the first is therefore fine: the last call finds the first one clear already and does
// nothing.
void setOption(QRadioButton *r, bool selected)
{
    if (selected) {
        r->setChecked(true);
    } else if (r->isChecked()) {
        // A group never lets its selected option go by itself; a stored "False" still clears it.
        r->setAutoExclusive(false);
        // With exclusivity off the button can be cleared, which leaves the pair with nothing
        // selected. Exclusivity is restored at once, so later clicks still clear the partner.
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

// Period and pack captions are the vice's own words ("M&Ms", "6 & 12"); on the button an "&"
// would mark a mnemonic instead of showing.
void setOptionCaption(QRadioButton *r, const QString &shown)
{
    r->setText(QString(shown).replace(u'&', QLatin1String("&&")));
}

void showCounter(OdometerWidget *counter, const CounterChange &change)
{
    if (change.displaySetting)
        counter->setDisplaySetting(*change.displaySetting);
    if (change.decimals)
        counter->setDecimals(*change.decimals);
    if (change.digits)
        counter->setDigits(*change.digits);
}

} // namespace

// Labels keep their caption as the program wrote it; the screen shows it as a button would.
void MainWindow::setCaption(QLabel *label, const QString &caption)
{
    // The kept form is what caption() returns. It has to be stored apart, because the conversions
    // below change the text and the label alone could not give the original back.
    m_captions.insert(label, caption);
    // A carriage return breaks the line on screen.
    const QString shown = ShownCaptionText(caption).replace(u'\r', u'\n');
    // A label that names another control takes "&" for a mnemonic mark.
    label->setText(label->buddy() ? QString(shown).replace(u'&', QLatin1String("&&")) : shown);
    // Assistive tools read a label's text as its name but drop a lone "&" from it: such a text
    // is named as shown.
    const QString name = !label->buddy() && shown.contains(u'&') ? shown : QString();
    // An empty name lets assistive tools fall back on the label's own text. Setting it only on a
    // difference spares them repeated notices when the same kind of result is written again.
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
}

QString MainWindow::caption(const QLabel *label) const
{
    // A label that never went through setCaption has no entry, and its own text is returned
    // instead.
    const auto c = m_captions.constFind(label);
    return c != m_captions.cend() ? *c : label->text();
}

MainWindow::MainWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Stubwatch"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(programFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowBackground);
    pal.setColor(QPalette::Button, kWindowBackground);
    setPalette(pal);
    setAutoFillBackground(true);
    m_content = new QWidget(this);
    auto *area = new QVBoxLayout(this);
    area->setContentsMargins(QMargins());
    area->addWidget(m_content);
    setFixedSize(twips(3975), twips(3990));

    buildControls();
    showMetersOrWords(true); // as designed: the counters, each named by its heading
    wireControls();
}

// Defined here, where Odometer is complete, because a unique_ptr cannot destroy a class that is
// only declared.
MainWindow::~MainWindow() = default;

void MainWindow::wireControls()
{
    connect(m_amountEdit, &QLineEdit::textChanged, this, &MainWindow::amountChanged);
    connect(m_slippageEdit, &QLineEdit::textChanged, this, &MainWindow::slippageChanged);
    connect(m_priceEdit, &QLineEdit::textChanged, this, &MainWindow::priceChanged);
    connect(m_quitDateEdit, &QDateEdit::dateChanged, this, &MainWindow::quitDateChanged);
    connect(m_quitTimeEdit, &QTimeEdit::timeChanged, this, &MainWindow::quitTimeChanged);
    for (int which = 0; which < 2; ++which) {
        connect(m_packOptions[size_t(which)], &QRadioButton::toggled, this, [this, which](bool on) {
            if (on)
                Q_EMIT packChosen(which);
        });
        connect(m_periodOptions[size_t(which)], &QRadioButton::toggled, this, [this, which](bool on) {
            if (on)
                Q_EMIT periodChosen(which);
        });
    }
    connect(m_viceList, &QComboBox::currentIndexChanged, this, &MainWindow::fitCaptions);
    connect(m_viceList, &QComboBox::currentIndexChanged, this,
            [this](int index) { Q_EMIT viceChosen(index, m_viceList->itemData(index).toString()); });
    connect(m_timeUnitList, &QComboBox::currentIndexChanged, this, &MainWindow::timeUnitChosen);
    connect(m_metersBox, &QCheckBox::toggled, this, &MainWindow::metersToggled);
    connect(m_soundEffectsBox, &QCheckBox::toggled, this, &MainWindow::soundEffectsToggled);
    connect(m_editButton, &QPushButton::clicked, this, &MainWindow::editClicked);
    connect(m_widthButton, &QToolButton::clicked, this, [this] { Q_EMIT foldButtonClicked(FoldButton::Width); });
    connect(m_heightButton, &QToolButton::clicked, this, [this] { Q_EMIT foldButtonClicked(FoldButton::Height); });
    const std::pair<QCheckBox *, HotKeyModifier> modifiers[] = {
        {m_altBox, HotKeyModifier::Alt}, {m_ctrlBox, HotKeyModifier::Ctrl}, {m_shiftBox, HotKeyModifier::Shift}};
    for (const auto &[box, which] : modifiers)
        connect(box, &QCheckBox::toggled, this, [this, which = which](bool on) { Q_EMIT modifierToggled(which, on); });

    // Every control, and every part of one that can hold the focus, hands the menu keys on.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    for (QWidget *w : {static_cast<QWidget *>(m_viceList), static_cast<QWidget *>(m_quitDateEdit),
                       static_cast<QWidget *>(m_quitTimeEdit), static_cast<QWidget *>(m_amountEdit),
                       static_cast<QWidget *>(m_periodOptions[0]), static_cast<QWidget *>(m_periodOptions[1]),
                       static_cast<QWidget *>(m_priceEdit), static_cast<QWidget *>(m_packOptions[0]),
                       static_cast<QWidget *>(m_packOptions[1]), static_cast<QWidget *>(m_slippageEdit),
                       static_cast<QWidget *>(m_hotKeyEdit)})
        w->installEventFilter(this);
}

QToolButton *MainWindow::foldButton(FoldButton which) const
{
    return which == FoldButton::Width ? m_widthButton : m_heightButton;
}

void MainWindow::showFoldButton(FoldButton which, int arrowIndex, const QString &tooltip)
{
    QToolButton *b = foldButton(which);
    m_foldArrows[which == FoldButton::Width ? 0 : 1] = arrowIndex;
    b->setToolTip(tooltip);
    // The tooltips keep their designed wording, which says "hide quit details" on both buttons;
    // assistive tools are told what a press does now.
    const bool unfolded = arrowIndex == 2 || arrowIndex == 3; // pointing left or up
    if (which == FoldButton::Width)
        b->setAccessibleDescription(unfolded ? tr("Hides the quit details.")
                                             : tr("Shows the quit details."));
    else
        b->setAccessibleDescription(unfolded ? tr("Hides the milestones, options and hotpaste key.")
                                             : tr("Shows the milestones, options and hotpaste key."));
    b->setIcon(QIcon(m_arrows[size_t(arrowIndex & 3)]));
    b->setIconSize(QSize(17, 17));
}

void MainWindow::setViceList(const QStringList &names)
{
    const QSignalBlocker quiet(m_viceList);
    m_viceList->clear();
    // Each entry shows in the user's language and keeps the name its settings are stored under.
    for (const QString &name : names)
        m_viceList->addItem(ShownViceName(name), name);
    m_viceList->setCurrentIndex(-1);
}

void MainWindow::selectVice(const QString &name)
{
    for (int i = 0; i < m_viceList->count(); ++i) {
        if (m_viceList->itemData(i).toString() == name) {
            m_viceList->setCurrentIndex(i);
            return;
        }
    }
}

void MainWindow::selectVice(int index) { m_viceList->setCurrentIndex(index); }
void MainWindow::setSoundEffectsChecked(bool checked) { m_soundEffectsBox->setChecked(checked); }
void MainWindow::setMetersChecked(bool checked) { m_metersBox->setChecked(checked); }

void MainWindow::showMetersOrWords(bool meters)
{
    for (QWidget *o : {static_cast<QWidget *>(m_timeCounter), static_cast<QWidget *>(m_unitsCounter),
                       static_cast<QWidget *>(m_moneyCounter), static_cast<QWidget *>(m_currencySymbol)})
        o->setVisible(meters);
    for (QLabel *l : {m_timeResult, m_unitsResult, m_moneyResult})
        l->setVisible(!meters);
    // Each heading names the reading that shows, for assistive tools.
    m_timeHeading->setBuddy(meters ? static_cast<QWidget *>(m_timeCounter) : m_timeResult);
    m_unitsHeading->setBuddy(meters ? static_cast<QWidget *>(m_unitsCounter) : m_unitsResult);
    m_moneyHeading->setBuddy(meters ? static_cast<QWidget *>(m_moneyCounter) : m_moneyResult);
}

// ---- The meters

void MainWindow::showReading(const MeterReading &reading)
{
    const MeterFigures &f = reading.figures;
    if (reading.ticked)
        setCaption(m_timeResult, f.timeText);
    if (reading.moneyRead)
        setCaption(m_moneyResult, f.moneyText);
    if (reading.unitsChanged)
        setCaption(m_unitsResult, f.unitsText);
    // A count and its digits as the engine worked them out: the units and the money change their
    // value first, the time counter its shape.
    for (const auto &[counter, change] : {std::pair{m_unitsCounter, &reading.unitsCounter},
                                          std::pair{m_moneyCounter, &reading.moneyCounter}}) {
        if (change->value)
            counter->setValue(*change->value);
        showCounter(counter, *change);
    }
    showCounter(m_timeCounter, reading.timeCounter);
    if (reading.timeCounter.value)
        m_timeCounter->setValue(*reading.timeCounter.value);
    if (reading.lastMilestones)
        setCaption(m_lastMilestones, *reading.lastMilestones);
}

void MainWindow::setPriceText(const QString &text) { m_priceEdit->setText(text); }

void MainWindow::showSoundsPaused(bool paused)
{
    const QString caption = paused ? tr("Sound Effects (paused)") : tr("Sound Effects");
    if (m_soundEffectsBox->text() == caption)
        return;
    m_soundEffectsBox->setText(caption);
    fitCaptions();
}

// ---- The vice

void MainWindow::setQuitDate(const QDate &d) { m_quitDateEdit->setDate(d); }
void MainWindow::setQuitTime(const QTime &t) { m_quitTimeEdit->setTime(t); }
void MainWindow::setAmountText(const QString &t) { m_amountEdit->setText(t); }
void MainWindow::setSlippageText(const QString &t) { m_slippageEdit->setText(t); }
void MainWindow::setTimeUnitIndex(int index) { m_timeUnitList->setCurrentIndex(index); }

void MainWindow::showQuitDetails(const StoredVice &vice)
{
    setTimeUnitIndex(vice.timeUnit);
    // A field that holds the text already is left alone, so that one being typed in keeps its
    // cursor and its undo.
    const QDate shownDate = m_quitDateEdit->date();
    if (shownDate != vice.quitDate) {
        setQuitDate(vice.quitDate);
        // The field takes dates from 1900 on and shows an earlier one as its first: the date it
        // shows is the one that counts, also when it showed it already.
        if (m_quitDateEdit->date() == shownDate)
            Q_EMIT quitDateChanged(shownDate);
    }
    if (m_quitTimeEdit->time() != vice.quitTime)
        setQuitTime(vice.quitTime);
    if (m_amountEdit->text() != vice.amountText)
        setAmountText(vice.amountText);
    if (m_slippageEdit->text() != vice.slippageText)
        setSlippageText(vice.slippageText);
    // Each option selected or cleared in turn, as its key in the file is.
    for (size_t which = 0; which < 2; ++which)
        setOption(m_packOptions[which], vice.packOption == int(which));
    for (size_t which = 0; which < 2; ++which)
        setOption(m_periodOptions[which], vice.periodOption == int(which));
    if (m_priceEdit->text() != vice.priceText)
        setPriceText(vice.priceText);
}

void MainWindow::showVice(const ViceLook &vice)
{
    if (vice == m_vice)
        return;
    m_amountFrame->setTitle(vice.unitsFrameCaption);
    // The fields are named by the frames they sit in, as the frames read now.
    m_amountEdit->setAccessibleName(ShownCaptionText(vice.unitsFrameCaption));
    setCaption(m_slippageLabel, vice.slippageCaption);
    m_priceFrame->setTitle(vice.priceFrameCaption);
    m_priceEdit->setAccessibleName(ShownCaptionText(vice.priceFrameCaption));
    for (size_t which = 0; which < 2; ++which) {
        setOptionCaption(m_periodOptions[which], ShownPeriodCaption(vice.periodCaptions[which]));
        setOptionCaption(m_packOptions[which], vice.packCaptions[which]);
        m_packOptions[which]->setVisible(vice.packsVisible);
    }
    m_periodOptions[1]->setVisible(vice.secondPeriodVisible);
    setWindowTitle(vice.windowCaption);
    m_editButton->setEnabled(vice.editAvailable);
    m_editButton->setVisible(vice.editAvailable);
    m_vice = vice;
    fitCaptions();
}


void MainWindow::showMeterHeadings(const MeterHeadings &headings)
{
    QLabel *labels[] = {m_timeHeading, m_unitsHeading, m_moneyHeading};
    const QString *texts[] = {&headings.time, &headings.units, &headings.money};
    for (size_t i = 0; i < 3; ++i) {
        if (caption(labels[i]) != *texts[i])
            setCaption(labels[i], *texts[i]);
    }
}

// ---- HotKeyBoxView

void MainWindow::showHotKeyName(const QString &name)
{
    m_hotKeyEdit->setText(name);
    fitCaptions();
}
void MainWindow::showHotKeyDescription(const QString &text) { m_hotKeyDescription->setText(text); }

void MainWindow::showModifiers(bool alt, bool ctrl, bool shift)
{
    // Each box that changes sends modifierToggled before the next one is set, so a receiver
    // briefly sees a mixture of old and new. HotKeyBox::load covers this with its loading flag.
    m_altBox->setChecked(alt);
    m_ctrlBox->setChecked(ctrl);
    m_shiftBox->setChecked(shift);
}

// ---- HotPasteView

void MainWindow::showHotKeyTip(const QString &tip) { m_hotKeyDescription->setToolTip(tip); }

// ---- SkinColourView

QColor MainWindow::windowBackground() const { return palette().color(QPalette::Window); }
QColor MainWindow::windowText() const { return palette().color(QPalette::WindowText); }

void MainWindow::setOdometerColours(const QColor &background, const QColor &digits)
{
    for (OdometerWidget *o : {m_timeCounter, m_unitsCounter, m_moneyCounter}) {
        o->setBackColor(background);
        o->setDigitColor(digits);
    }
}

void MainWindow::setMoneyDecimals(int decimals) { m_moneyCounter->setDecimals(decimals); }

void MainWindow::setCurrencyCaption(const QString &caption)
{
    m_currencySymbol->setText(caption);
    // Sized to the caption, so a symbol of several letters ("CHF", "kr") is never cut.
    m_currencySymbol->adjustSize();
}

// To be read after setCurrencyCaption, whose adjustSize changes the label's size; a rectangle
// taken earlier no longer fits the symbol.
QRect MainWindow::currencyLabelGeometry() const { return m_currencySymbol->geometry(); }
QRect MainWindow::moneyOdometerGeometry() const { return m_moneyCounter->geometry(); }

void MainWindow::placeCurrency(const CurrencyPlacement &place)
{
    // The counter moves only sideways and the symbol only up or down; each keeps its other
    // coordinate. The numbers are positions within the parent widget, as the two geometry getters
    // give them.
    m_moneyCounter->move(place.odometerLeft, m_moneyCounter->y());
    m_currencySymbol->move(m_currencySymbol->x(), place.labelTop);
}

void MainWindow::setCurrencyColours(const QColor &background, const QColor &text)
{
    // Starting from the label's present palette keeps the roles that are not set here.
    QPalette pal = m_currencySymbol->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text); // the border
    m_currencySymbol->setPalette(pal);
}

void MainWindow::setArrowPictures(const std::array<QImage, 4> &arrows)
{
    for (size_t a = 0; a < arrows.size(); ++a)
        m_arrows[a] = QPixmap::fromImage(arrows[a]);
    for (FoldButton which : {FoldButton::Width, FoldButton::Height}) {
        showFoldButton(which, m_foldArrows[which == FoldButton::Width ? 0 : 1], foldButton(which)->toolTip());
    }
}

// ---- Events

bool MainWindow::isOptionsMenuKey(const QEvent *event)
{
    // The menu key arrives as a context menu event with the reason Keyboard. A right click has the
    // reason Mouse, is not taken here, and still opens the control's own menu.
    if (event->type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // The keypad flag is masked out and the rest must be Shift alone: Shift+F10 passes,
        // Ctrl+Shift+F10 does not.
        return key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    }
    return false;
}

// Menu keys are tested first, then focus moves, then input to the hot key box. Returning true ends
// an event here, as for the menu keys and the box's keys. Focus events are only reported and go on
// to the control, which needs them for its cursor and frame.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Before any control's own handling: a line edit's edit menu, a list's, the hot key box's
    // taking of every key.
    if (isOptionsMenuKey(event)) {
        // The menu opens at the middle of the focused control. If the focus is nowhere inside the
        // window, the watched control gives the place instead.
        QWidget *at = QApplication::focusWidget();
        if (!at || !isAncestorOf(at))
            at = qobject_cast<QWidget *>(watched);
        if (at) {
            Q_EMIT optionsMenuKeyPressed(at->mapToGlobal(at->rect().center()));
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool gained = event->type() == QEvent::FocusIn;
        // Focus leaving for another program, a hidden window or a popup menu stays with the
        // input: it has not lost the focus, nor gained it when it comes back. Coming back onto
        // another input is a move between the window's controls, and the input left behind loses
        // it then.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool outside = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (!gained && outside) {
            // Remembers which input still counts as focused while the focus is elsewhere; no loss
            // is signalled yet.
            m_focusKeptAway = watched;
            return QWidget::eventFilter(watched, event);
        }
        if (gained) {
            // Taken and cleared in one step, so the loss is reported at most once. Say the price
            // field has the focus and the user switches programs: if the focus returns to it,
            // neither event is signalled. If it returns to the amount field, a loss for Price goes
            // out first, then a gain for Amount.
            QObject *away = std::exchange(m_focusKeptAway, nullptr);
            if (away == watched && outside)
                return QWidget::eventFilter(watched, event);
            if (away && away != watched) {
                // A substitute event with an ordinary reason, so the test for outside does not
                // hold it back. It goes to this filter alone and never reaches the control.
                QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
                eventFilter(away, &lost);
            }
        }
        // The zero timer runs from the event loop, after the click has been handled. With the
        // field as its context, the call is dropped if the field is destroyed first. Losing the
        // focus selects nothing.
        auto selectAllSoon = [gained](QLineEdit *e) {
            // A click goes on to place the cursor after the focus arrives; select once it has.
            if (gained)
                QTimer::singleShot(0, e, [e] { e->selectAll(); });
        };
        if (watched == m_amountEdit) {
            selectAllSoon(m_amountEdit);
            Q_EMIT inputFocusChanged(Input::Amount, gained);
        } else if (watched == m_quitDateEdit || watched == m_quitTimeEdit) {
            // Date and time count as one input, so moving between them sends a loss and then a
            // gain of QuitMoment. The four option buttons below share Input::Option in the same
            // way.
            Q_EMIT inputFocusChanged(Input::QuitMoment, gained);
        } else if (watched == m_packOptions[0] || watched == m_packOptions[1] || watched == m_periodOptions[0]
                   || watched == m_periodOptions[1]) {
            Q_EMIT inputFocusChanged(Input::Option, gained);
        } else if (watched == m_priceEdit) {
            selectAllSoon(m_priceEdit);
            Q_EMIT inputFocusChanged(Input::Price, gained);
        } else if (watched == m_slippageEdit) {
            selectAllSoon(m_slippageEdit);
            Q_EMIT inputFocusChanged(Input::Slippage, gained);
        } else if (watched == m_viceList) {
            Q_EMIT inputFocusChanged(Input::ViceList, gained);
        }
    } else if (watched == m_hotKeyEdit && event->type() == QEvent::InputMethod) {
        return true; // an input method's text is no key
    } else if (watched == m_hotKeyEdit && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false; // keep keyboard navigation
        // Qt asks with ShortcutOverride before it looks for a shortcut. Accepting makes it deliver
        // the key as an ordinary press, which comes back to this filter and is reported below.
        if (event->type() == QEvent::ShortcutOverride) {
            // Every key belongs to the box, also one the window has a shortcut for (Alt+Space).
            key->accept();
            return true;
        }
        // The press ends here, so the line edit does not insert the character; the key's name
        // reaches the field through showHotKeyName.
        Q_EMIT hotKeyPressed(VirtualKeyForKeyEvent(*key));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimizing or restoring can leave the size as it was and so bring no resize event; this test
    // catches those cases.
    if (event->type() == QEvent::WindowStateChange)
        Q_EMIT geometryChanged();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A receiver of geometryChanged that sets another size causes a further resize and is called
    // again. Setting the size the window already has ends the round.
    Q_EMIT geometryChanged();
}
