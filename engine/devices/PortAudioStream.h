#pragma once

#include <atomic>
#include <memory>

#include "engine/devices/IAudioDevice.h"

namespace echoloop::engine {

// One PortAudio callback stream, output or input.
class PortAudioStream final : public IAudioStream {
public:
    /// Opens the default output (source set) or input (sink set) device; null when PortAudio
    /// refuses the format or has no such device.
    static std::unique_ptr<PortAudioStream> Open(int rate, int channels, IOutputSource* source,
                                                 IInputSink* sink);
    ~PortAudioStream() override;

    void Start() override;
    uint64_t LatencyFrames() const override { return m_latency; }
    uint64_t HeardFrames() const override;

    /// PortAudio's callback lands here. Audio thread.
    void OnAudio(const void* input, void* output, unsigned long frames);

private:
    PortAudioStream(int rate, int channels, IOutputSource* source, IInputSink* sink)
        : m_rate(rate), m_channels(channels), m_source(source), m_sink(sink) {}

    int m_rate;
    int m_channels;
    IOutputSource* m_source;
    IInputSink* m_sink;
    void* m_stream = nullptr;
    // Takes over when the device refuses to start, so the sound still runs its course silently
    // instead of leaving its instance busy for ever.
    std::unique_ptr<IAudioStream> m_fallback;
    uint64_t m_latency = 0;
    std::atomic<uint64_t> m_rendered{0};
};

} // namespace echoloop::engine
