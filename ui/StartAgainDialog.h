#pragma once

#include "engine/OleDate.h"

#include <QDialog>

#include <optional>

class Clock;
class NoteEdit;
class QDateTimeEdit;
class QDialogButtonBox;
class QLabel;

// "Start Again": asks when the new attempt starts (now, unless the user says earlier; never later
// than now, nor before the attempt that ends began) and for an optional note on what happened. OK
// starts it; Cancel changes nothing.
class StartAgainDialog : public QDialog
{
    Q_OBJECT

public:

    // earliest: the first moment the new attempt may start, none for any.
    explicit StartAgainDialog(const Clock &clock, std::optional<OleDate> earliest = std::nullopt,
                              QWidget *parent = nullptr);

    // When the new attempt starts, to the whole second: as chosen, or now if that has passed.
    OleDate start() const;
    QString note() const;

private:
    const Clock &m_clock;
    std::optional<OleDate> m_earliest;
    QLabel *m_intro;
    QLabel *m_startLabel;
    QDateTimeEdit *m_start;
    QLabel *m_noteLabel;
    NoteEdit *m_note;
    QDialogButtonBox *m_buttons;
};
