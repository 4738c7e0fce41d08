#pragma once

#include "desktop/skin/SkinColours.h"
#include "engine/MeterTick.h"
#include "ui/HotKeyBox.h"
#include "ui/HotPasteKey.h"
#include "vices/ViceSwitcher.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class OdometerWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QToolButton;

// The main window `meter`: its controls as designed, shown through the views the program's logic
// talks to (the meters, the vice and its quit details, the hot key). It reports what the user does
// through its signals and decides nothing itself. Every control carries its program name as its
// object name.
class MainWindow : public QWidget,
                   public MeterView,
                   public ViceView,
                   public HotKeyBoxView,
                   public SkinColourView
{
    Q_OBJECT

public:
    // The width button (the quit details, to the right) and the height button (milestones, options
    // and hot key, below).
    enum class FoldButton { Width, Height };
    // The inputs whose focus the logic follows.
    enum class Input { Amount, QuitMoment, Option, Price, Slippage, ViceList };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    static const QColor kBackground;

    // The fold buttons' arrow pictures, index 0 right, 1 down, 2 left, 3 up (setArrowPictures).
    const QPixmap &arrow(int index) const { return m_arrows[size_t(index & 3)]; }
    // A fold button shows an arrow; its "tag" property names the arrow shown.
    void showFoldButton(FoldButton which, int arrow, const QString &tooltip);

    // Fills the vice list without running its handling; nothing is selected.
    void setViceList(const QStringList &names);
    // Selects the entry of the vice list with this text, if there is one, or the entry at index;
    // either runs the list's handling.
    void selectVice(const QString &name);
    void selectVice(int index);
    void setSoundEffectsChecked(bool checked);
    // Ticks or clears the Meters box, which runs its handling.
    void setMetersChecked(bool checked);
    // The Meters box decides: the rolling counters, or the figures in words.
    void showMetersOrWords();

    // What the result labels show.
    QString unitsResult() const;
    QString moneyResult() const;

    // MeterView
    QuitInputs quitInputs() const override;
    QString amountText() const;
    QString slippageText() const;
    QString priceText() const;
    void setPriceText(const QString &text) override;
    bool perDaySelected() const override;
    QString perDayTag() const override;
    QString perWeekTag() const override;
    void showSoundsPaused(bool paused) override;
    void setTimeResult(const QString &text) override;
    void setUnitsResult(const QString &text) override;
    void setMoneyResult(const QString &text) override;
    MeterOdometers odometers() override;
    QString unitsHeading() const override;
    void setLastMilestonesText(const QString &text) override;

    QDate quitDate() const;
    QTime quitTime() const;
    void setQuitDate(const QDate &date);
    void setQuitTime(const QTime &time);
    bool packSelected(int which) const;
    bool periodSelected(int which) const;
    void setTimeUnitIndex(int index);

    // ViceView
    void showQuitDetails(const StoredVice &vice) override;
    void setAmountText(const QString &text) override;
    void setSlippageText(const QString &text) override;
    void setPackSelected(int which, bool selected) override;
    void setPeriodSelected(int which, bool selected) override;
    int chosenViceIndex() const override;
    QString chosenViceText() const override;
    void setUnitsFrameCaption(const QString &caption) override;
    void setUnitsHeading(const QString &caption) override;
    void setSlippageCaption(const QString &caption) override;
    void setPriceFrameCaption(const QString &caption) override;
    QString periodCaption(int which) const override;
    void setPeriodCaption(int which, const QString &caption) override;
    QString periodTag(int which) const override;
    void setPeriodTag(int which, const QString &tag) override;
    void setSecondPeriodVisible(bool visible) override;
    QString packCaption(int which) const override;
    void setPackCaption(int which, const QString &caption) override;
    void setPackVisible(int which, bool visible) override;
    void setWindowCaption(const QString &caption) override;
    void setEditButtonAvailable(bool available) override;
    bool metersShown() const;
    void setMeterHeadings(const QString &time, const QString &units, const QString &money) override;

    // HotKeyBoxView
    void showHotKeyName(const QString &name) override;
    void showHotKeyDescription(const QString &text) override;
    void showModifiers(bool alt, bool ctrl, bool shift) override;

    // The tooltip of the key's description: how the hot key works in this session.
    void showHotKeyTip(const QString &tip);

    // SkinColourView (the counters, the currency label and the arrows, in controls' coordinates)
    QColor windowBackground() const override;
    QColor windowText() const override;
    void setOdometerColours(const QColor &background, const QColor &digits) override;
    void setMoneyDecimals(int decimals) override;
    void setCurrencyCaption(const QString &caption) override;
    QRect currencyLabelGeometry() const override;
    QRect moneyOdometerGeometry() const override;
    void placeCurrency(const CurrencyPlacement &place) override;
    void setCurrencyColours(const QColor &background, const QColor &text) override;
    void setArrowPictures(const std::array<QImage, 4> &arrows) override;

Q_SIGNALS:
    // An input's text or selection changed, by the user or by code.
    void amountChanged();
    void slippageChanged();
    void priceChanged();
    void quitMomentChanged(); // the quit date or the quit time
    void packChosen();        // a pack option became selected
    void periodChosen();      // a period option became selected
    void viceChosen();        // the vice list's selection
    void timeUnitChosen(int index);
    void metersToggled();
    void soundEffectsToggled(bool on);
    void editClicked();
    void foldButtonClicked(MainWindow::FoldButton which);
    void modifierToggled(HotKeyModifier which, bool on);
    // A key pressed in the hot-key box, as its virtual-key code (0 for a key the box does not
    // take); no character ever reaches the box.
    void hotKeyPressed(int vkey);
    // Focus moving onto or off an input.
    void inputFocusChanged(MainWindow::Input input, bool gained);
    // The window's size or state changed.
    void geometryChanged();
    // The Options menu asked for from the keyboard (the Menu key or Shift+F10, from any control):
    // where it drops down, at the focused control.
    void optionsMenuKeyPressed(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Odometer;

    void buildControls();
    // The controls in a frame's row at their designed places, moved and widened where their
    // captions need more than the design gives them (a longer language, a larger font).
    void fitCaptions();
    // The vice list, the fold buttons and the Edit button in their row, the list's chosen entry whole.
    void fitViceRow(int gap);
    // The Menu key (which the platform turns into a context menu request) or Shift+F10.
    static bool isOptionsMenuKey(const QEvent *event);
    void wireControls();
    QToolButton *foldButton(FoldButton which) const;
    // A label's caption as the program wrote it ("&&" for "&"), kept beside what the label shows.
    void setCaption(QLabel *label, const QString &caption);
    QString caption(const QLabel *label) const;

    std::array<QPixmap, 4> m_arrows;
    // The controls' area, inside the contents margins (a drawn title bar's among them).
    QWidget *m_content;

    QLabel *m_viceListLabel;
    QComboBox *m_viceList;
    QToolButton *m_widthButton;
    QToolButton *m_heightButton;
    QPushButton *m_editButton;
    QLabel *m_timeHeading;
    QLabel *m_timeResult;
    OdometerWidget *m_timeCounter;
    QLabel *m_unitsHeading;
    QLabel *m_unitsResult;
    OdometerWidget *m_unitsCounter;
    QLabel *m_moneyHeading;
    QLabel *m_moneyResult;
    QLabel *m_currencySymbol;
    OdometerWidget *m_moneyCounter;
    QLabel *m_milestonesHeading;
    QLabel *m_lastMilestones;
    QGroupBox *m_quitFrame;
    QDateEdit *m_quitDateEdit;
    QTimeEdit *m_quitTimeEdit;
    QGroupBox *m_amountFrame;
    QLineEdit *m_amountEdit;
    std::array<QRadioButton *, 2> m_periodOptions; // the first period (a day), the second (a week)
    QGroupBox *m_priceFrame;
    QLineEdit *m_priceEdit;
    std::array<QRadioButton *, 2> m_packOptions;   // the first pack size, the second
    QGroupBox *m_slippageFrame;
    QLineEdit *m_slippageEdit;
    QLabel *m_slippageLabel;
    QGroupBox *m_optionsFrame;
    QCheckBox *m_metersBox;
    QComboBox *m_timeUnitList;
    QCheckBox *m_soundEffectsBox;
    QGroupBox *m_hotKeyFrame;
    QCheckBox *m_altBox;
    QCheckBox *m_ctrlBox;
    QCheckBox *m_shiftBox;
    QLineEdit *m_hotKeyEdit;
    QLabel *m_hotKeyDescription;

    std::unique_ptr<Odometer> m_timeOdometer, m_unitsOdometer, m_moneyOdometer;
    QHash<const QLabel *, QString> m_captions;
    // The input that had the focus when it went outside the window (another program, a popup).
    QPointer<QObject> m_focusKeptAway;
};
