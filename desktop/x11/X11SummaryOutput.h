#pragma once

#include "desktop/SummaryOutput.h"

#include <QByteArray>

#include <memory>

// Types the sentence into the window that has the keyboard focus on an X11 display (XTest, over a
// connection of its own), every character as itself. It waits, polling from the event loop, until
// no key but modifiers is held, since the grabbed hot key keeps the keyboard until it is released;
// modifiers the user still holds are let go while typing and pressed again after, if the user
// still holds them. A character that no key of the current layout gives is typed through a spare
// key code bound to it for the moment; the binding is undone seconds later, when the receiving
// program has read the keys. Sentences that come while one is being typed wait their turn.
//
// Nothing is typed while the focus is in a window of this program itself, where the keys would
// land in its own inputs: the sentence goes to the own-window output instead (the clipboard), or,
// without one, fails.
class X11SummaryOutput : public SummaryOutput
{
    Q_OBJECT

public:
    explicit X11SummaryOutput(const QByteArray &displayName = QByteArray(), QObject *parent = nullptr);
    ~X11SummaryOutput() override;

    void deliver(const QString &sentence) override;
    // Where a sentence goes when the focus is in this program's own window; its failures and its
    // notices not shown come through this output's failed() and noticeNotShown().
    void setOwnWindowOutput(SummaryOutput *output);
    static QString sourceText();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
