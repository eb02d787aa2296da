/*
 * Starts PortAudio and opens streams on it, passing the same source or sink to the fallback device
 * when that fails. A successful Pa_Initialize is balanced by one Pa_Terminate, in Create or in the
 * destructor.
 */
#include "engine/devices/PortAudioDevice.h"

#include <QtGlobal>

#include <portaudio.h>

#include "engine/devices/PortAudioStream.h"

namespace echoloop::engine {

std::shared_ptr<PortAudioDevice> PortAudioDevice::Create() {
    const PaError error = Pa_Initialize();
    if (error != paNoError) {
        qWarning("Sound system unavailable (%s); playing silently.", Pa_GetErrorText(error));
        return nullptr;
    }
    if (Pa_GetDefaultOutputDevice() == paNoDevice) {
        qWarning("No sound output device; playing silently.");
        // No object exists yet whose destructor would balance Pa_Initialize.
        Pa_Terminate();
        return nullptr;
    }
    return std::shared_ptr<PortAudioDevice>(new PortAudioDevice());
}

PortAudioDevice::~PortAudioDevice() {
    // The last Pa_Terminate also closes streams still open, so the streams have to be destroyed
    // before the device.
    Pa_Terminate();
}

std::unique_ptr<IAudioStream> PortAudioDevice::OpenOutput(int rate, int channels, IOutputSource& source) {
    if (auto stream = PortAudioStream::Open(rate, channels, &source, nullptr)) {
        return stream;
    }
    return m_fallback.OpenOutput(rate, channels, source);
}

std::unique_ptr<IAudioStream> PortAudioDevice::OpenInput(int rate, int channels, IInputSink& sink) {
    if (auto stream = PortAudioStream::Open(rate, channels, nullptr, &sink)) {
        return stream;
    }
    return m_fallback.OpenInput(rate, channels, sink);
}

} // namespace echoloop::engine
