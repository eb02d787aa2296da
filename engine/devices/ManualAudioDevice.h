#pragma once

#include <mutex>
#include <vector>

#include "engine/devices/IAudioDevice.h"

namespace echoloop::engine {

// A device for tests whose clock moves only when the test calls Advance: every open, started
// stream then consumes or produces exactly rate * ms / 1000 frames on the caller's thread.
// It remembers what output streams rendered and captures what the test supplied.
class ManualAudioDevice final : public IAudioDevice {
public:
    /// latencyFrames: the output latency every output stream reports (frames).
    explicit ManualAudioDevice(uint64_t latencyFrames = 0);
    ~ManualAudioDevice() override;

    std::unique_ptr<IAudioStream> OpenOutput(int rate, int channels, IOutputSource& source) override;
    std::unique_ptr<IAudioStream> OpenInput(int rate, int channels, IInputSink& sink) override;
    bool RunsOnItsOwn() const override { return false; }

    /// Moves the clock by ms milliseconds. Any thread (normally the test's).
    void Advance(int ms);
    void SetOutputLatency(uint64_t frames);
    /// Interleaved samples that input streams capture next, in their own format; silence after.
    void SetInputSamples(std::vector<int16_t> samples);
    /// Everything output streams rendered so far (interleaved, in the order rendered), the sounds
    /// only; the silence an open stream is fed between them is not kept.
    std::vector<int16_t> Played() const;
    void ClearPlayed();
    /// Streams open now.
    int OpenStreams() const;

    class Stream;

private:
    friend class Stream;
    void Remove(Stream* stream);
    uint64_t HeardFrames(const Stream& stream) const;

    mutable std::mutex m_mutex;
    std::vector<Stream*> m_streams;
    uint64_t m_latency;
    std::vector<int16_t> m_input;
    size_t m_inputRead = 0;
    std::vector<int16_t> m_played;
};

} // namespace echoloop::engine
