#pragma once

#include <QString>

namespace echoloop::engine {

// Short sounds played through the output device. Both calls block until the sound has ended
// (the silent device keeps the timing). GUI thread.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    /// Plays an embedded sound resource: "WAVE_START", "WAVE_RINGIN", "WAVE_RINGOUT".
    /// Unknown names throw EngineError.
    virtual void PlayResource(const QString& name) = 0;
    /// A sine tone of frequency Hz for ms milliseconds.
    virtual void Beep(int frequency, int ms) = 0;
};

} // namespace echoloop::engine
