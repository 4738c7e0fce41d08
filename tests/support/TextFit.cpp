#include "support/TextFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

QString textOf(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *field = qobject_cast<const QLineEdit *>(w))
        return field->text();
    if (const auto *list = qobject_cast<const QComboBox *>(w))
        return list->currentText();
    return QString();
}

// A field the user types in or picks from: it must not overlap a caption or another field, even
// while empty. The line edit inside a spin box or a list is part of it.
bool isInputField(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return true;
    const QWidget *parent = w->parentWidget();
    return qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(parent)
        && !qobject_cast<const QAbstractSpinBox *>(parent);
}

QString describe(const QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name + QStringLiteral(" \"") + textOf(w) + u'"';
}

// A check box or option button draws its caption on one line beside its mark, centred in its
// height: it needs the style's width, and the height of the taller of the two.
bool isMarkButton(const QWidget *w)
{
    return qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w);
}

QSize neededSize(const QWidget *w)
{
    // A push button by its caption with the margins the style puts round it: its size hint adds
    // the style's least width for buttons, which a short caption does not need.
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        // Measured on a caption wider than any least width, the margins alone remain.
        const QSize wide(1000, text.height());
        const int margins = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, wide, button).width()
            - wide.width();
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        return QSize(text.width() + margins, text.height() + 2 * frame + 2);
    }
    // A caption that wraps (a label's, a wrapping check box's): the longest word, and the height of
    // the lines at the width it has.
    const auto *label = qobject_cast<const QLabel *>(w);
    if ((label && label->wordWrap()) || (!label && w->hasHeightForWidth()))
        return QSize(w->minimumSizeHint().width(), w->heightForWidth(w->width()));
    // A line edit shows its text on one line within its frame; a list or spin box is left to the
    // window's own checks.
    if (const auto *field = qobject_cast<const QLineEdit *>(w)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        const QSize text(field->fontMetrics().horizontalAdvance(field->text()), field->fontMetrics().height());
        const QSize needed = field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field);
        return QSize(needed.width(), std::min(needed.height(), w->height()));
    }
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return w->size();
    if (isMarkButton(w)) {
        const int mark = w->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w);
        return QSize(w->sizeHint().width(), std::max(mark, w->fontMetrics().height()));
    }
    return w->sizeHint();
}

// Where a control's caption can show, in the window: a mark button's the line its caption takes.
QRect textBox(const QWidget *w, const QWidget &window)
{
    QRect box(w->mapTo(&window, QPoint(0, 0)), w->size());
    if (isMarkButton(w) && !w->hasHeightForWidth()) {
        const int spare = std::max(0, w->height() - neededSize(w).height());
        box.adjust(0, spare / 2, 0, -(spare - spare / 2));
    }
    return box;
}

QString sizeText(const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

} // namespace

QStringList CutTexts(const QWidget &window)
{
    QList<const QWidget *> shown;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (w->isVisibleTo(&window) && (!textOf(w).isEmpty() || isInputField(w)))
            shown.append(w);
    }
    QStringList problems;
    for (const QWidget *w : shown) {
        const QSize needed = neededSize(w);
        if (needed.width() > w->width() || needed.height() > w->height())
            problems.append(describe(w) + QStringLiteral(" needs ") + sizeText(needed) + QStringLiteral(", has ")
                            + sizeText(w->size()));
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QRect a = textBox(shown[i], window);
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i]))
                continue;
            const QRect b = textBox(shown[j], window);
            if (a.intersects(b))
                problems.append(describe(shown[i]) + QStringLiteral(" overlaps ") + describe(shown[j]));
        }
    }
    return problems;
}

QStringList MnemonicClashes(const QWidget &window)
{
    QMap<QString, QString> taken; // letter -> caption
    QStringList clashes;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w))
            continue;
        const QString text = textOf(w);
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&')
                continue;
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            const QString letter = text.mid(i + 1, 1).toLower();
            if (taken.contains(letter))
                clashes.append(QStringLiteral("\"%1\" and \"%2\" both take %3").arg(taken[letter], text, letter));
            else
                taken.insert(letter, text);
            break;
        }
    }
    return clashes;
}
