#include "support/TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

QString textOf(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return QString();
}

QString describe(const QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name + QStringLiteral(" \"") + textOf(w) + u'"';
}

QString sizeText(const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

} // namespace

QStringList CutTexts(const QWidget &window)
{
    QList<const QWidget *> shown;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (w->isVisibleTo(&window) && !textOf(w).isEmpty())
            shown.append(w);
    }
    QStringList problems;
    for (const QWidget *w : shown) {
        QSize needed = w->sizeHint();
        const auto *label = qobject_cast<const QLabel *>(w);
        if (label && label->wordWrap()) {
            needed = QSize(label->minimumSizeHint().width(), label->heightForWidth(w->width()));
        }
        if (needed.width() > w->width() || needed.height() > w->height())
            problems.append(describe(w) + QStringLiteral(" needs ") + sizeText(needed) + QStringLiteral(", has ")
                            + sizeText(w->size()));
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QRect a(shown[i]->mapTo(&window, QPoint(0, 0)), shown[i]->size());
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i]))
                continue;
            const QRect b(shown[j]->mapTo(&window, QPoint(0, 0)), shown[j]->size());
            if (a.intersects(b))
                problems.append(describe(shown[i]) + QStringLiteral(" overlaps ") + describe(shown[j]));
        }
    }
    return problems;
}
