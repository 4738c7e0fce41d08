#include "ui/CustomizeDialog.h"

#include "engine/CaptionText.h"
#include "ui/Twips.h"
#include "ui/TypingLimit.h"
#include "ui/WindowBackground.h"
#include "ui/skin/WindowFrame.h"
#include "vices/ViceCatalogue.h"
#include "vices/ViceSwitcher.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace {

// The layout's size is that of the whole window, border and caption included; the client area is
// what remains inside a fixed dialog frame (3 pixels each side, a 19-pixel caption).
constexpr int kDesignedWidth = 3525;
constexpr int kDesignedHeight = 4440;
constexpr int kFrameSide = 3;
constexpr int kCaptionHeight = 19;
constexpr int kBottomMargin = 120; // below the buttons, so they are never cut off

// A field as wide as the text it opens with asks, up to right (in its parent), from its designed width.
void widenForText(QLineEdit *field, int right)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    const QSize text(field->fontMetrics().horizontalAdvance(field->text()), field->fontMetrics().height());
    const int needed = field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field).width();
    if (needed > field->width())
        field->resize(std::min(needed, right - field->x()), field->height());
}

} // namespace

CustomizeDialog::CustomizeDialog(CustomViceEditorLogic &logic, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_logic(logic)
{
    setObjectName(QStringLiteral("captionEditor"));
    setWindowTitle(tr("Duri-r-ezare [tm] Caption Editor"));
    setModal(true);
    setFont(programFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    m_heading = new QLabel(tr("Custom captions"), this);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setFont(programFont(8.25, true));
    m_heading->setGeometry(twipsRect(240, 120, 2175, 255));

    m_wordsFrame = new QGroupBox(this);
    m_wordsFrame->setObjectName(QStringLiteral("viceWordsFrame"));
    m_wordsFrame->setGeometry(twipsRect(240, 480, 2895, 855));
    m_unitsEdit = textBox("unitsField", m_wordsFrame, 240, 0, 1095, 285);
    m_unitsEdit->setAccessibleName(tr("Units, plural"));
    m_verbEdit = textBox("verbField", m_wordsFrame, 1560, 0, 975, 285);
    m_verbEdit->setAccessibleName(tr("Verb of consuming"));
    m_quantityEdit = textBox("quantityField", m_wordsFrame, 360, 360, 495, 285);
    new TypingLimit(m_quantityEdit, 3);
    m_quantityEdit->setToolTip(tr("Enter number"));
    m_quantityEdit->setAccessibleName(tr("Enter number"));

    m_periodList = new QComboBox(m_wordsFrame);
    m_periodList->setObjectName(QStringLiteral("periodList"));
    m_periodList->setEditable(true);
    m_periodList->setInsertPolicy(QComboBox::NoInsert);
    // Free text is stored exactly as typed; completion would change what the user meant.
    m_periodList->setCompleter(nullptr);
    // The entries show in the user's language; the period is stored as the English entry it shows.
    for (const char *period : {"per hour", "per day", "per week", "per month", "per year"})
        m_periodList->addItem(ShownPeriodCaption(QString::fromLatin1(period)));
    m_periodList->setGeometry(twipsRect(960, 360, 1575, 315));
    m_periodList->setAccessibleName(tr("Period"));
    // In the gap between the two frames, as wide as the window, shown only while it has something
    // to say.
    m_periodNote = new QLabel(this);
    m_periodNote->setObjectName(QStringLiteral("periodNote"));
    m_periodNote->setTextFormat(Qt::PlainText);
    m_periodNote->setGeometry(twipsRect(120, 1335, 3285, 225));
    m_periodNote->hide();

    m_priceFrame = new QGroupBox(tr("Price per"), this);
    m_priceFrame->setObjectName(QStringLiteral("priceFrame"));
    m_priceFrame->setGeometry(twipsRect(240, 1560, 2895, 1935));
    m_containerEdit = textBox("containerField", m_priceFrame, 1080, 0, 1215, 285);
    m_containerEdit->setAccessibleName(tr("Price per"));
    m_priceEdit = textBox("priceField", m_priceFrame, 360, 480, 1815, 285);
    new TypingLimit(m_priceEdit, 8);
    m_priceEdit->setToolTip(tr("Enter price"));
    m_priceEdit->setAccessibleName(tr("Enter price"));

    m_quantityLabel = new QLabel(CustomViceEditorLogic::quantityLabel(tr("purchase")), m_priceFrame);
    m_quantityLabel->setObjectName(QStringLiteral("quantityLabel"));
    m_quantityLabel->setTextFormat(Qt::PlainText);
    m_quantityLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_quantityLabel->setWordWrap(true);
    m_quantityLabel->setGeometry(twipsRect(240, 1080, 1215, 390));
    m_packSizeEdit = textBox("packSizeField", m_priceFrame, 1680, 1200, 495, 285);
    m_packSizeEdit->setAccessibleName(m_quantityLabel->text());

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(twipsRect(600, 3720, 975, 375));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setGeometry(twipsRect(1800, 3720, 975, 375));

    // The buttons take the width their captions need (the style asks more than the design's in
    // any language), side by side about the designed centre.
    const int okWidth = std::max(m_okButton->width(), m_okButton->sizeHint().width());
    const int cancelWidth = std::max(m_cancelButton->width(), m_cancelButton->sizeHint().width());
    const int buttonsCentre = (m_okButton->geometry().left() + m_cancelButton->geometry().right() + 1) / 2;
    const int buttonGap = std::max(twips(1800) - twips(600) - okWidth, twips(120));
    const int buttonsLeft = buttonsCentre - (okWidth + buttonGap + cancelWidth) / 2;
    m_okButton->setGeometry(buttonsLeft, m_okButton->y(), okWidth, m_okButton->height());
    m_cancelButton->setGeometry(buttonsLeft + okWidth + buttonGap, m_cancelButton->y(), cancelWidth,
                                m_cancelButton->height());

    const int clientHeight = std::max(twips(kDesignedHeight) - 2 * kFrameSide - kCaptionHeight,
                                      twips(3720 + 375 + kBottomMargin));
    setFixedSize(twips(kDesignedWidth) - 2 * kFrameSide, clientHeight);

    QWidget *order[] = {m_unitsEdit, m_verbEdit,     m_quantityEdit, m_periodList,    m_containerEdit,
                        m_priceEdit, m_packSizeEdit, m_okButton,     m_cancelButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_containerEdit, &QLineEdit::textChanged, this, &CustomizeDialog::onContainerChanged);
    connect(m_periodList, &QComboBox::editTextChanged, this, &CustomizeDialog::onPeriodChanged);
    connect(m_okButton, &QPushButton::clicked, this, &CustomizeDialog::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    fill(m_logic.open());
}

// Static, so the size is known without a window. It allows for the taller of two frames, the
// desktop's standard one and the drawn title bar, and adds that to the buttons' bottom edge, the
// same minimum the constructor uses for the client area.
QSize CustomizeDialog::outerSize()
{
    const QMargins desktop = WindowFrame::kStandardDesktopFrame;
    const int frameHeight = std::max(desktop.top() + desktop.bottom(), TitleBar::barHeight() + WindowFrame::kBorder);
    return QSize(twips(kDesignedWidth), std::max(twips(kDesignedHeight), twips(3720 + 375 + kBottomMargin) + frameHeight));
}

QLineEdit *CustomizeDialog::textBox(const char *name, QWidget *parent, int left, int top, int width, int height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(twipsRect(left, top, width, height));
    // Gives every box made here the select-on-focus behaviour of eventFilter; the period list is
    // not made here and does not get it.
    box->installEventFilter(this);
    return box;
}

void CustomizeDialog::fill(const CustomViceFields &f)
{
    // The default words show in the user's language and are stored in English, as the periods are.
    m_unitsEdit->setText(ShownOwnWord(OwnWord::Units, f.vice));
    m_verbEdit->setText(ShownOwnWord(OwnWord::Verb, f.verb));
    m_periodList->setEditText(ShownPeriodCaption(f.period));
    onPeriodChanged(m_periodList->currentText());
    m_containerEdit->setText(ShownOwnWord(OwnWord::Container, f.container));
    // An unchanged text emits no change, yet the label must follow it all the same.
    onContainerChanged(m_containerEdit->text());
    m_packSizeEdit->setText(f.packSize);
    m_priceEdit->setText(f.price);
    m_quantityEdit->setText(f.quantity);
    // The words the editor opens with show whole, the default ones in a longer language too.
    widenForText(m_unitsEdit, m_verbEdit->x() - twips(120));
    widenForText(m_verbEdit, m_wordsFrame->width() - twips(120));
    widenForText(m_containerEdit, m_priceFrame->width() - twips(120));
}

CustomViceFields CustomizeDialog::fields() const
{
    return {StoredOwnWord(OwnWord::Units, m_unitsEdit->text()),
            StoredOwnWord(OwnWord::Verb, m_verbEdit->text()),
            StoredPeriodCaption(m_periodList->currentText()),
            StoredOwnWord(OwnWord::Container, m_containerEdit->text()),
            m_packSizeEdit->text(), m_priceEdit->text(), m_quantityEdit->text()};
}

void CustomizeDialog::onOkClicked()
{
    m_logic.ok(fields());
    accept();
}

void CustomizeDialog::onContainerChanged(const QString &text)
{
    const QString caption = CustomViceEditorLogic::quantityLabel(text);
    m_quantityLabel->setText(caption);
    // Sized to its text at a fixed width, within the frame.
    const int room = m_priceFrame->height() - m_quantityLabel->y();
    const int height = m_quantityLabel->heightForWidth(m_quantityLabel->width());
    // At least one pixel high and no higher than the space left in the frame. The inner max
    // matters when the label starts at or below the frame's bottom edge: std::clamp requires an
    // upper bound no smaller than the lower one.
    m_quantityLabel->resize(m_quantityLabel->width(), std::clamp(height, 1, std::max(room, 1)));
    m_packSizeEdit->setAccessibleName(caption);
}

void CustomizeDialog::onPeriodChanged(const QString &text)
{
    const QString note = m_logic.periodNote(StoredPeriodCaption(text));
    m_periodNote->setText(note);
    m_periodNote->setVisible(!note.isEmpty());
    m_periodList->setAccessibleDescription(note);
}

bool CustomizeDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            // Enough when focus comes from the keyboard. The event is only observed: it goes on to
            // the base class, and the box still handles its focus as usual.
            box->selectAll();
            // A click goes on to place the cursor after the focus arrives; select once it has.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    return QDialog::eventFilter(watched, event);
}
