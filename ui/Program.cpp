#include "ui/Program.h"

#include "desktop/TrayService.h"
#include "engine/HotKeyNames.h"
#include "engine/LocaleText.h"
#include "engine/Rounding.h"
#include "settings/ValueForms.h"
#include "ui/CustomizeDialog.h"
#include "ui/OdometerWidget.h"
#include "ui/OptionsMenu.h"
#include "ui/Twips.h"
#include "vices/ViceCaptions.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {

const QString kShow = QStringLiteral("Show Stubwatch");
const QString kHide = QStringLiteral("Hide Stubwatch");
const QString kViewTip = QStringLiteral("Click to view quit details.");
const QString kEnterTip = QStringLiteral("Click to enter quit details.");
const QString kHideTip = QStringLiteral("Click to hide quit details.");

// Labels keep their caption as the program wrote it; the screen shows it as a button would.
void setCaption(QLabel *label, const QString &caption)
{
    label->setProperty("caption", caption);
    // A carriage return breaks the line on screen.
    label->setText(CaptionDisplayText(caption).replace(u'\r', u'\n'));
}

QString caption(const QLabel *label)
{
    const QVariant c = label->property("caption");
    return c.isValid() ? c.toString() : label->text();
}

QRect screenRect(const QWidget &w)
{
    const QScreen *s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QString CaptionDisplayText(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                ++i;
            else
                continue;
        }
        out.append(caption.at(i));
    }
    return out;
}

// The rolling counter widget as the meter engine drives it.
class Program::Odometer final : public OdometerControl
{
public:
    explicit Odometer(OdometerWidget *w) : m_w(w) {}
    void setValue(double v) override { m_w->setValue(v); }
    double value() const override { return m_w->value(); }
    void setDigits(int d) override { m_w->setDigits(d); }
    int digits() const override { return m_w->digits(); }
    void setDecimals(int d) override { m_w->setDecimals(d); }
    int decimals() const override { return m_w->decimals(); }
    void setDisplaySetting(qint16 s) override { m_w->setDisplaySetting(s); }
    qint16 displaySetting() const override { return qint16(m_w->displaySetting()); }

private:
    OdometerWidget *m_w;
};

Program::Program(const ProgramServices &services, QObject *parent)
    : QObject(parent),
      m_settings(*services.settings),
      m_clock(*services.clock),
      m_sounds(services.sounds),
      m_tray(services.tray),
      m_window(std::make_unique<MainWindow>()),
      m_engine(m_state, *this, m_clock, m_sounds),
      m_vices(m_settings, *this, *this, m_state, m_clock)
{
    m_odoSeconds = std::make_unique<Odometer>(m_window->OdometerSeconds);
    m_odoCigs = std::make_unique<Odometer>(m_window->OdometerCigs);
    m_odoMoney = std::make_unique<Odometer>(m_window->OdometerMoney);
    m_menu = std::make_unique<OptionsMenu>(*this, m_settings, m_window.get());
    wire();
}

Program::~Program() = default;

void Program::wire()
{
    MainWindow &w = *m_window;
    connect(&m_mainTimer, &SecondTimer::timeout, this, [this] { m_engine.MeterTick(); });
    connect(w.Cigarettes, &QLineEdit::textChanged, this, [this] { m_engine.onCigarettesChanged(); });
    connect(w.Slippage, &QLineEdit::textChanged, this, [this] { m_engine.onSlippageChanged(); });
    connect(w.PricePerPack, &QLineEdit::textChanged, this, [this] { m_engine.onPriceChanged(); });
    connect(w.DTPicker1, &QDateEdit::dateChanged, this, [this] { m_engine.onDateChanged(); });
    connect(w.DTPicker2, &QTimeEdit::timeChanged, this, [this] { m_engine.onDateChanged(); });
    for (QRadioButton *r : {w.packof20, w.packof25})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                m_engine.onPackClicked();
        });
    for (QRadioButton *r : {w.perDay, w.perWeek})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                m_engine.onPeriodClicked();
        });
    connect(w.Poison, &QComboBox::currentIndexChanged, this, [this] { m_vices.onPoisonClicked(); });
    connect(w.dTimeAs, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            m_engine.TakeTimeUnit(i);
    });
    connect(w.Meters, &QCheckBox::toggled, this, [this] { ApplyShowMeters(); });
    connect(w.Edit, &QPushButton::clicked, this, [this] { editCustomVice(); });
    connect(w.More, &QToolButton::clicked, this, [this] { toggleWidth(); });
    connect(w.MoreUpDown, &QToolButton::clicked, this, [this] { toggleHeight(); });
    connect(w.CkAlt, &QCheckBox::toggled, this, [this](bool on) { onModifierClicked(altkey, on); });
    connect(w.CkCtrl, &QCheckBox::toggled, this, [this](bool on) { onModifierClicked(ctrlkey, on); });
    connect(w.CkShift, &QCheckBox::toggled, this, [this](bool on) { onModifierClicked(shiftkey, on); });
    connect(&w, &MainWindow::hotKeyPressed, this, [this](int code) { DescribeHotKey(code); });
    connect(&w, &MainWindow::inputFocusChanged, this, &Program::onInputFocus);
    connect(&w, &MainWindow::geometryChanged, this, &Program::keepOnScreen);
    connect(&m_animation, &TrayAnimation::frameChanged, this, [this](int frame) {
        if (m_tray)
            m_tray->ShellTrayModifyImage(frame);
    });
    w.closeRequested = [this] {
        if (m_closing)
            return true;
        // The close box only hides: the program goes on in the tray. Without a tray there would be
        // no way back to a hidden window, so it is minimised instead.
        if (m_trayHooked)
            hideWindow();
        else
            m_window->showMinimized();
        return false;
    };
    w.minimiseRequested = [this] {
        if (!m_trayHooked)
            return false;
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
        hideWindow();
        return true;
    };
    // The Options menu also drops down from the window itself, for desktops without a tray.
    w.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&w, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_menu->popup(m_window->mapToGlobal(pos)); });
    if (m_tray) {
        // A tray host that appears after start-up still gets working clicks.
        connect(m_tray, &TrayService::leftClicked, this, [this] { showWindow(); });
        connect(m_tray, &TrayService::rightClicked, this, [this](const QPoint &pos) { m_menu->popup(pos); });
    }
}

void Program::onInputFocus(QWidget *input, bool gained)
{
    MainWindow &w = *m_window;
    auto selectAllSoon = [](QLineEdit *e) { QTimer::singleShot(0, e, [e] { e->selectAll(); }); };
    if (input == w.Cigarettes) {
        if (gained) {
            selectAllSoon(w.Cigarettes);
            m_engine.onCigarettesGotFocus();
        } else {
            m_engine.onCigarettesLostFocus();
        }
    } else if (input == w.DTPicker1 || input == w.DTPicker2) {
        gained ? m_engine.onDateGotFocus() : m_engine.onDateLostFocus();
    } else if (input == w.packof20 || input == w.packof25 || input == w.perDay || input == w.perWeek) {
        gained ? m_engine.onOptionGotFocus() : m_engine.onOptionLostFocus();
    } else if (input == w.PricePerPack) {
        if (gained) {
            m_engine.onPriceGotFocus();
            selectAllSoon(w.PricePerPack);
        } else {
            m_engine.onPriceLostFocus();
        }
    } else if (input == w.Slippage) {
        if (gained) {
            m_engine.onSlippageGotFocus();
            selectAllSoon(w.Slippage);
        }
    } else if (input == w.Poison) {
        gained ? m_vices.onPoisonGotFocus() : m_vices.onPoisonLostFocus();
    }
}

void Program::startUp()
{
    MainWindow &w = *m_window;
    // 1-5: the module state.
    gStartingUp = true;
    m_vices.gStartingUp = true;
    m_state = MeterState();
    m_state.gAsWeeks = 1;
    m_state.currencyDigits = CurrencyDigits();

    // 6: the first start.
    const bool firstStart = !HasFirstStartRecord(m_settings);
    if (firstStart) {
        WriteFirstStartRecord(m_settings, m_clock.now());
        m_vices.gCurrentPoison = QStringLiteral("Smoking");
    }
    gMaxed = gMaxedUpDown = firstStart;

    // 7: the window, hidden; its drawn parts take the locale's currency.
    // A locale without a currency symbol leaves the placeholder "#".
    w.lblCurrencySymbol->setText(CurrencySymbol().isEmpty() ? QStringLiteral("#") : CurrencySymbol());
    w.OdometerMoney->setDecimals(m_state.currencyDigits);
    {
        const QSignalBlocker quiet(w.Poison);
        for (const QString &t : ViceListTexts())
            w.Poison->addItem(t);
        w.Poison->setCurrentIndex(-1);
    }

    // 9-10: the default place, centred for the designed size, in twips.
    const QRect screen = screenRect(w);
    m_options = ProgramOptions();
    m_options.gCurrentTop = PositionText(float((screen.height() - w.height()) * 15) / 2);
    m_options.gCurrentLeft = PositionText(float((screen.width() - w.width()) * 15) / 2);
    m_options.gCurrentPoison = m_vices.gCurrentPoison;

    // 11: the program-wide options.
    ReadProgramSettings(m_settings, m_options);
    w.SoundEffects->setChecked(m_options.SoundEffects);
    w.CkAlt->setChecked(m_options.CkAlt);
    w.CkCtrl->setChecked(m_options.CkCtrl);
    w.CkShift->setChecked(m_options.CkShift);
    altkey = m_options.CkAlt;
    ctrlkey = m_options.CkCtrl;
    shiftkey = m_options.CkShift;
    vkey = m_options.VBHotKey1;
    m_vices.gCurrentPoison = m_options.gCurrentPoison;
    gMaxed = ReadTruth(m_options.gMaxed).value_or(gMaxed);
    gMaxedUpDown = ReadTruth(m_options.gMaxedUpDown).value_or(gMaxedUpDown);

    // 12-13: select the stored vice (its handling only sets the caption now).
    for (int i = 0; i < w.Poison->count(); ++i) {
        if (w.Poison->itemText(i) == m_vices.gCurrentPoison) {
            w.Poison->setCurrentIndex(i);
            break;
        }
    }
    setSoundEffectsCaption(MeterEngine::kSoundsPaused);

    // 14-17: apply and load the vice.
    m_vices.ApplyVicePreset(w.Poison->currentIndex());
    m_vices.LoadViceSettings(QString());
    m_engine.ReadPeriodFactor();
    gStartingUp = false;
    m_vices.gStartingUp = false;

    // 18-23
    m_engine.ShowLastMilestones();
    setSoundEffectsCaption(MeterEngine::kSoundsOn);
    m_state.lastUnits = 0;
    m_state.lastMoney = 0;
    w.HotKey->setText(gKeyNames()[size_t(vkey & 0xFF)]);
    int key = vkey;
    DescribeHotKey(key);
    updateViceCaptions();
    m_mainTimer.setEnabled(true);

    // 24: the stored place.
    // A hand-edited place as large as 1e300 must not overflow the conversion.
    w.move(WholeNumber(ReadPosition(m_options.gCurrentLeft) / 15), WholeNumber(ReadPosition(m_options.gCurrentTop) / 15));

    // 25-26: the icon's pace and the tray.
    m_animation.chooseSpeed(m_options.gIconSpeed);
    m_menu->mOptsShowHide->setText(showHideCaption);
    if (m_tray)
        m_trayHooked = m_tray->ShellTrayAdd(QStringLiteral(" "));

    // 27-30
    ApplyShowMeters();
    // Without a tray a hidden window could not be brought back: it starts shown.
    if (m_options.gCurrentVisible == QLatin1String("True") || !m_trayHooked) {
        w.show();
        setShowHideCaption(kHide);
    } else {
        setShowHideCaption(kShow);
    }
    setAlwaysOnTop(m_options.gCurrentAlwaysOnTop == QLatin1String("True"));
    applyFoldState();
}

void Program::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_mainTimer.setEnabled(false);
    m_vices.SaveViceSettings();
    if (m_trayHooked && m_tray) {
        m_tray->ShellTrayDelete();
        m_trayHooked = false;
    }
    const MainWindow &w = *m_window;
    ProgramOptions o = m_options;
    o.CkAlt = w.CkAlt->isChecked();
    o.CkCtrl = w.CkCtrl->isChecked();
    o.CkShift = w.CkShift->isChecked();
    o.VBHotKey1 = qint16(vkey);
    o.gIconSpeed = qint16(m_animation.gIconSpeed());
    o.SoundEffects = w.SoundEffects->isChecked();
    o.gCurrentPoison = m_vices.gCurrentPoison;
    const QPoint place = w.frameGeometry().topLeft();
    o.gCurrentTop = PositionText(float(place.y() * 15));
    o.gCurrentLeft = PositionText(float(place.x() * 15));
    o.gCurrentVisible = TruthText(w.isVisible());
    o.gCurrentAlwaysOnTop = TruthText(gAlwaysOnTop);
    o.gMaxed = TruthText(gMaxed);
    o.gMaxedUpDown = TruthText(gMaxedUpDown);
    WriteProgramSettings(m_settings, o);
}

void Program::shutdown()
{
    m_mainTimer.setEnabled(false);
    // Unload before the windows go, so the window's place and visibility are stored as they were.
    unload();
    m_closing = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void Program::editCustomVice()
{
    // The editor must not hide behind a window kept on top.
    const bool onTop = gAlwaysOnTop;
    setAlwaysOnTop(false);
    m_vices.SaveViceSettings();
    m_window->Poison->setCurrentIndex(kCustomViceIndex);
    CustomViceEditorLogic logic(m_vices, m_settings, *this, *this);
    CustomizeDialog dialog(logic, m_window.get());
    dialog.exec();
    setAlwaysOnTop(onTop);
}

void Program::setAlwaysOnTop(bool on)
{
    if (gAlwaysOnTop == on)
        return;
    gAlwaysOnTop = on;
    const bool shown = m_window->isVisible();
    m_window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        m_window->show();
}

void Program::showWindow()
{
    m_window->show();
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window->raise();
    m_window->activateWindow();
    setShowHideCaption(kHide);
}

void Program::hideWindow()
{
    setShowHideCaption(kShow);
    m_window->hide();
}

void Program::setShowHideCaption(const QString &c)
{
    showHideCaption = c;
    Q_EMIT showHideCaptionChanged(c);
}

void Program::toggleWidth()
{
    gMaxed = !gMaxed;
    m_window->setFixedSize(MainWindow::foldSize(gMaxed, gMaxedUpDown));
    if (gMaxed)
        m_window->setFoldButton(m_window->More, QStringLiteral("2"), kHideTip);
    else
        m_window->setFoldButton(m_window->More, QStringLiteral("0"), kEnterTip);
    keepOnScreen();
}

void Program::toggleHeight()
{
    gMaxedUpDown = !gMaxedUpDown;
    m_window->setFixedSize(MainWindow::foldSize(gMaxed, gMaxedUpDown));
    if (gMaxedUpDown)
        m_window->setFoldButton(m_window->MoreUpDown, QStringLiteral("3"), kHideTip);
    else
        m_window->setFoldButton(m_window->MoreUpDown, QStringLiteral("1"), kViewTip);
    keepOnScreen();
}

void Program::applyFoldState()
{
    m_window->setFixedSize(MainWindow::foldSize(gMaxed, gMaxedUpDown));
    m_window->setFoldButton(m_window->More, gMaxed ? QStringLiteral("2") : QStringLiteral("0"),
                            gMaxed ? kHideTip : kViewTip);
    m_window->setFoldButton(m_window->MoreUpDown, gMaxedUpDown ? QStringLiteral("3") : QStringLiteral("1"),
                            gMaxedUpDown ? kHideTip : kViewTip);
    keepOnScreen();
}

void Program::keepOnScreen()
{
    MainWindow &w = *m_window;
    if (!w.isVisible())
        return;
    const QRect screen = screenRect(w);
    const QRect frame = w.frameGeometry();
    QPoint to = frame.topLeft();
    if (frame.left() + frame.width() > screen.x() + screen.width())
        to.setX(screen.x() + screen.width() - frame.width());
    if (frame.top() + frame.height() > screen.y() + screen.height())
        to.setY(screen.y() + screen.height() - frame.height());
    if (to != frame.topLeft())
        w.move(to);
}

void Program::ApplyShowMeters()
{
    MainWindow &w = *m_window;
    const bool meters = w.Meters->isChecked();
    for (QWidget *o : {static_cast<QWidget *>(w.OdometerSeconds), static_cast<QWidget *>(w.OdometerCigs),
                       static_cast<QWidget *>(w.OdometerMoney), static_cast<QWidget *>(w.lblCurrencySymbol)})
        o->setVisible(meters);
    for (QLabel *l : {w.timeResult, w.notSmokedResult, w.moneySavedResult})
        l->setVisible(!meters);
    updateViceCaptions();
}

void Program::DescribeHotKey(int &keyCode)
{
    MainWindow &w = *m_window;
    const QString name = keyCode >= 0 && keyCode < 256 ? gKeyNames()[size_t(keyCode)] : QString();
    if (!name.isEmpty()) {
        w.HotKey->setText(name);
        w.HotKeyLabel->setText(DescribeHotKeyText(w.CkAlt->isChecked(), w.CkCtrl->isChecked(),
                                                  w.CkShift->isChecked(), name));
        vkey = keyCode;
    }
    keyCode = 0;
}

void Program::onModifierClicked(bool &flag, bool set)
{
    flag = set;
    if (gStartingUp)
        return;
    int key = vkey;
    DescribeHotKey(key);
}

// ---- MeterView

QString Program::amountText() const { return m_window->Cigarettes->text(); }
QString Program::slippageText() const { return m_window->Slippage->text(); }
QString Program::priceText() const { return m_window->PricePerPack->text(); }
void Program::setPriceText(const QString &text) { m_window->PricePerPack->setText(text); }
bool Program::packOf20Selected() const { return m_window->packof20->isChecked(); }
QString Program::packOf20Caption() const { return m_window->packof20->text(); }
QString Program::packOf25Caption() const { return m_window->packof25->text(); }
bool Program::perDaySelected() const { return m_window->perDay->isChecked(); }
QString Program::perDayTag() const { return m_window->perDay->property("tag").toString(); }
QString Program::perWeekTag() const { return m_window->perWeek->property("tag").toString(); }
bool Program::soundEffectsChecked() const { return m_window->SoundEffects->isChecked(); }
QString Program::soundEffectsCaption() const { return m_window->SoundEffects->text(); }
void Program::setSoundEffectsCaption(const QString &c) { m_window->SoundEffects->setText(c); }
void Program::setTimeResult(const QString &t) { setCaption(m_window->timeResult, t); }
QString Program::unitsResult() const { return caption(m_window->notSmokedResult); }
void Program::setUnitsResult(const QString &t) { setCaption(m_window->notSmokedResult, t); }
QString Program::moneyResult() const { return caption(m_window->moneySavedResult); }
void Program::setMoneyResult(const QString &t) { setCaption(m_window->moneySavedResult, t); }

MeterOdometers Program::odometers()
{
    return {m_odoSeconds.get(), m_odoCigs.get(), m_odoMoney.get()};
}

void Program::ShellTrayModifyImageTip(const QString &tip)
{
    if (m_tray)
        m_tray->ShellTrayModifyImageTip(tip);
}

void Program::StartIconAnimation() { m_animation.StartIconAnimation(); }
bool Program::meterTimerEnabled() const { return m_mainTimer.isEnabled(); }
bool Program::startingUp() const { return gStartingUp; }

void Program::updateViceCaptions()
{
    MainWindow &w = *m_window;
    ViceCaptionInputs in;
    in.quitDate = OleDate::fromDate(w.DTPicker1->date());
    in.quitTime = OleDate::fromTime(w.DTPicker2->time());
    in.metersShown = w.Meters->isChecked();
    in.timeUnitText = w.dTimeAs->currentText();
    in.vice = m_vices.current.gCurrentvice;
    in.verb = m_vices.current.gCurrentverb;
    const ViceCaptions c = UpdateViceCaptions(in, m_clock.now(), m_state.quitMoment, m_state.countingDown);
    // Runs every tick: touch the headings, and the names read to assistive tools, only on a change.
    const std::pair<QLabel *, std::array<QWidget *, 2>> headings[] = {
        {w.LblTimePassed, {w.timeResult, w.OdometerSeconds}},
        {w.LblCigarettesNotSmoked, {w.notSmokedResult, w.OdometerCigs}},
        {w.LblMoneySaved, {w.moneySavedResult, w.OdometerMoney}},
    };
    const QString *texts[] = {&c.timeHeading, &c.unitsHeading, &c.moneyHeading};
    for (size_t i = 0; i < 3; ++i) {
        QLabel *heading = headings[i].first;
        if (caption(heading) == *texts[i])
            continue;
        setCaption(heading, *texts[i]);
        for (QWidget *reading : headings[i].second)
            reading->setAccessibleName(heading->text());
    }
}

QString Program::unitsHeading() const { return caption(m_window->LblCigarettesNotSmoked); }
void Program::setLastMilestonesText(const QString &t) { setCaption(m_window->LastMilestones, t); }

// ---- ViceView

QDate Program::quitDate() const { return m_window->DTPicker1->date(); }
QTime Program::quitTime() const { return m_window->DTPicker2->time(); }
void Program::setQuitDate(const QDate &d) { m_window->DTPicker1->setDate(d); }
void Program::setQuitTime(const QTime &t) { m_window->DTPicker2->setTime(t); }
void Program::setAmountText(const QString &t) { m_window->Cigarettes->setText(t); }
void Program::setSlippageText(const QString &t) { m_window->Slippage->setText(t); }

QRadioButton *Program::pack(int which) const { return which == 0 ? m_window->packof20 : m_window->packof25; }
QRadioButton *Program::period(int which) const { return which == 0 ? m_window->perDay : m_window->perWeek; }

bool Program::packSelected(int which) const { return pack(which)->isChecked(); }
bool Program::periodSelected(int which) const { return period(which)->isChecked(); }

static void setOption(QRadioButton *r, bool selected)
{
    if (selected) {
        r->setChecked(true);
    } else if (r->isChecked()) {
        // A group never lets its selected option go by itself; a stored "False" still clears it.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

void Program::setPackSelected(int which, bool selected) { setOption(pack(which), selected); }
void Program::setPeriodSelected(int which, bool selected) { setOption(period(which), selected); }
void Program::setTimeUnitIndex(int index) { m_window->dTimeAs->setCurrentIndex(index); }
int Program::poisonIndex() const { return m_window->Poison->currentIndex(); }
QString Program::poisonText() const { return m_window->Poison->currentText(); }
void Program::setUnitsFrameCaption(const QString &c) { m_window->FrameCigarettesSmoked->setTitle(c); }
void Program::setUnitsHeading(const QString &c) { setCaption(m_window->LblCigarettesNotSmoked, c); }
void Program::setSlippageCaption(const QString &c) { setCaption(m_window->LblSlippage, c); }
void Program::setPriceFrameCaption(const QString &c) { m_window->FramePricePerPack->setTitle(c); }
QString Program::periodCaption(int which) const { return period(which)->text(); }
void Program::setPeriodCaption(int which, const QString &c) { period(which)->setText(c); }
void Program::setPeriodTag(int which, const QString &t) { period(which)->setProperty("tag", t); }
void Program::setSecondPeriodVisible(bool v) { m_window->perWeek->setVisible(v); }
QString Program::packCaption(int which) const { return pack(which)->text(); }
void Program::setPackCaption(int which, const QString &c) { pack(which)->setText(c); }
void Program::setPackVisible(int which, bool v) { pack(which)->setVisible(v); }
void Program::setWindowCaption(const QString &c) { m_window->setWindowTitle(c); }

void Program::setEditButtonAvailable(bool available)
{
    m_window->Edit->setEnabled(available);
    m_window->Edit->setVisible(available);
}

// ---- ViceMeterHooks

void Program::pauseEffects() { m_engine.PauseEffects(); }
void Program::resumeEffects() { m_engine.ResumeEffects(); }
void Program::readPeriodFactor() { m_engine.ReadPeriodFactor(); }
void Program::showLastMilestones() { m_engine.ShowLastMilestones(); }
