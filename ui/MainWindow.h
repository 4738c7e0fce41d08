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

// The main window: its controls as designed, shown through the views the program's logic talks to
// (the meters, the vice and its quit details, the hot key). It reports what the user does through
// its signals, with the value entered, and decides nothing itself. Every control carries its
// program name as its object name.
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

    // A fold button shows an arrow: 0 right, 1 down, 2 left, 3 up.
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
    // The rolling counters, or the figures in words.
    void showMetersOrWords(bool meters);

    // What the meters show: the result labels, the counters and the list of last milestones, each
    // as far as the reading changes it.
    void showReading(const MeterReading &reading);

    // Inputs set from code, which runs their change handling as a user's edit would.
    void setQuitDate(const QDate &date);
    void setQuitTime(const QTime &time);
    void setSlippageText(const QString &text);

    // MeterView
    void setPriceText(const QString &text) override;
    void showSoundsPaused(bool paused) override;

    // ViceView
    void showVice(const ViceLook &vice) override;
    void showQuitDetails(const StoredVice &vice) override;
    void showMeterHeadings(const MeterHeadings &headings) override;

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
    // An input's text or selection changed, by the user or by code: what it holds now.
    void amountChanged(const QString &text);
    void slippageChanged(const QString &text);
    void priceChanged(const QString &text);
    void quitDateChanged(const QDate &date);
    void quitTimeChanged(const QTime &time);
    void packChosen(int option);   // a pack option became selected: 0 the first, 1 the second
    void periodChosen(int option); // a period option became selected
    // The vice list's selection: its entry (-1 for none) and its text, the vice's settings section.
    void viceChosen(int index, const QString &listText);
    void timeUnitChosen(int index);
    void metersToggled(bool meters);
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
    void setAmountText(const QString &text);
    void setTimeUnitIndex(int index);

    // The fold buttons' arrow pictures, index 0 right, 1 down, 2 left, 3 up (setArrowPictures).
    std::array<QPixmap, 4> m_arrows;
    std::array<int, 2> m_foldArrows{0, 1}; // the width button's arrow, the height button's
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

    ViceLook m_vice; // as last shown
    QHash<const QLabel *, QString> m_captions;
    // The input that had the focus when it went outside the window (another program, a popup).
    QPointer<QObject> m_focusKeptAway;
};
