#pragma once

#include <QDialog>

class CustomViceEditorLogic;
struct CustomViceFields;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The editor window `Customize` of the user's own m_unitsEdit. Opening it shows the stored definition;
// OK stores and applies the fields, Cancel (or Escape) closes it storing nothing. The owner runs
// it modally with exec().
class CustomizeDialog : public QDialog
{
    Q_OBJECT

public:
    CustomizeDialog(CustomViceEditorLogic &logic, QWidget *owner);

    // What the fields hold now.
    CustomViceFields fields() const;

    // The window's outer size, frame or drawn title bar included: the designed size, made taller
    // where it would leave the buttons no room below them.
    static QSize outerSize();

private Q_SLOTS:
    void onOkClicked();
    void onContainerChanged(const QString &text);
    void onPeriodChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *textBox(const char *name, QWidget *parent, int left, int top, int width, int height);
    void fill(const CustomViceFields &fields);

    CustomViceEditorLogic &m_logic;
    QLabel *m_heading;
    QGroupBox *m_wordsFrame;
    QLineEdit *m_unitsEdit;
    QLineEdit *m_verbEdit;
    QLineEdit *m_quantityEdit;
    QComboBox *m_periodList;
    QLabel *m_periodNote; // says when a typed period is not understood
    QGroupBox *m_priceFrame;
    QLineEdit *m_containerEdit;
    QLineEdit *m_priceEdit;
    QLabel *m_quantityLabel;
    QLineEdit *m_packSizeEdit;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
