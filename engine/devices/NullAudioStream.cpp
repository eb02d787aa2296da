/*
 * Calls a source or a sink from a thread of its own, paced by the steady clock, and discards what
 * a source renders. Start launches Run; the destructor clears m_running and joins the thread, so
 * no callback runs after it.
 */
#include "engine/devices/NullAudioStream.h"

#include <algorithm>
#include <chrono>

namespace echoloop::engine {

NullAudioStream::NullAudioStream(int rate, int channels, IOutputSource* source, IInputSink* sink)
    : m_rate(rate), m_channels(channels), m_source(source), m_sink(sink),
      m_buffer(size_t(kChunkFrames) * size_t(channels), 0) {}

NullAudioStream::~NullAudioStream() {
    m_running = false;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void NullAudioStream::Start() {
    // A second Start does nothing; assigning to a thread that is still joinable would end the
    // program.
    if (m_thread.joinable()) {
        return;
    }
    m_running = true;
    m_thread = std::thread([this] { Run(); });
}

void NullAudioStream::Run() {
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    uint64_t done = 0;
    while (m_running) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto elapsedUs =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin).count();
        // Counted from the start, not per sleep, so late wake-ups add no drift. At 48000 Hz, 5 ms
        // make 240 frames due; a longer delay is caught up in chunks of up to 1024.
        const uint64_t due = uint64_t(elapsedUs) * uint64_t(m_rate) / 1000000;
        while (done < due && m_running) {
            const auto frames = uint32_t(std::min<uint64_t>(due - done, kChunkFrames));
            if (m_source) {
                m_source->Render(m_buffer.data(), frames);
            } else {
                std::fill(m_buffer.begin(), m_buffer.end(), int16_t(0));
                m_sink->Capture(m_buffer.data(), frames);
            }
            done += frames;
            m_done.store(done, std::memory_order_release);
        }
    }
}

} // namespace echoloop::engine
