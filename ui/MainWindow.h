#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <functional>

class OdometerWidget;

// The main window `meter`: its controls as designed, and nothing else. The program's logic lives
// in plain classes; this window shows values and reports events.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    static const QColor kBackground;

    // The four fold sizes, from the designed places of the reference controls.
    static QSize foldSize(bool wide, bool tall);

    // The arrow pictures of the fold buttons, index 0 right, 1 down, 2 left, 3 up.
    void drawArrows(const QColor &background, const QColor &ink);
    const QPixmap &arrow(int index) const { return m_arrows[size_t(index & 3)]; }
    // A fold button's tag picks its arrow picture.
    void setFoldButton(QToolButton *button, const QString &tag, const QString &tooltip);

    // What the window asks of its owner when the user closes or minimises it; without an owner it
    // simply closes or minimises.
    std::function<bool()> closeRequested;   // true: the window may close
    std::function<bool()> minimiseRequested; // true: the owner hid it; false: minimise normally

    // The controls, named as the program knows them.
    QLabel *Label2;
    QComboBox *Poison;
    QToolButton *More;
    QToolButton *MoreUpDown;
    QPushButton *Edit;
    QLabel *LblTimePassed;
    QLabel *timeResult;
    OdometerWidget *OdometerSeconds;
    QLabel *LblCigarettesNotSmoked;
    QLabel *notSmokedResult;
    OdometerWidget *OdometerCigs;
    QLabel *LblMoneySaved;
    QLabel *moneySavedResult;
    QLabel *lblCurrencySymbol;
    OdometerWidget *OdometerMoney;
    QLabel *Label1;
    QLabel *LastMilestones;
    QGroupBox *FrameQuitDate;
    QDateEdit *DTPicker1;
    QTimeEdit *DTPicker2;
    QGroupBox *FrameCigarettesSmoked;
    QLineEdit *Cigarettes;
    QRadioButton *perDay;
    QRadioButton *perWeek;
    QGroupBox *FramePricePerPack;
    QLineEdit *PricePerPack;
    QRadioButton *packof20;
    QRadioButton *packof25;
    QGroupBox *SlippageFrame;
    QLineEdit *Slippage;
    QLabel *LblSlippage;
    QGroupBox *OptionsFrame;
    QCheckBox *Meters;
    QComboBox *dTimeAs;
    QCheckBox *SoundEffects;
    QGroupBox *Frame1;
    QCheckBox *CkAlt;
    QCheckBox *CkCtrl;
    QCheckBox *CkShift;
    QLineEdit *HotKey;
    QLabel *HotKeyLabel;

Q_SIGNALS:
    // Focus moving onto or off an input (the quit details, the vice list).
    void inputFocusChanged(QWidget *input, bool gained);
    // A key pressed in the hot-key box, as a key code of the key-name table (0 when it has none).
    void hotKeyPressed(int keyCode);
    // The window's size or state changed.
    void geometryChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::array<QPixmap, 4> m_arrows;
};

// The key code of the key-name table for a Qt key (letters, digits, F1..F16, the navigation
// keys); 0 for any other key.
int keyCodeForQtKey(int qtKey);
