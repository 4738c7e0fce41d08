/*
 * Builds the form for a new start: a date and time field bounded when the dialog opens, and a
 * free-text note. Both getters read the child widgets directly, so the caller asks for the answers
 * after exec() returns and while the dialog still exists. start() applies the bounds again, since
 * the clock may have moved meanwhile.
 */
#include "ui/StartAgainDialog.h"

#include "engine/Clock.h"
#include "engine/LocaleText.h"
#include "ui/NoteEdit.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

StartAgainDialog::StartAgainDialog(const Clock &clock, std::optional<OleDate> earliest, QWidget *parent)
    : QDialog(parent), m_clock(clock), m_earliest(earliest)
{
    setObjectName(QStringLiteral("StartAgain"));
    setWindowTitle(tr("Start Again"));

    m_intro = new QLabel(tr("The attempt that ended is kept in the history, and the meters count again "
                          "from the new start."),
                         this);
    m_intro->setObjectName(QStringLiteral("intro"));
    m_intro->setWordWrap(true);
    m_intro->setTextFormat(Qt::PlainText);

    m_startLabel = new QLabel(tr("The new attempt &starts:"), this);
    m_start = new QDateTimeEdit(this);
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setDisplayFormat(ShortDateFormat() + u' ' + LongTimeFormat());
    m_start->setCalendarPopup(true);
    // Now as the dialog opens, and no later: the future cannot have started.
    const QDateTime now = m_clock.now().toDateTime();
    m_start->setMaximumDateTime(now);
    // Nor before the attempt that ends began: that would end it before it started.
    if (m_earliest)
        m_start->setMinimumDateTime(std::min(m_earliest->toDateTime(), now));
    m_start->setDateTime(now);
    m_startLabel->setBuddy(m_start);

    m_noteLabel = new QLabel(tr("&What happened (optional):"), this);
    m_note = new NoteEdit(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_noteLabel->setBuddy(m_note);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addSpacing(4);
    layout->addWidget(m_startLabel);
    layout->addWidget(m_start);
    layout->addWidget(m_noteLabel);
    layout->addWidget(m_note, 1);
    layout->addWidget(m_buttons);
    // The height comes from the layout's hint, so this has to follow the adding of the widgets.
    resize(420, sizeHint().height());
}

// Limits the choice by the clock at the time of the call. With an earliest moment of 10:00:01 and
// now 10:05:00, a field at 09:50:00 gives 10:00:01. If the clock was set back to 09:59:00 while
// the dialog was open, the lower bound drops to 09:59:00 too, so the result never lies ahead of
// now.
OleDate StartAgainDialog::start() const
{
    const OleDate chosen = std::min(OleDate::fromDateTime(m_start->dateTime()), m_clock.now());
    return m_earliest ? std::max(chosen, std::min(*m_earliest, m_clock.now())) : chosen;
}

QString StartAgainDialog::note() const { return m_note->note(); }
