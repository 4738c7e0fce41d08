#pragma once

#include "engine/Attempt.h"
#include "engine/AttemptFigures.h"

#include <QDialog>

#include <functional>

class AttemptHistory;
class HistoryChart;
class HistorySource;
class QLabel;
class QPushButton;
class QTableWidget;

// A vice's quit attempts: the list (newest first), the figures over them and the attempt under
// way, and the chart of their lengths. A record's note can be edited and a record deleted (after
// asking); the attempts go out as CSV, and with the rest of the data as JSON, and a JSON file comes
// back in merged. Shown, it follows the present (refresh, once a tick); closed, it does nothing.
class HistoryWindow : public QDialog
{
    Q_OBJECT

public:

    HistoryWindow(AttemptHistory &history, HistorySource &source, QWidget *parent = nullptr);

    // Asks for a file to save to or open: (parent, caption, suggested path, filter) to the path
    // chosen, empty for none. The desktop's file dialog unless replaced.
    using FileQuestion = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setFileQuestions(FileQuestion save, FileQuestion open);
    // Dresses each of its own dialogs (the note, the delete question, the messages) before it
    // shows, as the window itself is dressed.
    void setDialogDresser(std::function<void(QWidget *)> dress) { m_dressDialog = std::move(dress); }

public Q_SLOTS:
    // Reads the attempts kept again and shows them: the vice changed, or an attempt was kept.
    // Returns at once while hidden.
    void reload();
    // Brings the attempt under way and the figures up to the present; returns at once while hidden.
    void refresh();

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAttempts(const QString &selectedId);
    void showFigures();
    // The columns share the list's width: each whole while they fit, the length and the note
    // giving way (cut short, whole in their tooltips) when they do not.
    void fitColumns();
    // As large as shows every column whole and several rows, as far as the screen has room.
    QSize defaultSize();
    const Attempt *selectedAttempt() const;
    void editNote();
    void deleteAttempt();
    void exportCsv();
    void exportJson();
    void importJson();
    bool writeFile(const QString &path, const QByteArray &bytes);
    void tell(const QString &title, const QString &text, bool warning);
    void dress(QWidget *dialog) const;

    AttemptHistory &m_history;
    HistorySource &m_source;
    FileQuestion m_askSave;
    FileQuestion m_askOpen;
    std::function<void(QWidget *)> m_dressDialog;
    QList<Attempt> m_attempts; // oldest first, as kept
    std::optional<Attempt> m_current;
    bool m_sized = false;
    bool m_fitting = false;

    QLabel *m_viceHeading;
    QLabel *m_currentAttempt;
    QLabel *m_longest;
    QLabel *m_average;
    QLabel *m_count;
    QLabel *m_totalTime;
    QLabel *m_totalUnitsHeading;
    QLabel *m_totalUnits;
    QLabel *m_totalMoney;
    HistoryChart *m_chart;
    QTableWidget *m_list;
    QPushButton *m_editNote;
    QPushButton *m_delete;
    QPushButton *m_exportCsv;
    QPushButton *m_exportJson;
    QPushButton *m_import;
};
