/*
 * Keeps a libpulse context on a threaded main loop and opens streams on it, with silent ones as
 * the fallback. EnsureContext runs ahead of each opening and either reuses the ready context or
 * connects a new one, sleeping until OnContextState signals a change. Replaced contexts wait in
 * m_failed for the destructor. Streams lock the device's loop when they are destroyed, so they
 * have to go before the device does.
 */
#include "engine/devices/PulseAudioDevice.h"

#include <QtGlobal>

#include <pulse/pulseaudio.h>

#include "engine/devices/PulseAudioStream.h"

namespace echoloop::engine {

namespace {

void ContextStateCallback(pa_context*, void* self) {
    static_cast<PulseAudioDevice*>(self)->OnContextState();
}

} // namespace

std::shared_ptr<PulseAudioDevice> PulseAudioDevice::Create() {
    pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
    if (!loop) {
        return nullptr;
    }
    if (pa_threaded_mainloop_start(loop) < 0) {
        pa_threaded_mainloop_free(loop);
        return nullptr;
    }
    std::shared_ptr<PulseAudioDevice> device(new PulseAudioDevice(loop));
    pa_threaded_mainloop_lock(loop);
    const bool ready = device->EnsureContext();
    pa_threaded_mainloop_unlock(loop);
    // The lock is already released here: dropping a device that is not ready runs the destructor,
    // which takes the lock itself and then stops the loop.
    return ready ? device : nullptr;
}

PulseAudioDevice::~PulseAudioDevice() {
    pa_threaded_mainloop_lock(m_loop);
    if (m_context) {
        m_failed.push_back(m_context);
    }
    for (pa_context* context : m_failed) {
        // Disconnecting changes the context's state, so the callback is detached first and cannot
        // reach a device that is being destroyed.
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_threaded_mainloop_unlock(m_loop);
    // Stopping waits for the loop's thread to finish, and that thread needs the lock, so the lock
    // must be released before this.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

// A context that fails to connect stays in m_context; the next call moves it to m_failed and tries
// a fresh one.
bool PulseAudioDevice::EnsureContext() {
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY) {
        return true;
    }
    if (m_context) {
        m_failed.push_back(m_context);
    }
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Echoloop");
    if (!m_context) {
        return false;
    }
    pa_context_set_state_callback(m_context, &ContextStateCallback, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return false;
    }
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY) {
            return true;
        }
        if (!PA_CONTEXT_IS_GOOD(state)) {
            return false;
        }
        // The wait gives up the lock while it sleeps, which lets the loop's thread run the
        // callback. A signal does not say which state was reached, so the state is read again each
        // time round.
        pa_threaded_mainloop_wait(m_loop);
    }
}

void PulseAudioDevice::OnContextState() {
    pa_threaded_mainloop_signal(m_loop, 0);
}

std::unique_ptr<IAudioStream> PulseAudioDevice::OpenOutput(int rate, int channels, IOutputSource& source) {
    if (auto stream = Open(rate, channels, &source, nullptr)) {
        return stream;
    }
    return m_fallback.OpenOutput(rate, channels, source);
}

uint64_t PulseAudioDevice::Underruns() const {
    return PulseAudioStream::Underruns();
}

std::unique_ptr<IAudioStream> PulseAudioDevice::OpenInput(int rate, int channels, IInputSink& sink) {
    if (auto stream = Open(rate, channels, nullptr, &sink)) {
        return stream;
    }
    return m_fallback.OpenInput(rate, channels, sink);
}

std::unique_ptr<IAudioStream> PulseAudioDevice::Open(int rate, int channels, IOutputSource* source,
                                                     IInputSink* sink) {
    pa_threaded_mainloop_lock(m_loop);
    const bool ready = EnsureContext();
    pa_threaded_mainloop_unlock(m_loop);
    if (!ready) {
        qWarning("No sound server answers; %s silently.", source ? "playing" : "recording");
        return nullptr;
    }
    auto stream = PulseAudioStream::Open(m_loop, m_context, rate, channels, source, sink);
    if (!stream) {
        qWarning("The sound server refused a %s stream; using silence.", source ? "playback" : "recording");
    }
    return stream;
}

} // namespace echoloop::engine
