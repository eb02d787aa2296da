#pragma once

#include <cstdint>
#include <memory>

namespace echoloop::engine {

// Fills output buffers. Called on the device's audio thread: implementations must not lock,
// allocate, log or emit signals.
class IOutputSource {
public:
    virtual ~IOutputSource() = default;
    /// Writes up to frames interleaved frames into out and returns how many it wrote; fewer than
    /// asked means the sound has ended: the stream fills the rest with silence and calls no more.
    /// Audio thread.
    virtual uint32_t Render(int16_t* out, uint32_t frames) = 0;
};

// Receives captured input. Same rules as IOutputSource.
class IInputSink {
public:
    virtual ~IInputSink() = default;
    /// frames interleaved frames just captured. Audio thread.
    virtual void Capture(const int16_t* in, uint32_t frames) = 0;
};

// One open stream. Destroying it stops it and guarantees the callback no longer runs.
class IAudioStream {
public:
    virtual ~IAudioStream() = default;
    /// Starts calling the source or sink. Everything set up before Start is visible to the
    /// callback. GUI thread.
    virtual void Start() = 0;
    /// Frames between a frame being rendered and it being heard (0 for input streams).
    virtual uint64_t LatencyFrames() const = 0;
};

// Where instances play and record. Several streams may be open at once (instance 1, the speed
// player, the recorder, the sound player). Opening never fails: a device that cannot open a real
// stream hands out a silent one.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    /// An output stream of interleaved 16-bit frames; not started yet. GUI thread.
    virtual std::unique_ptr<IAudioStream> OpenOutput(int rate, int channels, IOutputSource& source) = 0;
    /// An input stream of interleaved 16-bit frames; not started yet. GUI thread.
    virtual std::unique_ptr<IAudioStream> OpenInput(int rate, int channels, IInputSink& sink) = 0;
    /// False for a device whose clock only moves when a test advances it: nothing may wait for
    /// such a device to finish a sound.
    virtual bool RunsOnItsOwn() const { return true; }
};

} // namespace echoloop::engine
