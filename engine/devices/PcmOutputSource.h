#pragma once

#include <atomic>

#include "engine/devices/IAudioDevice.h"
#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

// Plays frames [start, end) of a PCM buffer with a software gain. Holds the buffer, so an edit
// that swaps the instance's content never pulls it away.
class PcmOutputSource final : public IOutputSource {
public:
    /// gain: read on the audio thread for every buffer (0..1).
    PcmOutputSource(PcmPtr pcm, uint64_t start, uint64_t end, const std::atomic<float>& gain);

    uint32_t Render(int16_t* out, uint32_t frames) override;

    /// Frames rendered so far. Any thread.
    uint64_t Emitted() const { return m_emitted.load(std::memory_order_acquire); }
    /// Whether the sound has been rendered completely (not necessarily heard yet). Any thread.
    bool Finished() const { return Emitted() >= Length(); }
    uint64_t Start() const { return m_start; }
    uint64_t Length() const { return m_end - m_start; }

private:
    PcmPtr m_pcm;
    uint64_t m_start;
    uint64_t m_end;
    const std::atomic<float>& m_gain;
    std::atomic<uint64_t> m_emitted{0};
};

} // namespace echoloop::engine
