/*
 * Copies a window of a PCM buffer out to the audio thread, scaled by a shared gain. Render
 * advances m_emitted and sets m_stopped for good at its first short buffer, while SetEnd may move
 * the window's end from another thread; the two meet only through atomics.
 */
#include "engine/devices/PcmOutputSource.h"

#include <algorithm>
#include <cmath>

namespace echoloop::engine {

PcmOutputSource::PcmOutputSource(PcmPtr pcm, uint64_t start, uint64_t end, const std::atomic<float>& gain)
    : m_pcm(std::move(pcm)), m_start(start), m_end(std::max(start, end)), m_gain(gain) {}

void PcmOutputSource::SetEnd(uint64_t end) {
    m_end.store(std::clamp(end, m_start, std::max(m_start, m_pcm->frames())), std::memory_order_release);
}

uint32_t PcmOutputSource::Render(int16_t* out, uint32_t frames) {
    const int channels = m_pcm->channels();
    const uint64_t emitted = m_emitted.load(std::memory_order_relaxed);
    // One end for the whole buffer, however the GUI thread moves it meanwhile.
    const uint64_t length = Length();
    // The inner min keeps the unsigned subtraction from wrapping once the end has moved behind
    // what was rendered: length 100 with 150 emitted gives 100 - 100, so 0 frames are wanted.
    const uint64_t wanted = std::min<uint64_t>(frames, length - std::min(length, emitted));
    const uint64_t values = wanted * uint64_t(channels);
    if (values > 0) {
        const int16_t* from = m_pcm->data() + (m_start + emitted) * uint64_t(channels);
        const float gain = m_gain.load(std::memory_order_relaxed);
        if (gain >= 1.0f) {
            std::copy_n(from, values, out);
        } else {
            for (uint64_t i = 0; i < values; ++i) {
                out[i] = int16_t(std::lrint(float(from[i]) * gain));
            }
        }
    }

    m_emitted.store(emitted + wanted, std::memory_order_release);
    if (wanted < frames) {
        m_stopped.store(true, std::memory_order_release);
    }
    return uint32_t(wanted);
}

} // namespace echoloop::engine
