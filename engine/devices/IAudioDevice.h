#pragma once

#include <cstdint>
#include <memory>

namespace echoloop::engine {

// Fills output buffers. Called on the device's audio thread: implementations must not lock,
// allocate, log or emit signals.
class IOutputSource {
public:
    virtual ~IOutputSource() = default;
    /// Writes up to frames interleaved frames into out and returns how many hold sound; the stream
    /// fills the rest with silence and goes on calling, so a source may fall quiet and sound again.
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

// One open stream. It runs until destroyed; destroying it stops it and guarantees the callback
// no longer runs.
class IAudioStream {
public:
    virtual ~IAudioStream() = default;
    /// Starts calling the source or sink. Everything set up before Start is visible to the
    /// callback. GUI thread.
    virtual void Start() = 0;
    /// Frames between a frame being rendered and it being heard (0 for input streams). GUI thread.
    virtual uint64_t LatencyFrames() const = 0;
    /// Output: how many of the frames rendered since Start have been heard by now, from the
    /// device's own clock where it has one. Input: 0. GUI thread.
    virtual uint64_t HeardFrames() const = 0;
    /// True once the device behind the stream has gone away; the stream then runs on silently
    /// and the next stream should be opened anew. GUI thread.
    virtual bool Lost() const { return false; }
};

// Where instances play and record. Several streams may be open at once (instance 1, the speed
// player, the recorder, the sound player). Opening never fails: a device that cannot open a real
// stream hands out a silent one that keeps real time.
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
    /// How often, since the program started, an output stream ran dry: the device played silence
    /// because the next frames did not come in time (a machine too busy to feed it). 0 where the
    /// device cannot tell. Any thread.
    virtual uint64_t Underruns() const { return 0; }
};

} // namespace echoloop::engine
