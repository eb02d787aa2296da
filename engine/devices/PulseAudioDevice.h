#pragma once

#include <memory>
#include <vector>

#include "engine/devices/IAudioDevice.h"
#include "engine/devices/NullAudioDevice.h"

struct pa_context;
struct pa_threaded_mainloop;

namespace echoloop::engine {

// The desktop's sound server (PulseAudio, or PipeWire speaking its protocol) through libpulse's
// threaded main loop. A server that goes away leaves its streams running silently; the next
// stream asks the server again, so sound comes back once a server answers.
class PulseAudioDevice final : public IAudioDevice {
public:
    /// The device, or null when no server answers.
    static std::shared_ptr<PulseAudioDevice> Create();
    ~PulseAudioDevice() override;
    PulseAudioDevice(const PulseAudioDevice&) = delete;
    PulseAudioDevice& operator=(const PulseAudioDevice&) = delete;

    std::unique_ptr<IAudioStream> OpenOutput(int rate, int channels, IOutputSource& source) override;
    std::unique_ptr<IAudioStream> OpenInput(int rate, int channels, IInputSink& sink) override;
    uint64_t Underruns() const override;

    /// Context state changes land here (main loop thread).
    void OnContextState();

private:
    explicit PulseAudioDevice(pa_threaded_mainloop* loop) : m_loop(loop) {}
    /// Whether a context is ready, connecting a new one if the last has failed. Loop lock held.
    bool EnsureContext();
    std::unique_ptr<IAudioStream> Open(int rate, int channels, IOutputSource* source, IInputSink* sink);

    pa_threaded_mainloop* m_loop;
    pa_context* m_context = nullptr;
    // Contexts whose server went away; streams opened on them may still refer to them.
    std::vector<pa_context*> m_failed;
    NullAudioDevice m_fallback;
};

} // namespace echoloop::engine
