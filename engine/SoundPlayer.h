#pragma once

#include <QString>

// Plays one of the milestone sounds by name ("FANFARE"): asynchronously, nothing for a missing
// file, and not at all while another sound still plays.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void playEffect(const QString &name) = 0;
};
