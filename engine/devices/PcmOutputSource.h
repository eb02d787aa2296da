#pragma once

#include <atomic>

#include "engine/devices/IAudioDevice.h"
#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

// Plays frames [start, end) of a PCM buffer with a software gain. Holds the buffer, so an edit
// that swaps the instance's content never pulls it away. The end may move while the sound plays
// (a mark placed or removed in the sentence being heard).
class PcmOutputSource final : public IOutputSource {
public:
    /// gain: read on the audio thread for every buffer (0..1).
    PcmOutputSource(PcmPtr pcm, uint64_t start, uint64_t end, const std::atomic<float>& gain);

    /// Moves the end of the sound to frame end (kept within [start, the buffer's end]). An end
    /// already rendered past ends the sound there: what was rendered beyond it is the last heard.
    /// GUI thread; the audio thread takes it up with its next buffer.
    void SetEnd(uint64_t end);
    uint32_t Render(int16_t* out, uint32_t frames) override;

    /// Frames rendered so far. Any thread.
    uint64_t Emitted() const { return m_emitted.load(std::memory_order_acquire); }
    /// Whether the sound has been rendered completely (not necessarily heard yet), or the stream
    /// was told the sound had ended (it then calls no more, whatever the end does later). Any thread.
    bool Finished() const { return m_stopped.load(std::memory_order_acquire) || Emitted() >= Length(); }
    uint64_t Start() const { return m_start; }
    uint64_t End() const { return m_end.load(std::memory_order_acquire); }
    uint64_t Length() const { return End() - m_start; }

private:
    PcmPtr m_pcm;
    uint64_t m_start;
    std::atomic<uint64_t> m_end;
    const std::atomic<float>& m_gain;
    std::atomic<uint64_t> m_emitted{0};
    std::atomic<bool> m_stopped{false};
};

} // namespace echoloop::engine
