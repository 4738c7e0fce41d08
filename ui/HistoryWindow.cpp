/*
 * Shows the kept attempts of one vice as figures, a chart and a table, and lets the user edit
 * notes, delete attempts, and export or import data. reload() copies the attempts from the history
 * into m_attempts and refills the table; refresh() fetches the attempt under way and works out
 * figures and chart from the two. The table runs opposite to m_attempts, so a row's start cell
 * carries its index there, and selectedAttempt() goes by that. Edits go to the history first and
 * come back into view through reload().
 */
#include "ui/HistoryWindow.h"

#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "settings/AttemptHistory.h"
#include "settings/DurableFile.h"
#include "settings/HistoryExport.h"
#include "ui/HistoryChart.h"
#include "ui/HistorySource.h"
#include "ui/NoteEdit.h"
#include "ui/UserNotice.h"
#include "vices/ViceCatalogue.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The headings in showAttempts() stand in this order, and defaultSize() counts the columns up to
// NoteColumn, so the note has to stay the last one before ColumnCount.
enum Column { StartColumn, EndColumn, LengthColumn, UnitsColumn, MoneyColumn, NoteColumn, ColumnCount };

// The rows the list shows at the default size, and the least of a note's column, in characters.
constexpr int kRowsShown = 6;
constexpr int kNoteChars = 16;

// A length without moments of its own (a total, an average): calendar years and months do not
// apply, so weeks are the largest unit.
QString durationText(qint64 seconds, int unit)
{
    // Units are numbered from 0 for years to 6 for seconds, so the larger number is the finer
    // unit: a setting of years is raised to weeks, while hours stay hours.
    const int fixedUnit = std::max<int>(unit, TimeUnit::Weeks);
    // ElapsedText() takes two moments, so the length is given as the span between a default
    // OleDate and one made from the seconds.
    return ElapsedText(OleDate::fromSeconds(seconds), OleDate(), fixedUnit, false);
}

QString attemptLength(const Attempt &a, int unit)
{
    // Measured between the attempt's own moments, so calendar years and months can apply here,
    // unlike in durationText().
    return ElapsedText(a.end.local, a.start.local, unit, false);
}

// Money in the currency it was saved in: the locale's own form when that is the locale's currency.
QString moneyText(double amount, const Currency &currency)
{
    if (currency == Currency::ofLocale())
        return FormatCurrency(amount);
    // Any other currency goes by its symbol, or by its ISO code where it has none, with two
    // decimals; the digits and separators still follow the locale.
    const QString symbol = currency.symbol.isEmpty() ? currency.isoCode : currency.symbol;
    return QLocale().toCurrencyString(amount, symbol, 2);
}

QLabel *figureLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Without this a QLabel guesses the format, and a name with tags in it could be taken for
    // markup instead of being shown as it is.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A name a file can carry on any desktop: "Duri-r-ezare <tm>" gives "Duri-r-ezare-tm".
QString fileNamePart(const QString &text)
{
    // A whole run of other characters becomes one hyphen: " <" in the example above gives a single
    // one, and the closing ">" another, which is chopped off below.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]+"));
    QString part = text;
    part.replace(unsafe, QStringLiteral("-"));
    while (part.endsWith(u'-'))
        part.chop(1);
    while (part.startsWith(u'-'))
        part.remove(0, 1);
    return part.isEmpty() ? QStringLiteral("vice") : part;
}

} // namespace

// Builds the widgets once and leaves them empty; setVisible() fills them before the first show.
// The two file dialogs are kept as functions so that setFileQuestions() can put others in their
// place.
HistoryWindow::HistoryWindow(AttemptHistory &history, HistorySource &source, QWidget *parent)
    : QDialog(parent), m_history(history), m_source(source),
      m_askSave([](QWidget *p, const QString &caption, const QString &path, const QString &filter) {
          return QFileDialog::getSaveFileName(p, caption, path, filter);
      }),
      m_askOpen([](QWidget *p, const QString &caption, const QString &path, const QString &filter) {
          return QFileDialog::getOpenFileName(p, caption, path, filter);
      })
{
    setObjectName(QStringLiteral("History"));
    setWindowTitle(tr("History"));

    m_viceHeading = figureLabel("vice", this);
    QFont headingFont = m_viceHeading->font();
    headingFont.setBold(true);
    m_viceHeading->setFont(headingFont);

    m_currentAttempt = figureLabel("currentAttempt", this);
    m_longest = figureLabel("longest", this);
    m_average = figureLabel("average", this);
    m_count = figureLabel("attempts", this);
    m_totalTime = figureLabel("totalTime", this);
    m_totalUnits = figureLabel("totalUnits", this);
    m_totalMoney = figureLabel("totalMoney", this);
    auto *figures = new QFormLayout;
    // Gives the heading's label back, so that the one heading whose words depend on the vice can
    // be changed later.
    auto row = [this, figures](const QString &heading, QLabel *value) {
        auto *label = new QLabel(heading, this);
        label->setBuddy(value);
        figures->addRow(label, value);
        return label;
    };
    row(tr("Current attempt:"), m_currentAttempt);
    row(tr("Longest:"), m_longest);
    row(tr("Average:"), m_average);
    row(tr("Attempts:"), m_count);
    row(tr("Time free in all:"), m_totalTime);
    // Left empty here: showFigures() writes the heading from the source's words for the units.
    m_totalUnitsHeading = row(QString(), m_totalUnits);
    m_totalUnitsHeading->setObjectName(QStringLiteral("totalUnitsHeading"));
    row(tr("Saved in all:"), m_totalMoney);

    m_chart = new HistoryChart(this);

    m_list = new QTableWidget(0, ColumnCount, this);
    m_list->setObjectName(QStringLiteral("attempts"));
    m_list->setAccessibleName(tr("Attempts, newest first"));
    m_list->verticalHeader()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAlternatingRowColors(true);
    m_list->setShowGrid(false);
    QHeaderView *header = m_list->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // fitColumns() shares out the width itself, the note's column included, so the header must not
    // stretch the last one on its own.
    header->setStretchLastSection(false);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setWordWrap(false);
    // The columns share the viewport's width, which also changes when a scroll bar comes or goes
    // while the table keeps its size, so the viewport is the one to watch.
    m_list->viewport()->installEventFilter(this);

    m_editNote = new QPushButton(tr("Edit &Note..."), this);
    m_editNote->setObjectName(QStringLiteral("editNote"));
    m_delete = new QPushButton(tr("&Delete..."), this);
    m_delete->setObjectName(QStringLiteral("delete"));
    m_exportCsv = new QPushButton(tr("Export &CSV..."), this);
    m_exportCsv->setObjectName(QStringLiteral("exportCsv"));
    m_exportJson = new QPushButton(tr("Export &JSON..."), this);
    m_exportJson->setObjectName(QStringLiteral("exportJson"));
    m_import = new QPushButton(tr("&Import..."), this);
    m_import->setObjectName(QStringLiteral("import"));
    // Buttons in a QDialog are auto-default, so Enter pressed in the list could otherwise set off
    // one of these.
    for (QPushButton *b : {m_editNote, m_delete, m_exportCsv, m_exportJson, m_import})
        b->setAutoDefault(false);
    connect(m_editNote, &QPushButton::clicked, this, &HistoryWindow::editNote);
    connect(m_delete, &QPushButton::clicked, this, &HistoryWindow::deleteAttempt);
    connect(m_exportCsv, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(m_exportJson, &QPushButton::clicked, this, &HistoryWindow::exportJson);
    connect(m_import, &QPushButton::clicked, this, &HistoryWindow::importJson);
    // Both buttons act on the chosen attempt, so they follow whether selectedAttempt() finds one.
    connect(m_list, &QTableWidget::itemSelectionChanged, this, [this] {
        const bool chosen = selectedAttempt() != nullptr;
        m_editNote->setEnabled(chosen);
        m_delete->setEnabled(chosen);
    });
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column == NoteColumn)
            editNote();
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *recordButtons = new QHBoxLayout;
    recordButtons->addWidget(m_editNote);
    recordButtons->addWidget(m_delete);
    recordButtons->addStretch(1);
    recordButtons->addWidget(m_exportCsv);
    recordButtons->addWidget(m_exportJson);
    recordButtons->addWidget(m_import);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_viceHeading);
    layout->addLayout(figures);
    layout->addWidget(m_chart);
    // The list takes what height there is; the chart reads at its own.
    layout->addWidget(m_list, 1);
    layout->addLayout(recordButtons);
    layout->addWidget(buttons);

    // Nothing is selected yet, and the handler above runs only when the selection changes, so the
    // first state is set by hand.
    m_editNote->setEnabled(false);
    m_delete->setEnabled(false);
}

void HistoryWindow::setVisible(bool visible)
{
    // Sized to its attempts before it first shows, so that it opens centred at that size; a size
    // its owner gave stays.
    if (visible && !m_sized) {
        m_sized = true;
        // reload() and refresh() return at once while the window is hidden, so their steps are
        // taken here directly. defaultSize() measures the cells and labels, which therefore have
        // to be filled in before it runs.
        m_attempts = m_history.attemptsOf(m_source.vice());
        showAttempts(QString());
        m_current = m_source.currentAttempt();
        showFigures();
        // Qt sets this attribute once resize() or setGeometry() has been called, which tells a
        // size given by the owner from none.
        if (!testAttribute(Qt::WA_Resized))
            resize(defaultSize());
    }
    QDialog::setVisible(visible);
}

bool HistoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport already has its new width when the event arrives, so fitColumns() can read it.
    // The event is then passed on, and the table still handles it.
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

namespace {

// What a column needs to show its heading and every cell whole.
int contentWidth(QTableWidget *list, int column)
{
    // Measures by really resizing the column, so a caller that lays out the table has to set the
    // section's width again afterwards.
    list->resizeColumnToContents(column);
    return list->horizontalHeader()->sectionSize(column);
}

int noteLeast(QTableWidget *list)
{
    // A short note asks for no more than it needs, a long one for 16 average characters: at 7
    // pixels each, 112.
    return std::min(contentWidth(list, NoteColumn), kNoteChars * list->fontMetrics().averageCharWidth());
}

} // namespace

void HistoryWindow::fitColumns()
{
    // A scroll bar that comes or goes as the columns change resizes the list once more.
    if (std::exchange(m_fitting, true))
        return;
    QHeaderView *header = m_list->horizontalHeader();
    int whole = 0;
    // These four are shown whole, whatever the width; the length and the note share what remains.
    for (int c : {StartColumn, EndColumn, UnitsColumn, MoneyColumn}) {
        const int w = contentWidth(m_list, c);
        header->resizeSection(c, w);
        whole += w;
    }
    const int available = m_list->viewport()->width();
    // The length gets what is left once the note has its least, but no less than its heading and
    // no more than its content. With 700 pixels available, 400 taken by the four columns and 112
    // as the note's least, 188 remain: a length of 250 is cut to 188, one of 150 gets its 150.
    // Measuring a column counts its heading too, so the upper bound does not fall below the lower.
    const int length = std::clamp(available - whole - noteLeast(m_list), header->sectionSizeHint(LengthColumn),
                                  contentWidth(m_list, LengthColumn));
    header->resizeSection(LengthColumn, length);
    // The note takes the rest: in the example 112 beside the cut length, 150 beside the short one.
    // Where the viewport is too narrow even for the least widths, the columns run past it and the
    // list scrolls sideways.
    header->resizeSection(NoteColumn, std::max(noteLeast(m_list), available - whole - length));
    m_fitting = false;
}

QSize HistoryWindow::defaultSize()
{
    // The layout may not have run before the first show; without this the widths and heights
    // compared below would not be the real ones.
    layout()->activate();
    int columns = noteLeast(m_list);
    for (int c = StartColumn; c < NoteColumn; ++c)
        columns += contentWidth(m_list, c);
    // Room for the vertical scroll bar is counted whether or not it shows, so that its coming does
    // not squeeze the columns.
    const int listWidth = columns + m_list->verticalScrollBar()->sizeHint().width() + 2 * m_list->frameWidth();
    const int listHeight = m_list->horizontalHeader()->sizeHint().height()
                           + kRowsShown * m_list->verticalHeader()->defaultSectionSize() + 2 * m_list->frameWidth();
    // The window grows by what the list lacks, as the parts around it keep their size: with a list
    // 640 wide whose columns want 800, a window of 700 becomes 860. The least size is applied next
    // and the screen's limit last, so on a small screen the limit wins.
    QSize wanted = QSize(width() + std::max(0, listWidth - m_list->width()),
                         height() + std::max(0, listHeight - m_list->height()))
                       .expandedTo(QSize(760, 600));
    // Room for the desktop's frame and panels around it.
    if (const QScreen *s = screen())
        wanted = wanted.boundedTo(s->availableGeometry().size() - QSize(32, 48));
    return wanted;
}

void HistoryWindow::setFileQuestions(FileQuestion save, FileQuestion open)
{
    // Both functions are called without a test, so neither may be empty. An empty path as the
    // answer counts as cancelled.
    m_askSave = std::move(save);
    m_askOpen = std::move(open);
}

void HistoryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Attempts may have been kept or removed while the window was hidden and reload() did nothing.
    // By now the window counts as visible, so this call goes through.
    reload();
}

void HistoryWindow::reload()
{
    if (!isVisible())
        return;
    // The pointer leads into m_attempts, which is about to be replaced, so the id is copied out
    // first. It also finds the attempt again when its row has moved.
    const Attempt *selected = selectedAttempt();
    const QString selectedId = selected ? selected->id : QString();
    m_attempts = m_history.attemptsOf(m_source.vice());
    showAttempts(selectedId);
    refresh();
}

void HistoryWindow::refresh()
{
    if (!isVisible())
        return;
    // The table's rows are left alone: refilling them at each tick would drop the user's
    // selection, and a kept attempt does not change as time passes.
    m_current = m_source.currentAttempt();
    showFigures();
}

void HistoryWindow::showAttempts(const QString &selectedId)
{
    m_viceHeading->setText(ShownViceName(m_source.vice()));
    m_list->setHorizontalHeaderLabels({tr("Start"), tr("End"), tr("Length"),
                                       m_source.unitsHeading(), tr("Money saved"), tr("Note")});
    const int unit = m_source.timeUnit();
    m_list->clearContents();
    m_list->setRowCount(int(m_attempts.size()));
    int row = 0;
    // Walks the attempts backwards while the rows count up: of three, index 2 goes to row 0 and
    // index 0 to row 2.
    for (qsizetype i = m_attempts.size() - 1; i >= 0; --i, ++row) {
        const Attempt &a = m_attempts[i];
        QTableWidgetItem *start = cell(GeneralDate(a.start.local));
        // The index into m_attempts, which selectedAttempt() reads back. It holds only until
        // m_attempts is replaced, so the two have to be renewed together.
        start->setData(Qt::UserRole, int(i));
        start->setToolTip(a.start.isoText());
        m_list->setItem(row, StartColumn, start);
        QTableWidgetItem *end = cell(GeneralDate(a.end.local));
        end->setToolTip(a.end.isoText());
        m_list->setItem(row, EndColumn, end);
        QTableWidgetItem *length = cell(attemptLength(a, unit));
        length->setToolTip(length->text()); // whole, when the column has to cut it short
        m_list->setItem(row, LengthColumn, length);
        m_list->setItem(row, UnitsColumn, cell(FormatGrouped(a.unitsNotConsumed)));
        // An attempt without an amount leaves its cell blank, which keeps it apart from one that
        // saved nothing.
        m_list->setItem(row, MoneyColumn, cell(a.moneySaved ? moneyText(*a.moneySaved, a.details.currency) : QString()));
        QString shownNote = a.note;
        // A row shows a single line, so line breaks become spaces here; the tooltip keeps the note
        // as written.
        shownNote.replace(u'\n', u' ');
        QTableWidgetItem *note = cell(shownNote);
        note->setToolTip(a.note);
        m_list->setItem(row, NoteColumn, note);
        // clearContents() dropped the selection along with the cells, so the attempt chosen before
        // is selected anew. This comes after the row's cells are in, because the selection's
        // handler looks for the start cell.
        if (!selectedId.isEmpty() && a.id == selectedId)
            m_list->selectRow(row);
    }
    if (!selectedAttempt())
        m_list->clearSelection();
    // New contents can need other widths without the viewport changing size, so the resize filter
    // alone would not catch this.
    fitColumns();
}

void HistoryWindow::showFigures()
{
    // The heading follows the vice's words as the figures follow the present.
    const QString unitsHeading = m_source.unitsHeading();
    // This runs at each tick, so a heading is written only when its words differ, which spares the
    // table and the layout needless work.
    if (QTableWidgetItem *heading = m_list->horizontalHeaderItem(UnitsColumn); heading && heading->text() != unitsHeading)
        heading->setText(unitsHeading);
    // The label has a buddy, so a single "&" in it would mark a shortcut key; doubled, it shows as
    // itself.
    const QString totalHeading = tr("%1, in all:").arg(QString(unitsHeading).replace(u'&', QLatin1String("&&")));
    if (m_totalUnitsHeading->text() != totalHeading)
        m_totalUnitsHeading->setText(totalHeading);
    const int unit = m_source.timeUnit();
    const AttemptFigures f = FiguresOf(m_attempts, m_current);

    QString current;
    // currentHasBegun must imply that m_current holds a value, as it is dereferenced here without
    // a test. An attempt that is set but not begun has its quit moment still ahead, and the time
    // until then is shown instead.
    if (f.currentHasBegun)
        current = attemptLength(*m_current, unit);
    else if (m_current)
        current = tr("Starts in %1").arg(durationText(f.secondsUntilStart, unit));
    else
        current = tr("None");
    m_currentAttempt->setText(current);
    // The longest in the words its own line says it in: the current attempt's above, a kept
    // one's in the list (calendar months and all), not in other words for the same length.
    QString longest = durationText(f.longestSeconds, unit);
    // The bare duration stays only if neither case finds its attempt. With years or months as the
    // unit, an attempt from 1 March to 1 April can read as a calendar month, while durationText()
    // has nothing above weeks for the same 31 days. Where several kept attempts are equally long,
    // the first in m_attempts gives the words.
    if (f.longestIsCurrent && f.currentHasBegun) {
        longest = current;
    } else if (const auto kept = std::find_if(m_attempts.cbegin(), m_attempts.cend(),
                                              [&f](const Attempt &a) { return a.seconds() == f.longestSeconds; });
               kept != m_attempts.cend()) {
        longest = attemptLength(*kept, unit);
    }
    m_longest->setText(f.longestIsCurrent ? tr("%1 (the current attempt)").arg(longest) : longest);
    m_average->setText(durationText(f.averageSeconds, unit));
    m_count->setText(FormatGrouped(f.attempts));
    m_totalTime->setText(durationText(f.totalSeconds, unit));
    m_totalUnits->setText(FormatGrouped(f.totalUnits));
    QStringList money;
    // Each total has its own currency, so they are set side by side with a plus sign and not added
    // up; with no total at all a dash shows.
    for (const MoneyTotal &t : f.totalMoney)
        money.append(moneyText(t.amount, t.currency));
    m_totalMoney->setText(money.isEmpty() ? QStringLiteral("-") : money.join(QStringLiteral(" + ")));

    QList<ChartBar> bars;
    for (const Attempt &a : m_attempts)
        bars.append({a.seconds(), a.start.local, false});
    // The current attempt goes in last and so stands rightmost. Before its quit moment it has no
    // length to draw and gets no bar.
    if (f.currentHasBegun)
        bars.append({m_current->seconds(), m_current->start.local, true});
    m_chart->setBars(bars);
    const HistoryColours colours = m_source.colours();
    if (colours.background != m_chart->colours().background || colours.ink != m_chart->colours().ink
        || colours.current != m_chart->colours().current)
        m_chart->setColours(colours);
    // The chart in words, for those who cannot see it.
    QString description;
    // Once begun, the current attempt counts among f.attempts, so a count of 1 may be that one
    // alone, and this case is tested before the plain single attempt. A single attempt is told by
    // its length; from two on, the texts of the labels are used, where the longest also says
    // whether it is the current one.
    if (f.attempts == 0)
        description = tr("No attempts yet.");
    else if (f.attempts == 1 && f.currentHasBegun)
        description = tr("1 attempt, the current one, marked. Length: %1. Current attempt: %2.").arg(longest, current);
    else if (f.attempts == 1)
        description = tr("1 attempt. Length: %1. Current attempt: %2.").arg(longest, current);
    // Said of two attempts or more only, so that the English words need no plural forms of their own.
    else if (f.currentHasBegun)
        description = tr("%Ln attempts, oldest first, the current one last and marked. Longest: %1. Average: %2. "
                         "Current attempt: %3.",
                         nullptr, f.attempts)
                          .arg(m_longest->text(), m_average->text(), current);
    else
        description = tr("%Ln attempts, oldest first. Longest: %1. Average: %2. Current attempt: %3.", nullptr, f.attempts)
                          .arg(m_longest->text(), m_average->text(), current);
    m_chart->setAccessibleDescription(description);
}

// The pointer leads into m_attempts and is good only until that list is replaced; a caller that
// opens a dialog has to take a copy.
const Attempt *HistoryWindow::selectedAttempt() const
{
    const QList<QTableWidgetItem *> items = m_list->selectedItems();
    for (const QTableWidgetItem *item : items) {
        // A selected row yields several cells, and the start cell alone carries the index.
        if (item->column() != StartColumn)
            continue;
        const int i = item->data(Qt::UserRole).toInt();
        // An index outside the list gives null, the same answer as no selection.
        return i >= 0 && i < m_attempts.size() ? &m_attempts[i] : nullptr;
    }
    return nullptr;
}

void HistoryWindow::editNote()
{
    const Attempt *chosen = selectedAttempt();
    if (!chosen)
        return;
    // A copy, since events go on while the dialog is open: a reload in that time replaces
    // m_attempts, and the pointer would dangle.
    const Attempt a = *chosen;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("noteDialog"));
    dialog.setWindowTitle(tr("Note"));
    auto *label = new QLabel(tr("&Note on the attempt from %1 to %2:")
                                 .arg(GeneralDate(a.start.local), GeneralDate(a.end.local)),
                             &dialog);
    label->setWordWrap(true);
    auto *edit = new NoteEdit(&dialog);
    edit->setObjectName(QStringLiteral("note"));
    edit->setNote(a.note);
    label->setBuddy(edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(edit, 1);
    layout->addWidget(buttons);
    dress(&dialog);
    // A note left as it was ends here too, so the settings file is not written for nothing.
    if (dialog.exec() != QDialog::Accepted || edit->note() == a.note)
        return;
    // The attempt is named by its id, because its place in the list may have changed while the
    // dialog was open.
    if (!m_history.setNote(a.id, edit->note()))
        tell(tr("Note"), tr("The note could not be saved: the settings file cannot be written."),
             true);
    reload();
}

void HistoryWindow::deleteAttempt()
{
    const Attempt *chosen = selectedAttempt();
    if (!chosen)
        return;
    // Copied for the same reason as in editNote(): the list may be reloaded before the answer
    // comes.
    const Attempt a = *chosen;
    const QString question = tr("Delete the attempt from %1 to %2? It cannot be brought back.")
                                 .arg(GeneralDate(a.start.local), GeneralDate(a.end.local));
    if (!UserNotice(this, m_dressDialog).ask(tr("Delete Attempt"), question, QStringLiteral("confirmDelete")))
        return;
    if (!m_history.remove(a.id))
        tell(tr("Delete Attempt"),
             tr("The attempt could not be deleted: the settings file cannot be written."), true);
    // Done after a failure as well, so that the table shows what the history really holds.
    reload();
}

bool HistoryWindow::writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place at commit(). If opening, writing
    // or committing fails, or fewer bytes go out than were given, a file already at that path
    // stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    tell(tr("Export"),
         tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), file.errorString()), true);
    return false;
}

void HistoryWindow::exportCsv()
{
    // A vice called "Duri-r-ezare <tm>" is offered as stubwatch-Duri-r-ezare-tm-history.csv in the
    // home directory.
    const QString suggested =
        QDir::home().filePath(QStringLiteral("stubwatch-%1-history.csv").arg(fileNamePart(m_source.vice())));
    const QString path = m_askSave(this, tr("Export the Attempts as CSV"), suggested,
                                   tr("CSV files (*.csv)"));
    // Writes the attempts as last loaded for the vice shown; the one under way is held apart in
    // m_current and is not among them.
    if (!path.isEmpty())
        writeFile(path, HistoryCsv(m_attempts));
}

void HistoryWindow::exportJson()
{
    const QString path = m_askSave(this, tr("Export All Data as JSON"),
                                   QDir::home().filePath(QStringLiteral("stubwatch-data.json")),
                                   tr("JSON files (*.json)"));
    if (path.isEmpty())
        return;
    // Takes the history's whole list, not m_attempts, which holds a single vice's. The source then
    // adds quit details and options to the document, so it has to be called before the bytes are
    // made.
    DataDocument document = DataDocument::ofAttempts(m_history.attempts());
    m_source.completeExport(document);
    writeFile(path, DataJson(document));
}

// The file is read and checked before anything is stored, so each early return can say that
// nothing was imported. The attempts are merged first, and the source gets the rest only if they
// could be stored.
void HistoryWindow::importJson()
{
    const QString path = m_askOpen(this, tr("Import Data"), QDir::homePath(),
                                   tr("JSON files (*.json);;All files (*)"));
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    const QString title = tr("Import");
    QFile file(path);
    // Tested before readAll() would bring the whole file into memory. A file that does not exist
    // has size 0 here, passes, and is reported by the failing open below.
    if (QFileInfo(path).size() > DurableFile::kMaxSize) {
        tell(title, tr("%1 is far too large to be a Stubwatch data file. Nothing was imported.").arg(shown),
             true);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        tell(title, tr("%1 could not be read: %2. Nothing was imported.").arg(shown, file.errorString()),
             true);
        return;
    }
    const DataFileReading reading = ReadDataJson(file.readAll());
    // Without a document, problem says why: another kind of file, a newer format, or damage, which
    // detail describes.
    if (!reading.document) {
        switch (reading.problem) {
        case DataFileProblem::NotOurs:
            tell(title, tr("%1 is not a Stubwatch data file. Nothing was imported.").arg(shown), true);
            break;
        case DataFileProblem::Newer:
            tell(title,
                 tr("%1 was written by a newer version of Stubwatch (data format %2; this version reads "
                    "format %3). Nothing was imported.")
                     .arg(shown, QString::number(reading.version), QString::number(DataDocument::kVersion)),
                 true);
            break;
        case DataFileProblem::Damaged:
            tell(title, tr("%1 is damaged: %2. Nothing was imported.").arg(shown, reading.detail), true);
            break;
        }
        return;
    }
    // A vice this Stubwatch does not have could never be shown: nothing of it comes in.
    DataDocument document;
    document.options = reading.document->options;
    QStringList leftOut;
    // Taken by value, because the name is rewritten before the vice is added to the filtered
    // document.
    for (ViceData v : reading.document->vices) {
        if (const std::optional<QString> known = m_source.knownVice(v.vice)) {
            // The file's name may differ in letter case. It is replaced by the list's own text,
            // under which reload() asks for the attempts.
            v.vice = *known;
            document.vices.append(v);
        } else if (!leftOut.contains(v.vice)) {
            // A name the file gives twice in the same spelling is reported once.
            leftOut.append(v.vice);
        }
    }
    const AttemptHistory::MergeResult merged = m_history.merge(document.attempts());
    if (!merged.stored) {
        tell(title, tr("The settings file cannot be written. Nothing was imported."), true);
        return;
    }
    // The source gets the filtered document, so it does not learn of the vices left out; their
    // names are put into its report here.
    ImportReport report = m_source.imported(document);
    report.vicesLeftOut = leftOut;
    // Done before the message, so that the window behind it already shows the attempts that came
    // in.
    reload();
    QStringList told{tr("Attempts imported: %1. Already kept, and left as they were: %2.")
                         .arg(FormatGrouped(merged.added), FormatGrouped(merged.alreadyKept))};
    const QLocale locale;
    // The counts are told in any case; each further line appears only if its list has something in
    // it.
    if (!report.quitDetailsTaken.isEmpty())
        told.append(tr("Quit details taken from the file: %1.").arg(locale.createSeparatedList(report.quitDetailsTaken)));
    if (!report.quitDetailsKept.isEmpty())
        told.append(tr("Quit details kept as they were set here: %1. The file's attempts came in all the same.")
                        .arg(locale.createSeparatedList(report.quitDetailsKept)));
    if (!report.optionsTaken.isEmpty())
        told.append(tr("Options taken from the file: %1.").arg(locale.createSeparatedList(report.optionsTaken)));
    if (!report.optionsKept.isEmpty())
        told.append(tr("Options kept as they were set here: %1.").arg(locale.createSeparatedList(report.optionsKept)));
    if (!report.vicesLeftOut.isEmpty())
        told.append(tr("Left out, since Stubwatch has no such vice: %1.")
                        .arg(locale.createSeparatedList(report.vicesLeftOut)));
    tell(title, told.join(u'\n'), false);
}

void HistoryWindow::tell(const QString &title, const QString &text, bool warning)
{
    // Messages get the same dresser as the window's other dialogs, and share one object name
    // whatever they say.
    UserNotice(this, m_dressDialog)
        .tellAndWait(title, text, warning ? UserNotice::Icon::Warning : UserNotice::Icon::Information,
                     QStringLiteral("historyMessage"));
}

void HistoryWindow::dress(QWidget *dialog) const
{
    // The dresser is optional: with none set, the dialog keeps its plain look.
    if (m_dressDialog)
        m_dressDialog(dialog);
}
