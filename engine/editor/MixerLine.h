#pragma once

#include <functional>

#include "engine/IMixerLine.h"

namespace echoloop::engine {

// Volume and mute of one line, turned into a gain for the stream. A new line is at full volume
// (65535) and not muted: the software gain then leaves the samples untouched.
class MixerLine final : public IMixerLine {
public:
    static constexpr int kMaxVolume = 65535;

    /// apply: receives the gain (0..1) after every change. GUI thread.
    explicit MixerLine(std::function<void(float)> apply);

    void SetMute(bool mute) override;
    int GetVolume() const override { return m_volume; }
    /// Values outside 0-65535 are clamped.
    void SetVolume(int volume) override;

private:
    void Apply();

    std::function<void(float)> m_apply;
    int m_volume = kMaxVolume;
    bool m_mute = false;
};

} // namespace echoloop::engine
