/*
 * Runs one PortAudio callback stream that either pulls samples from a source or pushes them into a
 * sink. Open hands the new object's address to PortAudio, Start sets the callbacks going, and
 * OnAudio does the work on the audio thread. The frames counted there in m_rendered, less the
 * latency reported at opening, give HeardFrames. If the device will not start, a silent stream
 * gets the source and sink instead.
 */
#include "engine/devices/PortAudioStream.h"

#include <algorithm>
#include <cmath>

#include <QtGlobal>

#include <portaudio.h>

#include "engine/devices/NullAudioStream.h"

namespace echoloop::engine {

namespace {

int StreamCallback(const void* input, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                   PaStreamCallbackFlags, void* self) {
    static_cast<PortAudioStream*>(self)->OnAudio(input, output, frames);
    return paContinue;
}

} // namespace

std::unique_ptr<PortAudioStream> PortAudioStream::Open(int rate, int channels, IOutputSource* source,
                                                       IInputSink* sink) {
    const PaDeviceIndex index = source ? Pa_GetDefaultOutputDevice() : Pa_GetDefaultInputDevice();
    if (index == paNoDevice) {
        qWarning("No default sound %s device; using silence.", source ? "output" : "input");
        return nullptr;
    }
    const PaDeviceInfo* info = Pa_GetDeviceInfo(index);
    PaStreamParameters params{};
    params.device = index;
    params.channelCount = channels;
    params.sampleFormat = paInt16;
    // Output: the high default latency avoids underruns on loaded machines, and positions are
    // compensated for it. Input: the low one, since a capture start that lags costs the learner
    // the first words of a take (the callback only copies into a ring, so it keeps up).
    params.suggestedLatency =
        info ? (source ? info->defaultHighOutputLatency : info->defaultLowInputLatency) : 0.1;

    std::unique_ptr<PortAudioStream> stream(new PortAudioStream(rate, channels, source, sink));
    PaStream* handle = nullptr;
    const PaError error =
        Pa_OpenStream(&handle, sink ? &params : nullptr, source ? &params : nullptr, double(rate),
                      paFramesPerBufferUnspecified, paNoFlag, &StreamCallback, stream.get());
    if (error != paNoError) {
        qWarning("Cannot open the sound %s device (%s); using silence.", source ? "output" : "input",
                 Pa_GetErrorText(error));
        // m_stream is still null here, so the destructor has no handle to close.
        return nullptr;
    }
    stream->m_stream = handle;
    if (source) {
        if (const PaStreamInfo* streamInfo = Pa_GetStreamInfo(handle)) {
            // Seconds become frames: 0.05 s at 44100 Hz gives 2205.
            stream->m_latency = uint64_t(std::llround(std::max(0.0, streamInfo->outputLatency) * rate));
        }
    }
    return stream;
}

PortAudioStream::~PortAudioStream() {
    if (!m_stream) {
        return;
    }
    // Abort drops the buffers still pending instead of playing them out. Once it returns the
    // callback no longer runs, so the members can go.
    Pa_AbortStream(m_stream);
    Pa_CloseStream(m_stream);
}

void PortAudioStream::Start() {
    const PaError error = Pa_StartStream(m_stream);
    if (error == paNoError) {
        return;
    }
    qWarning("Cannot start the sound stream (%s); using silence.", Pa_GetErrorText(error));
    m_fallback = std::make_unique<NullAudioStream>(m_rate, m_channels, m_source, m_sink);
    m_fallback->Start();
}

uint64_t PortAudioStream::HeardFrames() const {
    if (m_fallback) {
        return m_fallback->HeardFrames();
    }
    const uint64_t rendered = m_rendered.load(std::memory_order_acquire);
    // Until more than one latency has been rendered nothing counts as heard, which also keeps the
    // subtraction from wrapping: 1000 rendered with a latency of 2205 gives 0.
    return rendered > m_latency ? rendered - m_latency : 0;
}

void PortAudioStream::OnAudio(const void* input, void* output, unsigned long frames) {
    if (m_source) {
        auto* out = static_cast<int16_t*>(output);
        const uint32_t written = m_source->Render(out, uint32_t(frames));
        std::fill(out + size_t(written) * m_channels, out + size_t(frames) * m_channels, int16_t(0));
        // Counts the whole buffer, padding included, because this is the stream's clock and not
        // the source's progress.
        m_rendered.fetch_add(frames, std::memory_order_release);
        return;
    }
    if (input) {
        m_sink->Capture(static_cast<const int16_t*>(input), uint32_t(frames));
    }
}

} // namespace echoloop::engine
