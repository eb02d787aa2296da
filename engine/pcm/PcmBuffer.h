#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace echoloop::engine {

// Interleaved signed 16-bit PCM with its format. Either a read-only mapping of an unlinked file
// (decoded media) or a heap vector (edited instances). Immutable once shared: an edit makes a
// new buffer, so a playing stream can keep reading the old one without locks.
class PcmBuffer {
public:
    virtual ~PcmBuffer() = default;
    virtual const int16_t* data() const = 0;
    virtual uint64_t frames() const = 0;
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    uint64_t values() const { return frames() * static_cast<uint64_t>(m_channels); }

    /// Tells the kernel it may drop the pages of [firstFrame, firstFrame + count) (mapped buffers).
    virtual void releasePages(uint64_t firstFrame, uint64_t count) const { (void)firstFrame, (void)count; }
    /// Maps the pages of [firstFrame, firstFrame + count) in ahead of a reader (mapped buffers), so
    /// that one thread pays the page faults while another reads. Only a hint.
    virtual void prefetchPages(uint64_t firstFrame, uint64_t count) const { (void)firstFrame, (void)count; }

protected:
    PcmBuffer(int rate, int channels) : m_rate(rate), m_channels(channels) {}

private:
    int m_rate;
    int m_channels;
};

class HeapPcm final : public PcmBuffer {
public:
    HeapPcm(int rate, int channels, std::vector<int16_t> samples = {})
        : PcmBuffer(rate, channels), m_samples(std::move(samples)) {}
    const int16_t* data() const override { return m_samples.data(); }
    uint64_t frames() const override { return channels() ? m_samples.size() / channels() : 0; }
    const std::vector<int16_t>& samples() const { return m_samples; }

private:
    std::vector<int16_t> m_samples;
};

using PcmPtr = std::shared_ptr<const PcmBuffer>;

} // namespace echoloop::engine
