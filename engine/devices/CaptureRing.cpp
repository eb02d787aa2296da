/*
 * Passes samples between two threads through a ring. Capture alone advances m_write and DrainInto
 * alone advances m_read; both only grow, so their difference is the number of values waiting, and
 * the mask turns a count into a slot. Each side stores its count with release after it has
 * finished with the samples, and the other loads it with acquire.
 */
#include "engine/devices/CaptureRing.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace echoloop::engine {

// The size is rounded up to a power of two so that the mask works: 1000 stereo frames need 2000
// values and get 2048.
CaptureRing::CaptureRing(uint64_t capacityFrames, int channels, const std::atomic<float>& gain)
    : m_ring(std::bit_ceil(std::max<uint64_t>(capacityFrames * uint64_t(channels), 1024))),
      m_mask(m_ring.size() - 1), m_channels(channels), m_gain(gain) {}

void CaptureRing::Capture(const int16_t* in, uint32_t frames) {
    const uint64_t write = m_write.load(std::memory_order_relaxed);
    const uint64_t read = m_read.load(std::memory_order_acquire);
    const uint64_t freeFrames = (m_ring.size() - (write - read)) / uint64_t(m_channels);
    // Room is counted in whole frames, so a full ring never splits a frame and the channels stay
    // in step.
    const uint64_t kept = std::min<uint64_t>(frames, freeFrames);
    const uint64_t values = kept * uint64_t(m_channels);
    const float gain = m_gain.load(std::memory_order_relaxed);
    for (uint64_t i = 0; i < values; ++i) {
        int16_t v = in[i];
        // A gain of 1 or more leaves the samples as they are.
        if (gain < 1.0f) {
            v = int16_t(std::lrint(float(v) * gain));
        }
        m_ring[(write + i) & m_mask] = v;
    }
    m_write.store(write + values, std::memory_order_release);
    m_dropped.fetch_add(frames - kept, std::memory_order_relaxed);
    m_captured.fetch_add(frames, std::memory_order_release);
}

void CaptureRing::DrainInto(std::vector<int16_t>& out) {
    const uint64_t read = m_read.load(std::memory_order_relaxed);
    const uint64_t write = m_write.load(std::memory_order_acquire);
    out.reserve(out.size() + (write - read));
    for (uint64_t i = read; i < write; ++i) {
        out.push_back(m_ring[i & m_mask]);
    }
    m_read.store(write, std::memory_order_release);
}

} // namespace echoloop::engine
