#pragma once

#include "engine/devices/IAudioDevice.h"

namespace echoloop::engine {

// A silent device that keeps real time: each stream has a thread that consumes (output) or
// produces silence (input) at the stream's rate. Used when no sound device exists or
// ECHOLOOP_AUDIO=null, so the program behaves the same, only silently.
class NullAudioDevice final : public IAudioDevice {
public:
    std::unique_ptr<IAudioStream> OpenOutput(int rate, int channels, IOutputSource& source) override;
    std::unique_ptr<IAudioStream> OpenInput(int rate, int channels, IInputSink& sink) override;
};

} // namespace echoloop::engine
