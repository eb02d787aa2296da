#pragma once

#include <atomic>
#include <memory>

#include "engine/devices/IAudioDevice.h"

struct pa_stream;
struct pa_context;
struct pa_threaded_mainloop;

namespace echoloop::engine {

// One stream on a PulseAudio (or PipeWire) server through libpulse's asynchronous API: the
// server's threaded main loop calls the source or sink. Output asks for a small target latency
// suited to speech and tells what has been heard from the server's timing info. When the server
// goes away the stream runs on silently in real time, so a play still comes to its end.
class PulseAudioStream final : public IAudioStream {
public:
    /// Output for a set source, input for a set sink; null when the server refuses the stream.
    /// GUI thread.
    static std::unique_ptr<PulseAudioStream> Open(pa_threaded_mainloop* loop, pa_context* context, int rate,
                                                  int channels, IOutputSource* source, IInputSink* sink);
    ~PulseAudioStream() override;

    void Start() override;
    uint64_t LatencyFrames() const override;
    uint64_t HeardFrames() const override;
    bool Lost() const override { return m_lost.load(std::memory_order_acquire); }

    /// The main loop's callbacks land here (main loop thread, its lock held). OnWrite and OnRead
    /// are the audio path: no locks, no allocation, no logging.
    void OnState();
    void OnWrite(size_t bytes);
    void OnRead();

    /// Output target latency: short enough that a play is heard at once, long enough that a
    /// loaded machine does not starve the server.
    static constexpr int kTargetLatencyMs = 40;

    /// The server's underflow notices of every output stream so far. Any thread.
    static uint64_t Underruns() { return s_underruns.load(std::memory_order_relaxed); }
    /// Main loop thread.
    static void OnUnderflow() { s_underruns.fetch_add(1, std::memory_order_relaxed); }

private:
    PulseAudioStream(pa_threaded_mainloop* loop, int rate, int channels, IOutputSource* source,
                     IInputSink* sink)
        : m_loop(loop), m_rate(rate), m_channels(channels), m_source(source), m_sink(sink) {}

    pa_threaded_mainloop* m_loop;
    pa_stream* m_stream = nullptr;
    int m_rate;
    int m_channels;
    IOutputSource* m_source;
    IInputSink* m_sink;
    std::atomic<uint64_t> m_written{0};
    std::atomic<bool> m_lost{false};
    // Main loop lock: set by the main loop thread, read by the GUI thread.
    bool m_ready = false;
    // Takes over once the server is gone; heard frames go on from m_writtenAtLoss.
    std::unique_ptr<IAudioStream> m_fallback;
    uint64_t m_writtenAtLoss = 0;

    static inline std::atomic<uint64_t> s_underruns{0};
};

} // namespace echoloop::engine
