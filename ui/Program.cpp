#include "ui/Program.h"

#include "desktop/DesktopNotifier.h"
#include "desktop/MilestoneNotifications.h"
#include "desktop/TrayService.h"
#include "desktop/WebBrowser.h"
#include "engine/Milestones.h"
#include "engine/SoundPlayer.h"
#include "settings/SettingsLog.h"
#include "settings/ValueForms.h"
#include "ui/AboutBox.h"
#include "ui/CustomizeDialog.h"
#include "ui/OptionsMenu.h"
#include "ui/UserNotice.h"
#include "ui/WebResources.h"
#include "vices/ViceCatalogue.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QTimer>

#include <utility>

namespace {

QString saveFailedTitle() { return QCoreApplication::translate("Program", "Stubwatch cannot save its settings"); }
// How long the end waits for the desktop to take its last notice.
constexpr int kLastNoticeMs = 3000;
constexpr int kSaveSettleMs = 2000;

// A desktop without notifications: the switch is still kept and stored.
class SilentNotifier final : public DesktopNotifier
{
public:
    void notify(const QString &, const QString &) override {}
};

} // namespace

Program::Program(const ProgramServices &services, QObject *parent)
    : QObject(parent),
      m_settings(*services.settings),
      m_clock(*services.clock),
      m_sounds(services.sounds),
      m_tray(services.tray),
      m_web(services.web),
      m_window(std::make_unique<MainWindow>()),
      m_skinner(services.skinFolders),
      m_frame(m_skinner.addWindow(m_window.get())),
      m_engine(m_model, *m_window, *this, m_clock),
      m_vices(m_settings, *m_window, m_model, m_clock),
      m_placement(*m_window, *m_frame),
      m_visibility(*m_window),
      m_alwaysOnTop(m_skinner),
      m_hotKeyBox(*m_window),
      m_hotPasteFigures(m_model, m_engine, *m_window),
      m_hotPaste(m_hotKeyBox, m_hotPasteFigures, services.hotKey, services.hotKeyOutput,
                 UserNotice(services.tray, m_window.get())),
      m_menu(std::make_unique<OptionsMenu>(m_animation, m_settings, m_window.get())),
      m_startAtLogin(QCoreApplication::applicationFilePath(), UserNotice(services.tray, m_window.get()), m_menu.get()),
      m_healthTimeline(m_clock, [this] { return m_model.quit().quitMoment(); }, m_window.get(), m_menu.get()),
      m_history(m_settings),
      m_historyEntry(m_history, *this, m_window.get(), m_menu.get()),
      m_startAgain(new QAction(tr("Start Again..."), m_menu.get())),
      m_quitEdits(m_clock),
      m_settingsWatch(m_settings.path())
{
    m_settings.onWritten = [this] { m_settingsWatch.ownWrite(m_settings.text()); };
    connect(&m_settingsWatch, &SettingsWatch::changedOutside, this, &Program::takeOutsideChange);
    // Before start-up writes its first record: the settings file tells the first failure of a run.
    m_settings.onWriteFailure = [this](const QString &path, const QString &reason) { tellSaveFailed(path, reason); };
    if (!services.notifier)
        m_silentNotifier = std::make_unique<SilentNotifier>();
    m_notifier = services.notifier ? services.notifier : m_silentNotifier.get();
    m_notifications = std::make_unique<MilestoneNotifications>(*m_notifier);

    m_healthTimeline.setWindowDresser(
        [this](QWidget *w) { m_skinner.addWindow(w, TitleBar::MinimiseButton | TitleBar::CloseButton); });
    connect(&m_mainTimer, &SecondTimer::timeout, this, &Program::tick);
    m_saveSoon.setSingleShot(true);
    m_saveSoon.setInterval(kSaveSettleMs);
    connect(&m_saveSoon, &QTimer::timeout, this, &Program::saveSession);
    wireWindow();
    wireSkin();
    wireMenu();
    wireHistory();
    wireTray();
}

Program::~Program() { m_settings.onWriteFailure = nullptr; }

void Program::wireWindow()
{
    MainWindow *w = m_window.get();
    connect(w, &MainWindow::amountChanged, this, [this](const QString &t) { m_engine.onAmountChanged(t); });
    connect(w, &MainWindow::slippageChanged, this, [this](const QString &t) { m_engine.onSlippageChanged(t); });
    connect(w, &MainWindow::priceChanged, this, [this](const QString &t) { m_engine.onPriceChanged(t); });
    connect(w, &MainWindow::quitDateChanged, this, [this](const QDate &date) {
        m_engine.onQuitDateChanged(date);
        quitMomentEdited();
    });
    connect(w, &MainWindow::quitTimeChanged, this, [this](const QTime &time) {
        m_engine.onQuitTimeChanged(time);
        quitMomentEdited();
    });
    connect(w, &MainWindow::packChosen, this, [this](int option) { m_engine.onPackChosen(option); });
    connect(w, &MainWindow::periodChosen, this, [this](int option) { m_engine.onPeriodChosen(option); });
    connect(w, &MainWindow::viceChosen, this, [this](int index, const QString &listText) {
        m_engine.PauseEffects();
        // The vice being left keeps what its typed quit moment ended.
        keepAttemptEndedByTyping(m_quitEdits.settle());
        if (m_vices.SwitchVice(index, listText, m_startingUp))
            takeUpVice();
        m_healthTimeline.followVice(m_vices.viceName());
        m_historyEntry.reload();
    });
    connect(w, &MainWindow::timeUnitChosen, this, [this](int i) {
        if (i < 0)
            return;
        m_engine.TakeTimeUnit(i);
        m_vices.UpdateViceCaptions();
    });
    connect(w, &MainWindow::metersToggled, this, &Program::ApplyShowMeters);
    connect(w, &MainWindow::soundEffectsToggled, this, [this](bool on) { m_engine.setSoundsOn(on); });
    connect(w, &MainWindow::editClicked, this, [this] { editCustomVice(); });
    connect(w, &MainWindow::foldButtonClicked, this, [this](MainWindow::FoldButton which) {
        if (which == MainWindow::FoldButton::Width)
            m_placement.toggleWidth();
        else
            m_placement.toggleHeight();
    });
    connect(w, &MainWindow::geometryChanged, this, [this] { m_placement.keepOnScreen(); });
    connect(m_frame, &WindowFrame::minimiseRequested, &m_visibility, &WindowVisibility::minimise);
    // A window shown again comes back inside the screen, which may have changed while it was hidden.
    connect(&m_visibility, &WindowVisibility::shownChanged, this, [this](bool shown) {
        if (shown)
            m_placement.keepOnScreen();
    });
    connect(w, &MainWindow::modifierToggled, &m_hotKeyBox, &HotKeyBox::modifierClicked);
    connect(w, &MainWindow::hotKeyPressed, &m_hotKeyBox, &HotKeyBox::keyPressed);
    connect(w, &MainWindow::inputFocusChanged, this, &Program::onInputFocus);
    // The Options menu also drops down from the window itself, for desktops without a tray.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_menu->popup(m_window->mapToGlobal(pos)); });
    connect(w, &MainWindow::optionsMenuKeyPressed, this, [this](const QPoint &globalPos) { m_menu->popup(globalPos); });

    connect(w, &MainWindow::amountChanged, this, &Program::saveSoon);
    connect(w, &MainWindow::slippageChanged, this, &Program::saveSoon);
    connect(w, &MainWindow::priceChanged, this, &Program::saveSoon);
    connect(w, &MainWindow::quitDateChanged, this, &Program::saveSoon);
    connect(w, &MainWindow::quitTimeChanged, this, &Program::saveSoon);
    connect(w, &MainWindow::packChosen, this, &Program::saveSoon);
    connect(w, &MainWindow::periodChosen, this, &Program::saveSoon);
    connect(w, &MainWindow::viceChosen, this, &Program::saveSoon);
    connect(w, &MainWindow::timeUnitChosen, this, &Program::saveSoon);
    connect(w, &MainWindow::metersToggled, this, &Program::saveSoon);
    connect(w, &MainWindow::soundEffectsToggled, this, &Program::saveSoon);
    connect(&m_hotKeyBox, &HotKeyBox::hotKeyChanged, this, &Program::saveSoon);
    connect(&m_skinner, &Skinner::skinChanged, this, &Program::saveSoon);
    connect(&m_skinner, &Skinner::alwaysOnTopChanged, this, &Program::saveSoon);
    connect(m_notifications.get(), &MilestoneNotifications::enabledChanged, this, &Program::saveSoon);
    connect(&m_animation, &TrayAnimation::speedChecked, this, &Program::saveSoon);
}

void Program::wireSkin()
{
    connect(&m_skinner, &Skinner::skinChanged, this, &Program::applySkinColours);
    connect(&m_skinner, &Skinner::optionsRequested, this, [this](const QPoint &pos) { m_menu->popup(pos); });
    // With the desktop's frames the window menu is the desktop's: the skins stay in reach here.
    auto *skins = new QMenu(tr("Skin"), m_menu.get());
    skins->setObjectName(QStringLiteral("skinMenu"));
    connect(skins, &QMenu::aboutToShow, this, [this, skins] {
        qDeleteAll(skins->findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly));
        skins->clear();
        m_skinner.addSkinChoices(skins);
    });
    m_menu->addProgramEntry(skins->menuAction());
}

void Program::applySkinColours()
{
    const CurrencySettings currency = ApplySkinColours(m_skinner.currentSkin(), *m_window);
    m_model.setCurrencyDigits(currency.currencyDigits);
}

void Program::wireMenu()
{
    OptionsMenu *menu = m_menu.get();
    connect(menu, &OptionsMenu::showHideChosen, &m_visibility, &WindowVisibility::toggle);
    connect(&m_visibility, &WindowVisibility::shownChanged, menu, &OptionsMenu::setWindowShown);
    connect(menu, &OptionsMenu::customViceChosen, this, &Program::editCustomVice);
    connect(menu, &OptionsMenu::webPageChosen, this, [this](const QUrl &address) {
        if (m_web)
            m_web->open(address);
    });
    connect(menu, &OptionsMenu::aboutChosen, this, &Program::showAbout);
    connect(menu, &OptionsMenu::shutdownChosen, this, &Program::shutdown);

    menu->addProgramEntry(m_startAtLogin.entry());
    connect(menu, &QMenu::aboutToShow, &m_startAtLogin, &StartAtLogin::reread);
    auto *notifications = new QAction(tr("Milestone Notifications"), menu);
    notifications->setObjectName(QStringLiteral("milestoneNotificationsEntry"));
    notifications->setCheckable(true);
    notifications->setChecked(m_notifications->isEnabled());
    connect(notifications, &QAction::triggered, m_notifications.get(), &MilestoneNotifications::setEnabled);
    connect(m_notifications.get(), &MilestoneNotifications::enabledChanged, notifications, &QAction::setChecked);
    menu->addProgramEntry(notifications);
    menu->addProgramEntry(m_healthTimeline.entry());
}

void Program::wireTray()
{
    if (!m_tray)
        return;
    connect(&m_animation, &TrayAnimation::frameChanged, m_tray, &TrayService::showFrame);
    // A tray host that appears after start-up still gets working clicks.
    connect(m_tray, &TrayService::leftClicked, &m_visibility, &WindowVisibility::show);
    connect(m_tray, &TrayService::rightClicked, this, [this](const QPoint &pos) { m_menu->popup(pos); });
}

void Program::onInputFocus(MainWindow::Input input, bool gained)
{
    using Input = MainWindow::Input;
    // While the user edits the sounds wait: an input taking the focus starts the pause, leaving
    // it ends the pause, but for the slippage's, which the ticks end.
    if (gained)
        m_engine.PauseEffects();
    else if (input != Input::Slippage)
        m_engine.ResumeEffects();
    if (input == Input::Price && !gained)
        m_engine.rewritePriceAsCurrency();
    if (input == Input::QuitMoment) {
        m_quitFocusLeft = !gained;
        // From the date to the time is one edit still: settled once the focus has gone elsewhere.
        if (!gained)
            QTimer::singleShot(0, this, [this] {
                if (std::exchange(m_quitFocusLeft, false))
                    keepAttemptEndedByTyping(m_quitEdits.settle());
            });
    }
}

void Program::quitMomentEdited()
{
    m_vices.UpdateViceCaptions();
    m_quitEdits.edited(m_model.quit().quitMoment());
    m_healthTimeline.refresh();
}

void Program::startUp(StartKind kind)
{
    m_startingUp = true;
    const bool firstStart = recordFirstStart();
    dressWindow();
    readOptions();
    loadStoredVice();
    m_startingUp = false;
    startMeters();
    // Without a stored place the window is centred at the size it opens with, not at its designed
    // size: unfolded at a first start, a window centred for the designed size would reach past the
    // bottom of a small screen.
    m_placement.moveTo(m_options.windowPlace.orElse(m_placement.centredPlace()));
    startTrayAndKey();
    showAtStart(kind);
    m_started = true;
    // A first start's quit moment is now: kept at once, as every later change is.
    if (firstStart)
        saveSoon();
    if (std::exchange(m_bringForwardAtStart, false))
        bringForward();
    // A failure during start-up waited for the tray, the desktop's place to tell it.
    if (!m_untoldSaveFailure.isEmpty())
        UserNotice(m_tray, m_window.get()).tell(saveFailedTitle(), std::exchange(m_untoldSaveFailure, QString()));
}

bool Program::recordFirstStart()
{
    const bool firstStart = !HasFirstStartRecord(m_settings);
    if (firstStart) {
        WriteFirstStartRecord(m_settings, m_clock.now());
        m_vices.setViceName(QStringLiteral("Smoking"));
    }
    m_placement.setFold(firstStart, firstStart);
    return firstStart;
}

// The window, hidden, in the chosen skin; the first skin change recolours its drawn parts and
// reads the locale's currency.
void Program::dressWindow()
{
    m_skinner.setSkin(ReadSkinChoice(m_settings));
    m_window->setViceList(QStringList(ViceListTexts().begin(), ViceListTexts().end()));
}

void Program::readOptions()
{
    m_options = ProgramOptions();
    m_options.viceName = m_vices.viceName();
    ReadProgramSettings(m_settings, m_options);
    m_optionsInFile = m_options;
    m_window->setSoundEffectsChecked(m_options.soundEffects);
    m_engine.setSoundsOn(m_options.soundEffects);
    m_hotKeyBox.load(m_options.hotKey);
    m_vices.setViceName(m_options.viceName);
    m_placement.setFold(m_options.windowWide.value_or(m_placement.wide()),
                        m_options.windowTall.value_or(m_placement.tall()));
    m_notifications->setEnabled(m_options.milestoneNotifications);
}

void Program::loadStoredVice()
{
    // Selecting it only sets the caption while starting up; the vice is applied and loaded here.
    m_window->selectVice(m_vices.viceName());
    m_engine.setSoundsPaused(true);
    m_vices.ApplyVicePreset(m_vices.chosenIndex());
    m_vices.LoadViceSettings(QString());
}

void Program::startMeters()
{
    m_healthTimeline.followVice(m_vices.viceName());
    settleQuitMoment();
    m_engine.ShowLastMilestones();
    m_engine.setSoundsPaused(false);
    m_engine.restartFigures();
    m_hotKeyBox.showStoredKey();
    m_vices.UpdateViceCaptions();
    m_mainTimer.setEnabled(true);
}

// The first tick runs now rather than a second later, so that the window, the tooltip and the
// hotpaste sentence never show empty figures; the key is claimed only then, once the stored
// combination is complete, and before the icon appears.
void Program::startTrayAndKey()
{
    m_animation.chooseSpeed(m_options.iconSpeed);
    tick();
    m_hotPaste.start(m_options.hotKeyUnavailableTold, m_options.hotKeyNotHeldTold);
    if (m_tray) {
        m_trayHooked = m_tray->addIcon(m_trayTip);
        m_trayAdded = true;
    }
    m_visibility.setTrayHooked(m_trayHooked);
}

void Program::showAtStart(StartKind kind)
{
    m_window->setMetersChecked(m_options.showMeters);
    ApplyShowMeters(m_options.showMeters);
    // Without a tray a hidden window could not be brought back: it starts shown. Started at login,
    // it waits in the tray, and a while for a tray that has not come yet.
    const bool shown = kind == StartKind::Normal && m_options.windowVisible;
    const bool waitForTray = kind == StartKind::AtLogin && !m_trayHooked && m_tray;
    m_visibility.showAtStart(shown || (!m_trayHooked && !waitForTray));
    if (waitForTray)
        waitForTrayAtLogin();
    m_alwaysOnTop.setOn(m_options.alwaysOnTop);
    m_placement.applyFoldState();
}

void Program::tick()
{
    m_engine.MeterTick();
    keepAttemptEndedByTyping(m_quitEdits.poll());
    m_healthTimeline.refresh();
    m_historyEntry.refresh();
}

void Program::waitForTrayAtLogin()
{
    m_trayWait = std::make_unique<TrayWait>(*m_tray);
    connect(m_trayWait.get(), &TrayWait::trayCame, this, [this] {
        m_trayHooked = true;
        m_visibility.setTrayHooked(true);
    });
    connect(m_trayWait.get(), &TrayWait::gaveUp, &m_visibility, &WindowVisibility::show);
    m_trayWait->start(TrayWait::kAtLoginMs);
}

void Program::tellSaveFailed(const QString &path, const QString &reason)
{
    // The end's own saves are told once they are all over (tellUnsavedAtEnd).
    if (m_unloaded)
        return;
    const QString text = tr("Your changes are kept while Stubwatch runs but could not be saved to %1: %2. "
                            "Stubwatch tries again at its next save.")
                             .arg(path, reason);
    if (m_started)
        UserNotice(m_tray, m_window.get()).tell(saveFailedTitle(), text);
    else
        m_untoldSaveFailure = text;
}

ProgramOptions Program::optionsToSave() const
{
    ProgramOptions o = m_options;
    o.hotKey = m_hotKeyBox.hotKey();
    o.hotKeyUnavailableTold = m_hotPaste.toldUnavailable();
    o.hotKeyNotHeldTold = m_hotPaste.toldNotHeld();
    o.iconSpeed = m_animation.speed();
    o.soundEffects = m_model.soundsOn();
    o.viceName = m_vices.viceName();
    const QPointF place = m_placement.place();
    o.windowPlace = {place.x(), place.y()};
    o.windowVisible = m_window->isVisible();
    o.alwaysOnTop = m_alwaysOnTop.setting();
    o.windowWide = m_placement.wide();
    o.windowTall = m_placement.tall();
    o.milestoneNotifications = m_notifications->isEnabled();
    o.skin = m_skinner.skinChoice();
    o.showMeters = m_model.metersShown();
    return o;
}

void Program::saveSoon()
{
    if (m_started && !m_unloaded)
        m_saveSoon.start();
}

void Program::saveSession()
{
    // Before start-up there is nothing of the user's to keep; after the end it is kept already.
    if (!m_started || m_unloaded)
        return;
    takeOutsideChangeNow();
    m_vices.SaveViceSettings();
    writeOptions();
}

void Program::writeOptions()
{
    m_optionsInFile = optionsToSave();
    WriteProgramSettings(m_settings, m_optionsInFile);
}

void Program::unload()
{
    if (m_unloaded)
        return;
    takeOutsideChangeNow();
    m_unloaded = true;
    m_mainTimer.setEnabled(false);
    m_trayWait.reset();
    const int failuresBefore = m_settings.failedWrites();
    keepAttemptEndedByTyping(m_quitEdits.settle());
    m_vices.SaveViceSettings();
    if (m_trayHooked && m_tray) {
        m_tray->removeIcon();
        m_trayHooked = false;
        m_visibility.setTrayHooked(false);
    }
    m_hotPaste.stop();
    writeOptions();
    if (m_settings.failedWrites() != failuresBefore)
        tellUnsavedAtEnd(m_settings.lastFailure());
}

void Program::tellUnsavedAtEnd(const QString &reason)
{
    // A message box or a tray message would go with the program: the terminal and the desktop's
    // notification outlive it.
    const QString text =
        tr("Stubwatch ended without saving your latest changes to %1: %2.").arg(m_settings.path(), reason);
    qCCritical(lcSettings).noquote() << text;
    m_notifier->notify(saveFailedTitle(), text);
    m_notifier->waitUntilSent(kLastNoticeMs);
}

void Program::shutdown()
{
    m_mainTimer.setEnabled(false);
    // Unload before the windows go, so the window's place and visibility are stored as they were.
    unload();
    m_visibility.letClose();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

QWidget *Program::bringForward()
{
    if (!m_started) {
        m_bringForwardAtStart = true;
        return nullptr;
    }
    if (m_unloaded)
        return nullptr;
    m_visibility.show();
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
        return dialog;
    }
    return m_window.get();
}

void Program::editCustomVice()
{
    // The editor must not hide behind a window kept on top.
    m_alwaysOnTop.runModal([this] {
        m_vices.SaveViceSettings();
        m_window->selectVice(kCustomViceIndex);
        CustomViceEditorLogic logic(m_vices, m_settings);
        logic.soundsPaused = [this](bool paused) { m_engine.setSoundsPaused(paused); };
        logic.viceLoaded = [this] { takeUpVice(); };
        CustomizeDialog dialog(logic, m_window.get());
        // As designed, the editor has no frame buttons: OK and Cancel close it.
        m_skinner.addWindow(&dialog, {})->setOuterSize(CustomizeDialog::outerSize());
        dialog.exec();
    });
}

void Program::showAbout()
{
    m_alwaysOnTop.runModal([this] {
        // Owned by the window: centred on it, and no task-bar entry of its own.
        AboutBox box(m_web, m_window.get());
        box.setUpdatePage(MakerSiteAddress(m_settings));
        m_skinner.addWindow(&box, TitleBar::CloseButton);
        box.exec();
    });
}

void Program::ApplyShowMeters(bool meters)
{
    m_window->showMetersOrWords(meters);
    m_model.setMetersShown(meters);
    m_vices.UpdateViceCaptions();
}

// ---- MeterTickHost

void Program::showReading(const MeterReading &reading)
{
    m_window->showReading(reading);
    if (reading.countingDownChanged)
        m_vices.UpdateViceCaptions();
    if (reading.ticked) {
        m_trayTip = reading.figures.tooltip;
        // The first tick's comes with the icon.
        if (m_tray && m_trayAdded)
            m_tray->setToolTip(m_trayTip);
    }
    if (reading.iconAnimationStarts)
        m_animation.StartIconAnimation();
    if (m_sounds && reading.soundsMayPlay) {
        for (const QString &sound : MilestoneSounds(reading.reached))
            m_sounds->playEffect(sound);
    }
    if (reading.reached.any())
        m_notifications->announce(reading.reached);
}

bool Program::meterTimerEnabled() const { return m_mainTimer.isEnabled(); }

void Program::takeUpVice()
{
    m_engine.ShowLastMilestones();
    settleQuitMoment();
    m_historyEntry.reload();
}

void Program::takeOutsideChange()
{
    if (!m_started || m_unloaded)
        return;
    m_vices.LoadOutsideChange();
    takeUpVice();
    takeOutsideOptions();
}

// A change another program made within the watch's settling time is taken before this program
// writes over it.
void Program::takeOutsideChangeNow()
{
    if (m_started && !m_unloaded && m_settingsWatch.lookNow())
        takeOutsideChange();
}

// Only what the other program changed is taken: an option the user changed in this run and the
// file does not hold yet stays. The window's place and fold belong to this screen and stay too.
void Program::takeOutsideOptions()
{
    ProgramOptions stored = m_optionsInFile;
    ReadProgramSettings(m_settings, stored);
    putOptionsInForce(stored, std::exchange(m_optionsInFile, stored));
}

void Program::putOptionsInForce(const ProgramOptions &stored, const ProgramOptions &before)
{
    const auto changed = [&](auto member) { return stored.*member != before.*member; };
    if (changed(&ProgramOptions::soundEffects)) {
        m_window->setSoundEffectsChecked(stored.soundEffects);
        m_engine.setSoundsOn(stored.soundEffects);
    }
    if (changed(&ProgramOptions::showMeters)) {
        m_window->setMetersChecked(stored.showMeters);
        ApplyShowMeters(stored.showMeters);
    }
    if (changed(&ProgramOptions::iconSpeed))
        m_animation.chooseSpeed(stored.iconSpeed);
    if (changed(&ProgramOptions::alwaysOnTop))
        m_alwaysOnTop.setOn(stored.alwaysOnTop);
    if (changed(&ProgramOptions::milestoneNotifications))
        m_notifications->setEnabled(stored.milestoneNotifications);
    if (changed(&ProgramOptions::skin))
        m_skinner.setSkin(stored.skin);
    if (changed(&ProgramOptions::hotKey)) {
        m_hotKeyBox.load(stored.hotKey);
        m_hotKeyBox.showStoredKey();
    }
    // Read at start-up only; kept so that the next save does not put the old one back.
    if (changed(&ProgramOptions::language))
        m_options.language = stored.language;
    if (changed(&ProgramOptions::viceName))
        m_window->selectVice(stored.viceName);
}
