#pragma once

#include "desktop/SecondTimer.h"
#include "desktop/TrayAnimation.h"
#include "engine/Clock.h"
#include "engine/MeterTick.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsFile.h"
#include "ui/MainWindow.h"
#include "vices/ViceSwitcher.h"

#include <QObject>

#include <memory>

class SoundPlayer;
class TrayService;
class OdometerWidget;
class OptionsMenu;

// The platform services the program runs with; tests hand in fakes. Any may be absent.
struct ProgramServices
{
    SettingsFile *settings = nullptr;
    const Clock *clock = nullptr;
    SoundPlayer *sounds = nullptr;
    TrayService *tray = nullptr;
};

// The running program: builds the state in start-up order, wires the main window to the meter
// engine and the vice logic, and saves everything when it unloads.
class Program : public QObject, public MeterView, public ViceView, public ViceMeterHooks
{
    Q_OBJECT

public:
    explicit Program(const ProgramServices &services, QObject *parent = nullptr);
    ~Program() override;

    // The start-up sequence; the window is shown or left hidden as stored.
    void startUp();
    // Saves the vice and the program-wide options and removes the tray icon; once.
    void unload();
    // The Options menu's shutdown: stops the meters, closes every window, unloads, quits.
    void shutdown();

    MainWindow &window() { return *m_window; }
    MeterEngine &engine() { return m_engine; }
    MeterState &state() { return m_state; }
    TrayAnimation &animation() { return m_animation; }
    OptionsMenu &optionsMenu() { return *m_menu; }
    SecondTimer &mainTimer() { return m_mainTimer; }

    bool gStartingUp = false;
    bool gMaxed = false;
    bool gMaxedUpDown = false;
    bool gAlwaysOnTop = false;
    // The first entry of the Options menu: "Hide Stubwatch" while the window shows.
    QString showHideCaption = QStringLiteral("Hide Stubwatch");
    // The hot-key control's settings: key code and modifiers.
    int vkey = 81;
    bool altkey = true, ctrlkey = true, shiftkey = false;
    bool trayHooked() const { return m_trayHooked; }

    // Fold buttons and the meters' look.
    void toggleWidth();
    void toggleHeight();
    void applyFoldState();
    void ApplyShowMeters();
    // The hot-key box and the modifier boxes.
    void DescribeHotKey(int &keyCode);
    // The custom vice command: save, select the custom vice, edit it modally.
    void editCustomVice();
    void setAlwaysOnTop(bool on);
    // Shows the main window from the tray or the menu.
    void showWindow();
    void hideWindow();

    // MeterView
    QString amountText() const override;
    QString slippageText() const override;
    QString priceText() const override;
    void setPriceText(const QString &text) override;
    bool packOf20Selected() const override;
    QString packOf20Caption() const override;
    QString packOf25Caption() const override;
    bool perDaySelected() const override;
    QString perDayTag() const override;
    QString perWeekTag() const override;
    bool soundEffectsChecked() const override;
    QString soundEffectsCaption() const override;
    void setSoundEffectsCaption(const QString &caption) override;
    void setTimeResult(const QString &text) override;
    QString unitsResult() const override;
    void setUnitsResult(const QString &text) override;
    QString moneyResult() const override;
    void setMoneyResult(const QString &text) override;
    MeterOdometers odometers() override;
    void ShellTrayModifyImageTip(const QString &tip) override;
    void StartIconAnimation() override;
    bool meterTimerEnabled() const override;
    bool startingUp() const override;
    void updateViceCaptions() override;
    QString unitsHeading() const override;
    void setLastMilestonesText(const QString &text) override;

    // ViceView
    QDate quitDate() const override;
    QTime quitTime() const override;
    void setQuitDate(const QDate &date) override;
    void setQuitTime(const QTime &time) override;
    void setAmountText(const QString &text) override;
    void setSlippageText(const QString &text) override;
    bool packSelected(int which) const override;
    void setPackSelected(int which, bool selected) override;
    bool periodSelected(int which) const override;
    void setPeriodSelected(int which, bool selected) override;
    void setTimeUnitIndex(int index) override;
    int poisonIndex() const override;
    QString poisonText() const override;
    void setUnitsFrameCaption(const QString &caption) override;
    void setUnitsHeading(const QString &caption) override;
    void setSlippageCaption(const QString &caption) override;
    void setPriceFrameCaption(const QString &caption) override;
    QString periodCaption(int which) const override;
    void setPeriodCaption(int which, const QString &caption) override;
    void setPeriodTag(int which, const QString &tag) override;
    void setSecondPeriodVisible(bool visible) override;
    QString packCaption(int which) const override;
    void setPackCaption(int which, const QString &caption) override;
    void setPackVisible(int which, bool visible) override;
    void setWindowCaption(const QString &caption) override;
    void setEditButtonAvailable(bool available) override;

    // ViceMeterHooks
    void pauseEffects() override;
    void resumeEffects() override;
    void readPeriodFactor() override;
    void showLastMilestones() override;

Q_SIGNALS:
    // The caption of the Options menu's first entry changed.
    void showHideCaptionChanged(const QString &caption);

private:
    class Odometer;
    void wire();
    void onInputFocus(QWidget *input, bool gained);
    void onModifierClicked(bool &flag, bool set);
    void keepOnScreen();
    void setShowHideCaption(const QString &caption);
    QRadioButton *period(int which) const;
    QRadioButton *pack(int which) const;

    SettingsFile &m_settings;
    const Clock &m_clock;
    SoundPlayer *m_sounds;
    TrayService *m_tray;
    MeterState m_state;
    std::unique_ptr<MainWindow> m_window;
    MeterEngine m_engine;
    ViceSwitcher m_vices;
    SecondTimer m_mainTimer;
    TrayAnimation m_animation;
    ProgramOptions m_options;
    std::unique_ptr<Odometer> m_odoSeconds, m_odoCigs, m_odoMoney;
    std::unique_ptr<OptionsMenu> m_menu;
    bool m_trayHooked = false;
    bool m_unloaded = false;
    bool m_closing = false;
};

// Displays a caption the way a button or frame shows it: "&&" as "&", a lone "&" dropped.
QString CaptionDisplayText(const QString &caption);
