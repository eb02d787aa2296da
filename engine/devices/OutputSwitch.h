#pragma once

#include <atomic>
#include <limits>

#include "engine/devices/IAudioDevice.h"

namespace echoloop::engine {

// The source of an output stream that stays open between plays: it renders whichever sound is
// switched in, silence while none is, and notes the stream frame at which the current sound
// began, so what has been heard of it follows from the stream's clock.
class OutputSwitch final : public IOutputSource {
public:
    static constexpr uint64_t kNotStarted = std::numeric_limits<uint64_t>::max();

    /// Hands the stream a new sound (null: silence). Once it returns, the audio thread no longer
    /// touches the previous one, so it may be destroyed. GUI thread.
    void Set(IOutputSource* source);
    uint32_t Render(int16_t* out, uint32_t frames) override;
    /// The stream frame at which the current sound's first frame was rendered; kNotStarted
    /// before the stream has asked for it. Any thread.
    uint64_t StartFrame() const { return m_startFrame.load(std::memory_order_acquire); }

private:
    std::atomic<IOutputSource*> m_current{nullptr};
    std::atomic<bool> m_rendering{false};
    std::atomic<uint64_t> m_startFrame{kNotStarted};
    uint64_t m_rendered = 0; // audio thread only
};

} // namespace echoloop::engine
