#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "engine/devices/IAudioDevice.h"

namespace echoloop::engine {

// One stream of the silent device: a thread that paces the callback by the steady clock.
class NullAudioStream final : public IAudioStream {
public:
    /// Exactly one of source and sink is set.
    NullAudioStream(int rate, int channels, IOutputSource* source, IInputSink* sink);
    ~NullAudioStream() override;

    void Start() override;
    uint64_t LatencyFrames() const override { return 0; }
    uint64_t HeardFrames() const override { return m_source ? m_done.load(std::memory_order_acquire) : 0; }

private:
    void Run();

    static constexpr uint32_t kChunkFrames = 1024;

    int m_rate;
    int m_channels;
    IOutputSource* m_source;
    IInputSink* m_sink;
    std::vector<int16_t> m_buffer;
    std::atomic<bool> m_running{false};
    std::atomic<uint64_t> m_done{0};
    std::thread m_thread;
};

} // namespace echoloop::engine
