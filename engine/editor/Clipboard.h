#pragma once

#include <vector>

#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

// The engine clipboard, one per EngineContext and shared by all its instances. It keeps the
// copied frames in the format they were copied in; a paste converts them to the target's format.
// GUI thread.
class Clipboard {
public:
    /// Replaces the clip (null clears it).
    void Set(PcmPtr clip) { m_clip = std::move(clip); }
    /// The clip, or null when nothing was copied.
    const PcmPtr& Get() const { return m_clip; }

    /// The clip's samples at rate Hz and channels (1 or 2): linear interpolation for the rate,
    /// averaging or duplicating for the channels. Empty without a clip.
    std::vector<int16_t> ConvertedTo(int rate, int channels) const;
    /// Same conversion for any buffer.
    static std::vector<int16_t> Convert(const PcmBuffer& pcm, int rate, int channels);

private:
    PcmPtr m_clip;
};

} // namespace echoloop::engine
