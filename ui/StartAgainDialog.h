#pragma once

#include "engine/OleDate.h"

#include <QDialog>

class Clock;
class NoteEdit;
class QDateTimeEdit;
class QDialogButtonBox;
class QLabel;

// "Start Again": asks when the new attempt starts (now, unless the user says earlier; never later
// than now) and for an optional note on what happened. OK starts it; Cancel changes nothing.
class StartAgainDialog : public QDialog
{
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("Start Again");

    explicit StartAgainDialog(const Clock &clock, QWidget *parent = nullptr);

    // When the new attempt starts, to the whole second: as chosen, or now if that has passed.
    OleDate start() const;
    QString note() const;

private:
    const Clock &m_clock;
    QLabel *m_intro;
    QLabel *m_startLabel;
    QDateTimeEdit *m_start;
    QLabel *m_noteLabel;
    NoteEdit *m_note;
    QDialogButtonBox *m_buttons;
};
