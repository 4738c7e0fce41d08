#include "ui/CustomizeDialog.h"

#include "ui/Twips.h"
#include "vices/ViceSwitcher.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

const QColor kBackground(237, 253, 254);

// The layout's size is that of the whole window, border and caption included; the client area is
// what remains inside a fixed dialog frame (3 pixels each side, a 19-pixel caption).
constexpr int kDesignedWidth = 3525;
constexpr int kDesignedHeight = 4440;
constexpr int kFrameSide = 3;
constexpr int kCaptionHeight = 19;
constexpr int kBottomMargin = 120; // below the buttons, so they are never cut off

} // namespace

CustomizeDialog::CustomizeDialog(CustomViceEditorLogic &logic, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_logic(logic)
{
    setObjectName(QStringLiteral("Customize"));
    setWindowTitle(QStringLiteral("Duri-r-ezare [tm] Caption Editor"));
    setModal(true);
    setFont(programFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Custom captions"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(programFont(8.25, true));
    Label1->setGeometry(twipsRect(240, 120, 2175, 255));

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(twipsRect(240, 480, 2895, 855));
    vice = textBox("vice", Frame3, 240, 0, 1095, 285);
    vice->setAccessibleName(QStringLiteral("Units, plural"));
    verb = textBox("verb", Frame3, 1560, 0, 975, 285);
    verb->setAccessibleName(QStringLiteral("Verb of consuming"));
    quantity = textBox("quantity", Frame3, 360, 360, 495, 285);
    quantity->setMaxLength(3);
    quantity->setToolTip(QStringLiteral("Enter number"));
    quantity->setAccessibleName(QStringLiteral("Enter number"));

    perDay = new QComboBox(Frame3);
    perDay->setObjectName(QStringLiteral("perDay"));
    perDay->setEditable(true);
    perDay->setInsertPolicy(QComboBox::NoInsert);
    // Free text is stored exactly as typed; completion would change what the user meant.
    perDay->setCompleter(nullptr);
    perDay->addItems({QStringLiteral("per hour"), QStringLiteral("per day"), QStringLiteral("per week"),
                      QStringLiteral("per month"), QStringLiteral("per year")});
    perDay->setGeometry(twipsRect(960, 360, 1575, 315));
    perDay->setAccessibleName(QStringLiteral("Period"));

    Frame1 = new QGroupBox(QStringLiteral("Price per"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(240, 1560, 2895, 1935));
    container = textBox("container", Frame1, 1080, 0, 1215, 285);
    container->setAccessibleName(QStringLiteral("Price per"));
    PricePerPack = textBox("PricePerPack", Frame1, 360, 480, 1815, 285);
    PricePerPack->setMaxLength(8);
    PricePerPack->setToolTip(QStringLiteral("Enter price"));
    PricePerPack->setAccessibleName(QStringLiteral("Enter price"));

    Label2 = new QLabel(CustomViceEditorLogic::quantityLabel(QStringLiteral("purchase")), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setGeometry(twipsRect(240, 1080, 1215, 390));
    packof20 = textBox("packof20", Frame1, 1680, 1200, 495, 285);
    packof20->setAccessibleName(Label2->text());

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(twipsRect(600, 3720, 975, 375));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(twipsRect(1800, 3720, 975, 375));

    const int clientHeight = std::max(twips(kDesignedHeight) - 2 * kFrameSide - kCaptionHeight,
                                      twips(3720 + 375 + kBottomMargin));
    setFixedSize(twips(kDesignedWidth) - 2 * kFrameSide, clientHeight);

    QWidget *order[] = {vice, verb, quantity, perDay, container, PricePerPack, packof20, OKButton, CancelButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(container, &QLineEdit::textChanged, this, &CustomizeDialog::onContainerChanged);
    connect(OKButton, &QPushButton::clicked, this, &CustomizeDialog::onOKButtonClicked);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    fill(m_logic.open());
}

QLineEdit *CustomizeDialog::textBox(const char *name, QWidget *parent, int left, int top, int width, int height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(twipsRect(left, top, width, height));
    box->installEventFilter(this);
    return box;
}

void CustomizeDialog::fill(const CustomViceFields &f)
{
    vice->setText(f.vice);
    verb->setText(f.verb);
    perDay->setEditText(f.perDay);
    container->setText(f.container);
    // An unchanged text emits no change, yet the label must follow it all the same.
    onContainerChanged(container->text());
    packof20->setText(f.packof20);
    PricePerPack->setText(f.PricePerPack);
    quantity->setText(f.quantity);
}

CustomViceFields CustomizeDialog::fields() const
{
    return {vice->text(),      verb->text(),         perDay->currentText(), container->text(),
            packof20->text(),  PricePerPack->text(), quantity->text()};
}

void CustomizeDialog::onOKButtonClicked()
{
    m_logic.ok(fields());
    accept();
}

void CustomizeDialog::onContainerChanged(const QString &text)
{
    const QString caption = CustomViceEditorLogic::quantityLabel(text);
    Label2->setText(caption);
    // Sized to its text at a fixed width, within the frame.
    const int room = Frame1->height() - Label2->y();
    Label2->resize(Label2->width(), std::clamp(Label2->heightForWidth(Label2->width()), 1, std::max(room, 1)));
    packof20->setAccessibleName(caption);
}

bool CustomizeDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            box->selectAll();
            // A click goes on to place the cursor after the focus arrives; select once it has.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    return QDialog::eventFilter(watched, event);
}
