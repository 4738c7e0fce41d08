/*
 * Assembles the running program from its parts and joins them by signals. The constructor builds
 * the parts over the given services and then runs the wire methods, so the connections stand
 * before startUp() reads a setting or shows anything. startUp() passes through the phases Loading,
 * Starting and Running in a fixed order: settings and skin, meters, the window's place, tray and
 * hot key, then the window's visibility. After that the user's changes reach the model and the
 * saver by signals, and unload(), alone or through shutdown(), ends the run with a last save.
 */
#include "ui/Program.h"

#include "desktop/DesktopNotifier.h"
#include "desktop/TrayService.h"
#include "desktop/WebBrowser.h"
#include "ui/AboutBox.h"
#include "ui/OptionsMenu.h"
#include "ui/UserNotice.h"
#include "ui/WebResources.h"
#include "vices/ViceCatalogue.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>

#include <utility>

namespace {

// A desktop without notifications: the switch is still kept and stored.
class SilentNotifier final : public DesktopNotifier
{
public:
    void notify(const QString &, const QString &) override {}
};

// A part of the program becomes its child, found by its name.
void Adopt(QObject &program, QObject &part, const char *name)
{
    // The parts are members of the program, not heap objects. Members are destroyed before the
    // QObject base, and each takes itself off its parent's child list as it goes, so the base has
    // none of them left to delete.
    part.setParent(&program);
    part.setObjectName(QLatin1String(name));
}

} // namespace

// Members are initialised in the order the class declares them, whatever order is written here,
// and many take references to others; the declarations must therefore keep, for example, the
// window before the meters and the silent notifier before m_notifier. Settings and clock are
// dereferenced at once and must not be null, while a null notifier is replaced by the silent one.
// The menu is a child of the window and also held by its own pointer, so it must be destroyed
// before the window, or it would be deleted twice.
Program::Program(const ProgramServices &services, QObject *parent)
    : QObject(parent),
      m_settings(*services.settings),
      m_clock(*services.clock),
      m_tray(services.tray),
      m_web(services.web),
      m_window(std::make_unique<MainWindow>()),
      m_skinner(services.skinFolders),
      m_frame(m_skinner.addWindow(m_window.get())),
      m_silentNotifier(services.notifier ? nullptr : std::make_unique<SilentNotifier>()),
      m_notifier(services.notifier ? *services.notifier : *m_silentNotifier),
      m_notifications(m_notifier),
      m_meters(*m_window, m_clock, m_phase, services.sounds, m_notifications),
      m_vices(m_settings, *m_window, m_meters.model(), m_clock),
      m_placement(*m_window, *m_frame),
      m_visibility(*m_window),
      m_alwaysOnTop(m_skinner),
      m_hotKeyBox(*m_window),
      m_hotPasteFigures(m_meters.model(), m_meters.engine(), *m_window),
      m_hotPaste(m_hotKeyBox, m_hotPasteFigures, services.hotKey, services.hotKeyOutput,
                 UserNotice(services.tray, m_window.get())),
      m_menu(std::make_unique<OptionsMenu>(m_animation, m_settings, m_window.get())),
      m_startAtLogin(QCoreApplication::applicationFilePath(), UserNotice(services.tray, m_window.get()), m_menu.get()),
      m_healthTimeline(m_clock, [this] { return m_meters.model().quit().quitMoment(); }, m_window.get(), m_menu.get()),
      m_trayIcon(services.tray, m_visibility),
      m_options(m_settings, {*m_window, m_meters, m_vices, m_animation, m_placement, m_alwaysOnTop, m_notifications,
                             m_skinner, m_hotKeyBox, m_hotPaste}),
      m_attempts({m_settings, m_clock, m_phase, m_meters.model(), m_vices, m_options, *m_window, m_skinner,
                  m_alwaysOnTop}),
      m_history(m_attempts.history(), m_attempts, m_window.get(), m_menu.get()),
      m_viceChanges({m_settings, m_phase, m_vices, m_meters, m_attempts, m_history, m_healthTimeline, *m_window,
                     m_skinner, m_alwaysOnTop}),
      m_inputFocus(m_meters.engine()),
      m_saver(m_settings, m_phase, m_vices, m_options, UserNotice(services.tray, m_window.get()), m_notifier)
{
    for (const auto &[part, name] : std::initializer_list<std::pair<QObject *, const char *>>{
             {&m_meters, "meters"},
             {&m_skinner, "skinner"},
             {&m_notifications, "milestoneNotifications"},
             {&m_animation, "trayAnimation"},
             {&m_trayIcon, "trayIcon"},
             {&m_visibility, "windowVisibility"},
             {&m_hotKeyBox, "hotKeyBox"},
             {&m_hotPaste, "hotPaste"},
             {&m_startAtLogin, "startAtLogin"},
             {&m_healthTimeline, "healthTimeline"},
             {&m_attempts, "quitAttempts"},
             {&m_history, "history"},
             {&m_viceChanges, "viceChanges"},
             {&m_inputFocus, "inputFocus"},
             {&m_saver, "settingsSaver"}})
        Adopt(*this, *part, name);

    m_healthTimeline.setWindowDresser(
        [this](QWidget *w) { m_skinner.addWindow(w, TitleBar::MinimiseButton | TitleBar::CloseButton); });
    // Qt runs the slots of a signal in the order they were connected, so this sequence counts: the
    // engine takes an edit in before the saver hears of it, and a new skin's colours are applied
    // before the history reloads. The menu entries land in this order too: Skin, start at login,
    // notifications, health timeline, Start Again, history.
    wireWindow();
    wireSaves();
    wireSkin();
    wireMenu();
    wireHistory();
    wireTray();
}

Program::~Program() = default;

void Program::wireWindow()
{
    MainWindow *w = m_window.get();
    MeterEngine &engine = m_meters.engine();
    // An edit goes into the meters' model first; what follows it reads the model.
    connect(w, &MainWindow::amountChanged, this, [&engine](const QString &t) { engine.onAmountChanged(t); });
    connect(w, &MainWindow::slippageChanged, this, [&engine](const QString &t) { engine.onSlippageChanged(t); });
    connect(w, &MainWindow::priceChanged, this, [&engine](const QString &t) { engine.onPriceChanged(t); });
    connect(w, &MainWindow::quitDateChanged, this, [&engine](const QDate &date) { engine.onQuitDateChanged(date); });
    connect(w, &MainWindow::quitTimeChanged, this, [&engine](const QTime &time) { engine.onQuitTimeChanged(time); });
    connect(w, &MainWindow::quitDateChanged, &m_viceChanges, &ViceChanges::quitMomentTyped);
    connect(w, &MainWindow::quitTimeChanged, &m_viceChanges, &ViceChanges::quitMomentTyped);
    connect(w, &MainWindow::packChosen, this, [&engine](int option) { engine.onPackChosen(option); });
    connect(w, &MainWindow::periodChosen, this, [&engine](int option) { engine.onPeriodChosen(option); });
    connect(w, &MainWindow::viceChosen, &m_viceChanges, &ViceChanges::choose);
    connect(w, &MainWindow::timeUnitChosen, &m_meters, &Meters::chooseTimeUnit);
    connect(w, &MainWindow::metersToggled, &m_meters, &Meters::showMetersOrWords);
    connect(w, &MainWindow::soundEffectsToggled, this, [&engine](bool on) { engine.setSoundsOn(on); });
    connect(w, &MainWindow::editClicked, &m_viceChanges, &ViceChanges::editCustomVice);
    connect(w, &MainWindow::inputFocusChanged, &m_inputFocus, &InputFocus::focusChanged);
    // Leaving the quit moment's fields settles what was typed there; unload() settles it as well,
    // for a user who ends the program while still in a field.
    connect(&m_inputFocus, &InputFocus::quitMomentLeft, &m_attempts, &QuitAttempts::settleTyping);

    connect(&m_meters, &Meters::headingsOutdated, this, [this] { m_vices.UpdateViceCaptions(); });
    connect(&m_meters, &Meters::ticked, &m_attempts, &QuitAttempts::followTyping);
    connect(&m_meters, &Meters::ticked, &m_healthTimeline, &HealthTimelineEntry::refresh);
    connect(&m_meters, &Meters::ticked, &m_history, &HistoryEntry::refresh);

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
    // The Options menu also drops down from the window itself, for desktops without a tray.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_menu->popup(m_window->mapToGlobal(pos)); });
    connect(w, &MainWindow::optionsMenuKeyPressed, this, [this](const QPoint &globalPos) { m_menu->popup(globalPos); });
}

// Every change of the user's is saved once changes settle; another program's changes to the file
// are taken up.
void Program::wireSaves()
{
    MainWindow *w = m_window.get();
    SettingsSaver *saver = &m_saver;
    connect(w, &MainWindow::amountChanged, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::slippageChanged, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::priceChanged, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::quitDateChanged, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::quitTimeChanged, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::packChosen, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::periodChosen, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::viceChosen, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::timeUnitChosen, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::metersToggled, saver, &SettingsSaver::saveSoon);
    connect(w, &MainWindow::soundEffectsToggled, saver, &SettingsSaver::saveSoon);
    // From here on the signals come from the parts that hold the options, not from the window, so
    // a change is heard whichever menu or box it was made in.
    connect(&m_hotKeyBox, &HotKeyBox::hotKeyChanged, saver, &SettingsSaver::saveSoon);
    connect(&m_skinner, &Skinner::skinChanged, saver, &SettingsSaver::saveSoon);
    connect(&m_skinner, &Skinner::alwaysOnTopChanged, saver, &SettingsSaver::saveSoon);
    connect(&m_notifications, &MilestoneNotifications::enabledChanged, saver, &SettingsSaver::saveSoon);
    connect(&m_animation, &TrayAnimation::speedChecked, saver, &SettingsSaver::saveSoon);

    // The vice changes are told before the options, whose own last step may be to select another
    // vice in the window.
    connect(saver, &SettingsSaver::changedOutside, &m_viceChanges, &ViceChanges::takeOutsideChange);
    connect(saver, &SettingsSaver::changedOutside, this, [this] { m_options.takeOutsideChange(); });
}

void Program::wireSkin()
{
    // The skin's colours onto the main window, and the locale's currency with them.
    connect(&m_skinner, &Skinner::skinChanged, this, [this] {
        m_meters.model().setCurrencyDigits(ApplySkinColours(m_skinner.currentSkin(), *m_window).currencyDigits);
    });
    connect(&m_skinner, &Skinner::optionsRequested, this, [this](const QPoint &pos) { m_menu->popup(pos); });
    // With the desktop's frames the window menu is the desktop's: the skins stay in reach here.
    auto *skins = new QMenu(tr("Skin"), m_menu.get());
    skins->setObjectName(QStringLiteral("skinMenu"));
    // The submenu is refilled each time it opens. QMenu::clear() removes actions but not action
    // groups, so the groups that are its direct children are deleted first; otherwise those of
    // earlier openings would pile up.
    connect(skins, &QMenu::aboutToShow, this, [this, skins] {
        qDeleteAll(skins->findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly));
        skins->clear();
        m_skinner.addSkinChoices(skins);
    });
    m_menu->addProgramEntry(skins->menuAction());
}

void Program::wireMenu()
{
    OptionsMenu *menu = m_menu.get();
    connect(menu, &OptionsMenu::showHideChosen, &m_visibility, &WindowVisibility::toggle);
    connect(&m_visibility, &WindowVisibility::shownChanged, menu, &OptionsMenu::setWindowShown);
    connect(menu, &OptionsMenu::customViceChosen, &m_viceChanges, &ViceChanges::editCustomVice);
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
    // This is the state before the settings are read; readAtStart() may change it later, and the
    // mark then follows through enabledChanged.
    notifications->setChecked(m_notifications.isEnabled());
    // triggered comes from the user's choice and not from setChecked(), so this connection and the
    // next do not set each other off.
    connect(notifications, &QAction::triggered, &m_notifications, &MilestoneNotifications::setEnabled);
    connect(&m_notifications, &MilestoneNotifications::enabledChanged, notifications, &QAction::setChecked);
    menu->addProgramEntry(notifications);
    menu->addProgramEntry(m_healthTimeline.entry());
}

void Program::wireHistory()
{
    m_history.setWindowDresser(
        [this](QWidget *w) { m_skinner.addWindow(w, TitleBar::MinimiseButton | TitleBar::CloseButton); });
    m_history.setDialogDresser([this](QWidget *w) { m_skinner.addWindow(w, TitleBar::CloseButton); });
    auto *startAgain = new QAction(tr("Start Again..."), m_menu.get());
    startAgain->setObjectName(QStringLiteral("startAgainEntry"));
    connect(startAgain, &QAction::triggered, &m_attempts, &QuitAttempts::startAgain);
    m_menu->addProgramEntry(startAgain);
    m_menu->addProgramEntry(m_history.entry());
    // The window menu's entries each have a mnemonic; the Options menu's have none.
    auto *windowEntry = new QAction(tr("&Start Again..."), m_window.get());
    windowEntry->setObjectName(QStringLiteral("startAgainWindowEntry"));
    connect(windowEntry, &QAction::triggered, &m_attempts, &QuitAttempts::startAgain);
    m_skinner.addWindowMenuEntry(m_window.get(), windowEntry);
    connect(&m_skinner, &Skinner::skinChanged, &m_history, &HistoryEntry::reload);
    connect(&m_attempts, &QuitAttempts::attemptsChanged, &m_history, &HistoryEntry::reload);
    connect(&m_attempts, &QuitAttempts::currentQuitDetailsImported, &m_viceChanges, &ViceChanges::reloadCurrent);
}

void Program::wireTray()
{
    connect(&m_meters, &Meters::tooltipChanged, &m_trayIcon, &ProgramTrayIcon::showTip);
    // While the icon sits in a tray, hiding the window hides it there.
    connect(&m_trayIcon, &ProgramTrayIcon::hookedChanged, &m_visibility, &WindowVisibility::setTrayHooked);
    connect(&m_meters, &Meters::wholeMinute, &m_animation, &TrayAnimation::StartIconAnimation);
    // The connections above join the program's own parts and are made without a tray too; those
    // below need the service itself.
    if (!m_tray)
        return;
    connect(&m_animation, &TrayAnimation::frameChanged, m_tray, &TrayService::showFrame);
    // A tray host that appears after start-up still gets working clicks.
    connect(m_tray, &TrayService::leftClicked, &m_visibility, &WindowVisibility::show);
    connect(m_tray, &TrayService::rightClicked, this, [this](const QPoint &pos) { m_menu->popup(pos); });
}

void Program::startUp(StartKind kind)
{
    m_phase.enter(ProgramPhase::Stage::Loading);
    // The first-start vice and fold go in before readAtStart(), which falls back on them where the
    // file holds none.
    const bool firstStart = recordFirstStart();
    dressWindow();
    m_options.readAtStart();
    m_viceChanges.loadStored();
    m_phase.enter(ProgramPhase::Stage::Starting);
    startMeters();
    placeWindow();
    startTrayAndKey();
    showAtStart(kind);
    m_phase.enter(ProgramPhase::Stage::Running);
    // A first start's quit moment is now: kept at once, as every later change is.
    if (firstStart)
        m_saver.saveSoon();
    // bringForward() may be called before the program runs, when it can only leave this flag;
    // std::exchange() clears it, so the request is met once.
    if (std::exchange(m_bringForwardAtStart, false))
        bringForward();
    m_saver.tellUntoldFailure();
}

bool Program::recordFirstStart()
{
    const bool firstStart = !HasFirstStartRecord(m_settings);
    if (firstStart) {
        WriteFirstStartRecord(m_settings, m_clock.now());
        m_vices.setViceName(QStringLiteral("Smoking"));
    }
    // Wide and tall at a first start, neither at a later one; readAtStart() then puts the stored
    // fold over this, side by side, where the file has one.
    m_placement.setFold(firstStart, firstStart);
    return firstStart;
}

// The window, hidden, in the chosen skin; the first skin change recolours its drawn parts and
// reads the locale's currency.
void Program::dressWindow()
{
    // Read straight from the file, since m_options is not filled until readAtStart(), which does
    // not set the skin itself.
    m_skinner.setSkin(ReadSkinChoice(m_settings));
    m_window->setViceList(QStringList(ViceListTexts().begin(), ViceListTexts().end()));
}

void Program::startMeters()
{
    // The stored figures are taken up before restartFigures() and before the meters start, so that
    // both work from them.
    m_viceChanges.takeUpStored();
    MeterEngine &engine = m_meters.engine();
    engine.setSoundsPaused(false);
    engine.restartFigures();
    // readAtStart() has only loaded the key into the box; showing it is a step of its own, as in
    // putInForce().
    m_hotKeyBox.showStoredKey();
    m_vices.UpdateViceCaptions();
    m_meters.start();
}

// Without a stored place the window is centred at the size it opens with, not at its designed
// size: unfolded at a first start, a window centred for the designed size would reach past the
// bottom of a small screen.
void Program::placeWindow()
{
    // readAtStart() must have set the fold by now, because the centred place depends on the size
    // the window opens with. centredPlace() is worked out even when a stored place wins.
    m_placement.moveTo(m_options.stored().windowPlace.orElse(m_placement.centredPlace()));
}

// The first tick runs now rather than a second later, so that the window, the tooltip and the
// hotpaste sentence never show empty figures; the key is claimed only then, once the stored
// combination is complete, and before the icon appears.
void Program::startTrayAndKey()
{
    const ProgramOptions &stored = m_options.stored();
    // readAtStart() does not hand the speed to the animation, so that is done here, before the
    // icon is added.
    m_animation.chooseSpeed(stored.iconSpeed);
    m_meters.tick();
    // Both flags come from the settings file, and inForce() asks m_hotPaste for them again at each
    // save, which carries them from one run to the next.
    m_hotPaste.start(stored.hotKeyUnavailableTold, stored.hotKeyNotHeldTold);
    m_trayIcon.add();
}

void Program::showAtStart(StartKind kind)
{
    const ProgramOptions &stored = m_options.stored();
    m_options.showMeters(stored.showMeters);
    // The stored visibility and the kind of start are both passed on, since a start at login may
    // call for something other than what was stored.
    m_trayIcon.showWindowAtStart(stored.windowVisible, kind == StartKind::AtLogin);
    m_alwaysOnTop.setOn(stored.alwaysOnTop);
    m_placement.applyFoldState();
}

void Program::saveSession() { m_saver.saveNow(); }

void Program::unload()
{
    // A second call ends here, so shutdown() can follow an earlier unload() without a second final
    // save.
    if (m_phase.ended())
        return;
    // Another program's changes are looked for before the phase ends and before the final write,
    // which would otherwise put this program's older values back over them.
    m_saver.lookForOutsideChange();
    m_phase.enter(ProgramPhase::Stage::Ended);
    m_meters.stop();
    m_trayIcon.stopWaiting();
    // The order inside matters: typing is settled before the vice's settings are stored, and the
    // options are written last. write() gathers them from the parts at that moment, so the parts
    // must still exist and the window must still be shown or hidden as the user left it.
    m_saver.saveAtEnd([this] {
        m_attempts.settleTyping();
        m_vices.SaveViceSettings();
        m_trayIcon.remove();
        m_hotPaste.stop();
        m_options.write();
    });
}

void Program::shutdown()
{
    m_meters.stop();
    // Unload before the windows go, so the window's place and visibility are stored as they were.
    unload();
    // The visibility part is told to allow closing before the windows are asked to close. quit()
    // only asks the event loop to end, so shutdown() still returns to its caller.
    m_visibility.letClose();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

// Returns the window brought forward, or null when there is nothing to show: before the Running
// phase the request is kept for startUp(), and after the end it is dropped. Callers must be ready
// for null.
QWidget *Program::bringForward()
{
    if (m_phase.ended())
        return nullptr;
    if (!m_phase.running()) {
        m_bringForwardAtStart = true;
        return nullptr;
    }
    return m_visibility.bringForward();
}

void Program::showAbout()
{
    // The box lives on the stack and exec() blocks until it is closed, so runModal() spans its
    // whole life. On the way out the box takes itself off the window's child list, so the window
    // does not delete it again.
    m_alwaysOnTop.runModal([this] {
        // Owned by the window: centred on it, and no task-bar entry of its own.
        AboutBox box(m_web, m_window.get());
        box.setUpdatePage(MakerSiteAddress(m_settings));
        m_skinner.addWindow(&box, TitleBar::CloseButton);
        box.exec();
    });
}
