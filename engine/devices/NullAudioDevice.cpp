/*
 * Hands out a NullAudioStream for each request, with either the source or the sink set and the
 * other null, which tells the stream its direction.
 */
#include "engine/devices/NullAudioDevice.h"

#include "engine/devices/NullAudioStream.h"

namespace echoloop::engine {

std::unique_ptr<IAudioStream> NullAudioDevice::OpenOutput(int rate, int channels, IOutputSource& source) {
    return std::make_unique<NullAudioStream>(rate, channels, &source, nullptr);
}

std::unique_ptr<IAudioStream> NullAudioDevice::OpenInput(int rate, int channels, IInputSink& sink) {
    return std::make_unique<NullAudioStream>(rate, channels, nullptr, &sink);
}

} // namespace echoloop::engine
