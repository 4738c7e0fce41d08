/*
 * Shows the recovery stages as a table, with a label, a progress bar and the remaining time for
 * the next stage. The constructor writes the fixed texts once; showPresent then computes the
 * timeline from the quit moment and the clock and rewrites what depends on time. It runs when the
 * window is shown and on each refresh while visible. Row heights and window size are worked out
 * again just when the next stage changes, through fitRows, which also runs when the sentence
 * column changes width.
 */
#include "ui/HealthTimelineWindow.h"

#include "engine/Clock.h"
#include "engine/HealthTimeline.h"
#include "engine/LocaleText.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The order must match the header labels, and the number of names the column count given to the
// table.
enum Column { AfterColumn, WhatColumn, StatusColumn, SourceColumn };

const char *const kStagesContext = "HealthTimeline";

QString reachedText(const QString &moment)
{
    //: A stage's status: reached on this date and time.
    return QCoreApplication::translate("HealthTimelineWindow", "Reached %1").arg(moment);
}

QString stageWords(const char *text)
{
    // The English text is itself the lookup key, so it must match the translation entry exactly;
    // without an entry it comes back unchanged.
    return QCoreApplication::translate(kStagesContext, text);
}

QLabel *plainLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Setting the flags outright drops the editable one a table item has by default.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

} // namespace

HealthTimelineWindow::HealthTimelineWindow(const Clock &clock, std::function<OleDate()> quitMoment, QWidget *parent)
    : QDialog(parent), m_clock(clock), m_quitMoment(std::move(quitMoment))
{
    setObjectName(QStringLiteral("HealthTimeline"));
    setWindowTitle(tr("Health Timeline"));

    m_intro = plainLabel(tr("Your body starts to recover from the moment you stop smoking. "
                            "These are the stages, counted from your quit moment."),
                         "intro", this);

    const auto &stages = HealthStages();
    m_stages = new QTableWidget(int(stages.size()), 4, this);
    m_stages->setObjectName(QStringLiteral("stages"));
    m_stages->setAccessibleName(tr("Stages of recovery"));
    m_stages->setAccessibleDescription(
        tr("One row a stage: the time after quitting, what happens, whether it is reached, and who says so."));
    m_stages->setHorizontalHeaderLabels({tr("After quitting"), tr("What happens"), tr("Status"), tr("Source")});
    m_stages->verticalHeader()->hide();
    m_stages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stages->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_stages->setSelectionMode(QAbstractItemView::SingleSelection);
    m_stages->setWordWrap(true);
    m_stages->setShowGrid(false);
    m_stages->setAlternatingRowColors(true);
    m_stages->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_stages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < int(stages.size()); ++row) {
        m_stages->setItem(row, AfterColumn, cell(stageWords(stages[size_t(row)].after)));
        m_stages->setItem(row, WhatColumn, cell(stageWords(stages[size_t(row)].sentence)));
        // A placeholder that gives showPresent an item to write to; it is overwritten at the first
        // showing.
        m_stages->setItem(row, StatusColumn, cell(tr("Ahead")));
        m_stages->setItem(row, SourceColumn, cell(QString::fromLatin1(HealthSourceName(stages[size_t(row)].source))));
    }
    QHeaderView *header = m_stages->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(AfterColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(WhatColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(StatusColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(SourceColumn, QHeaderView::ResizeToContents);
    // Wide enough for the longest moment in this locale, so that the column never jumps.
    const QFontMetrics metrics(m_stages->font());
    // Day, month, hour, minute and second all have two digits here, so a moment such as 1
    // February, 3:04:05 needs less room.
    const QString widest = reachedText(GeneralDate(OleDate::fromDateTime(QDate(2000, 12, 28), QTime(22, 58, 58))));
    // Four average characters on top of the measured text leave room for the cell's margins.
    header->resizeSection(StatusColumn, metrics.horizontalAdvance(widest) + 4 * metrics.averageCharWidth());
    // Wrapped sentences change height with the column's width.
    connect(header, &QHeaderView::sectionResized, m_stages, [this](int column) {
        // This column stretches over the width the others leave, so resizing the window arrives
        // here too.
        if (column == WhatColumn)
            fitRows();
    });

    m_nextStage = plainLabel(QString(), "nextStage", this);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAccessibleName(tr("Progress to the next stage"));
    // A thousand steps let the bar move in finer steps than the whole percent it prints: a
    // fraction of 0.4567 is rounded to 457 and reads 45%.
    m_progress->setRange(0, 1000);
    m_progress->setFormat(QStringLiteral("%p%"));
    m_nextStage->setBuddy(m_progress);
    m_timeToGo = plainLabel(QString(), "timeToGo", this);

    m_notes = plainLabel(
        tr("A stage given as a range of time, such as 2 to 12 weeks, counts as reached at the start "
           "of its range. These are typical times: everyone recovers at their own pace.\n"
           "Each stage is told as its source tells it: NHS, the \"Quit smoking\" pages of NHS Better "
           "Health; American Cancer Society, \"Benefits of quitting smoking over time\"."),
        "notes", this);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addWidget(m_stages, 1);
    layout->addSpacing(4);
    layout->addWidget(m_nextStage);
    layout->addWidget(m_progress);
    layout->addWidget(m_timeToGo);
    layout->addSpacing(4);
    layout->addWidget(m_notes);
    layout->addWidget(m_buttons);

    // As wide as reads well; as high as the rows need, which fitRows sets once they are measured.
    resize(860, 400);
}

// Gives each row its content height plus a third of a line, then makes the table at least as tall
// as its header, frame and rows together, so that it shows them without vertical scrolling. With a
// font 15 pixels high, a row measured at 30 becomes 35.
void HealthTimelineWindow::fitRows()
{
    // Measuring anew each time keeps the padding from piling up over repeated calls.
    m_stages->resizeRowsToContents();
    const int padding = m_stages->fontMetrics().height() / 3;
    int height = m_stages->horizontalHeader()->height() + 2 * m_stages->frameWidth();
    for (int row = 0; row < m_stages->rowCount(); ++row) {
        m_stages->setRowHeight(row, m_stages->rowHeight(row) + padding);
        height += m_stages->rowHeight(row);
    }
    m_stages->setMinimumHeight(height);
}

void HealthTimelineWindow::refresh()
{
    if (isVisible())
        showPresent();
}

void HealthTimelineWindow::showEvent(QShowEvent *event)
{
    // refresh does nothing while the window is hidden, so the content has to be brought up to date
    // here before it is seen.
    QDialog::showEvent(event);
    showPresent();
}

// Computes the timeline once and writes all parts from that one result, so table, label and bar
// agree. Rows are matched by index: the computed stages must come in the same order as
// HealthStages, from which the rows were built.
void HealthTimelineWindow::showPresent()
{
    const HealthTimeline t = HealthTimelineAt(m_quitMoment(), m_clock.now());
    const auto &stages = HealthStages();

    for (int row = 0; row < int(t.stages.size()); ++row) {
        const HealthTimeline::Stage &s = t.stages.at(row);
        QTableWidgetItem *status = m_stages->item(row, StatusColumn);
        // A reached stage shows its moment; among the others, the one at t.next reads "Next" and
        // the rest "Ahead".
        status->setText(s.reached ? reachedText(GeneralDate(s.begins)) : row == t.next ? tr("Next") : tr("Ahead"));
        // Starting from the table's own font takes the bold off a row that is no longer next.
        QFont font = m_stages->font();
        font.setBold(row == t.next);
        for (int column : {AfterColumn, WhatColumn, StatusColumn, SourceColumn})
            m_stages->item(row, column)->setFont(font);
    }

    // A negative index means no stage is left, so there is nothing to measure progress towards.
    if (t.next < 0) {
        m_nextStage->setText(tr("Every stage is reached."));
        m_progress->hide();
        m_timeToGo->hide();
    } else {
        const HealthStage &next = stages[size_t(t.next)];
        m_nextStage->setText(tr("Next stage, %1 after quitting: %2 (%3)")
                                 .arg(stageWords(next.after), stageWords(next.sentence),
                                      QString::fromLatin1(HealthSourceName(next.source))));
        m_progress->setValue(int(std::lround(t.progress * 1000)));
        //: The time left until the next stage ("3 days, 4 hours and 5 minutes").
        m_timeToGo->setText(tr("%1 to go").arg(t.timeToGo));
        m_progress->setAccessibleDescription(m_timeToGo->text());
        // Undoes an earlier hide: a later quit moment can put a stage ahead again.
        m_progress->show();
        m_timeToGo->show();
    }

    // The initial -2 is no row index, so a first showing with a stage ahead passes this test.
    // Later ticks skip the block while the stage stays the same, which leaves the user's row
    // selection and window size alone.
    if (t.next != m_shownNext) {
        m_shownNext = t.next;
        fitRows();
        // Grown to the rows and the wrapped texts at once, not a moment after it shows.
        layout()->activate();
        // Only a top-level window sizes itself, and it only grows: at 860 by 400 with 620 needed
        // it becomes 860 by 620, while a window the user made taller keeps its height.
        if (isWindow() && layout()->hasHeightForWidth()) {
            const int needed = layout()->totalHeightForWidth(width());
            if (needed > height())
                resize(width(), needed);
        }
        // With no stage left the last row is selected, for example row 9 of 10 stages.
        m_stages->selectRow(t.next < 0 ? int(t.stages.size()) - 1 : t.next);
    }
}
