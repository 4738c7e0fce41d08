#pragma once

#include "engine/HotPasteSentence.h"
#include "ui/UserNotice.h"

#include <QObject>
#include <QPointer>
#include <QString>

class HotKeyBox;
class HotKeyControl;
class SummaryOutput;
struct HotKeyError;

// What the hotpaste key reads from the main window and shows on it.
class HotPasteView
{
public:
    // The result labels and their headings as the last tick left them (the headings as stored,
    // with "&&" for a shown "&"), with the count and the vice's words they stand for.
    using Figures = SentenceParts;

    virtual ~HotPasteView() = default;
    virtual Figures hotPasteFigures() const = 0;
    // The tooltip of the key's description (the label beside its name): how the key works in this session.
    virtual void showHotKeyTip(const QString &tip) = 0;
};

// The hotpaste key at work: the combination of the hot-key box reaches the system-wide control at
// every change, a press of it hands the sentence to the output (TypeSummary), and a failure of
// either is told in the error box. A notice of the output's that the desktop's notifications did
// not show is told by the tray's message, or without a tray in a box. Nothing is claimed before start(). Where the desktop decides
// the key (a portal), the key box and its description show the key the desktop holds.
//
// That the key cannot be had in this kind of session at all is told once, not at every start:
// the kind of session it was told for is kept (toldUnavailable(), stored by the program), and a
// later start in the same kind says nothing; the tooltip still tells why. So is that the desktop
// holds no key for the shortcut (toldNotHeld()), until it holds one again. Any other failure (a
// combination another program holds) is told each time it happens.
class HotPasteKey : public QObject
{
    Q_OBJECT

public:
    // control and output may be missing: the frame then only describes the key. The error box
    // comes through notice.
    HotPasteKey(HotKeyBox &box, HotPasteView &view, HotKeyControl *control, SummaryOutput *output,
                UserNotice notice, QObject *parent = nullptr);

    // The end of start-up: the combination is claimed. toldUnavailable is the kind of session in
    // which the user was told before that the key is unavailable ("Wayland"), or empty;
    // toldNotHeld whether the user was told that the desktop holds no key for it.
    void start(const QString &toldUnavailable, bool toldNotHeld = false);
    // The end: the combination is let go.
    void stop();

    // The kind of session in which the user has been told that the key is unavailable.
    QString toldUnavailable() const { return m_toldUnavailable; }
    // Whether the user has been told that the desktop holds no key, and it holds none since.
    bool toldNotHeld() const { return m_toldNotHeld; }

    // The sentence from the labels as the last tick left them, to the output.
    void TypeSummary();

private:
    void onControlError(const HotKeyError &error);
    void tell(const HotKeyError &error);
    void showTip();
    void showHeldKey();

    HotKeyBox &m_box;
    HotPasteView &m_view;
    QPointer<HotKeyControl> m_control;
    QPointer<SummaryOutput> m_output;
    UserNotice m_notice;
    QString m_lastError;
    QString m_toldUnavailable;
    bool m_toldNotHeld = false;
};
