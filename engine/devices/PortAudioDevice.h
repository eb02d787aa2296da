#pragma once

#include "engine/devices/IAudioDevice.h"
#include "engine/devices/NullAudioDevice.h"

namespace echoloop::engine {

// The real sound device through PortAudio's callback streams on the default output and input.
// A stream PortAudio cannot open is replaced by a silent one, so a missing or busy device never
// stops the program.
class PortAudioDevice final : public IAudioDevice {
public:
    /// The device, or null when PortAudio cannot start or offers no output device at all.
    static std::shared_ptr<PortAudioDevice> Create();
    ~PortAudioDevice() override;

    std::unique_ptr<IAudioStream> OpenOutput(int rate, int channels, IOutputSource& source) override;
    std::unique_ptr<IAudioStream> OpenInput(int rate, int channels, IInputSink& sink) override;

private:
    PortAudioDevice() = default;

    NullAudioDevice m_fallback;
};

} // namespace echoloop::engine
