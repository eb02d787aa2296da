#pragma once

#include <atomic>
#include <vector>

#include "engine/devices/IAudioDevice.h"

namespace echoloop::engine {

// Hands captured frames from the audio thread to the GUI thread without locks: a single-producer,
// single-consumer ring. Frames that arrive while the ring is full are dropped and counted.
class CaptureRing final : public IInputSink {
public:
    /// capacityFrames: how much may pile up between two drains. gain: input volume (0..1), read on
    /// the audio thread.
    CaptureRing(uint64_t capacityFrames, int channels, const std::atomic<float>& gain);

    void Capture(const int16_t* in, uint32_t frames) override;
    /// Appends everything captured since the last drain to out. GUI thread.
    void DrainInto(std::vector<int16_t>& out);
    /// Frames captured so far, dropped ones included. Any thread.
    uint64_t Captured() const { return m_captured.load(std::memory_order_acquire); }
    uint64_t Dropped() const { return m_dropped.load(std::memory_order_acquire); }

private:
    std::vector<int16_t> m_ring;
    uint64_t m_mask;
    int m_channels;
    const std::atomic<float>& m_gain;
    std::atomic<uint64_t> m_write{0}; // values, ever increasing
    std::atomic<uint64_t> m_read{0};
    std::atomic<uint64_t> m_captured{0};
    std::atomic<uint64_t> m_dropped{0};
};

} // namespace echoloop::engine
