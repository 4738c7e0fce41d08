#pragma once

#include <QString>

#include <functional>

class QObject;

// What QtSoundPlayer asks of the sound module (desktop/soundmodule), which alone links Qt
// Multimedia: the program loads that library and its two dozen dependencies only when the first
// sound is wanted, not at every start.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // False when the system has no audio output to play to.
    virtual bool hasDevice() const = 0;
    // Starts `file`, decoded once and kept under `name` for the next time; false when it cannot
    // (the file turned out undecodable).
    virtual bool play(const QString &name, const QString &file) = 0;
    virtual bool isPlaying() const = 0;
    virtual void stopAll() = 0;
};

// The module's one entry point: an output owned by `parent`, calling `changed` whenever a sound
// starts or stops.
using CreateSoundOutput = SoundOutput *(*)(QObject *parent, std::function<void()> changed);
inline constexpr char kCreateSoundOutput[] = "stubwatchCreateSoundOutput";
// The module's file name without its suffix, and where it is looked for, relative to the program.
inline constexpr char kSoundModuleName[] = "stubwatch_sound";
