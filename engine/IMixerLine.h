#pragma once

namespace echoloop::engine {

// Volume and mute of one instance's output (software gain in the stream) or of its input line.
// Volumes run 0-65535. GUI thread.
class IMixerLine {
public:
    virtual ~IMixerLine() = default;
    virtual void SetMute(bool mute) = 0;
    virtual int GetVolume() const = 0;
    virtual void SetVolume(int volume) = 0;
};

} // namespace echoloop::engine
