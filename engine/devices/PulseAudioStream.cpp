/*
 * Connects one playback or record stream to the sound server and moves samples between it and a
 * source or sink. Open connects the stream corked and blocks until it is ready, and Start uncorks
 * it. From then on the main loop thread calls OnWrite to pull from the source or OnRead to feed
 * the sink. OnState installs a silent stream when a ready one fails, and HeardFrames then
 * continues from the frames written so far. The loop's lock guards that handover between the two
 * threads.
 */
#include "engine/devices/PulseAudioStream.h"

#include <algorithm>

#include <QtGlobal>

#include <pulse/pulseaudio.h>

#include "engine/devices/NullAudioStream.h"

namespace echoloop::engine {

namespace {

// Sent as minreq, the least the server should ask for at a time: smaller means more wakeups,
// larger means coarser refills of the target buffer.
constexpr int kOutputRequestMs = 10;
constexpr int kInputFragmentMs = 10;

void StateCallback(pa_stream*, void* self) {
    static_cast<PulseAudioStream*>(self)->OnState();
}

void WriteCallback(pa_stream*, size_t bytes, void* self) {
    static_cast<PulseAudioStream*>(self)->OnWrite(bytes);
}

void ReadCallback(pa_stream*, size_t, void* self) {
    static_cast<PulseAudioStream*>(self)->OnRead();
}

// Holds the main loop's lock for a scope on the GUI thread.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

// Rounds down to whole frames: 40 ms of 44100 Hz mono is 1764 frames, or 3528 bytes.
uint32_t MsToBytes(int ms, const pa_sample_spec& sampleFormat) {
    return uint32_t(pa_usec_to_bytes(pa_usec_t(ms) * 1000, &sampleFormat));
}

} // namespace

std::unique_ptr<PulseAudioStream> PulseAudioStream::Open(pa_threaded_mainloop* loop, pa_context* context,
                                                         int rate, int channels, IOutputSource* source,
                                                         IInputSink* sink) {
    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_S16LE;
    sampleFormat.rate = uint32_t(rate);
    sampleFormat.channels = uint8_t(channels);
    if (!pa_sample_spec_valid(&sampleFormat)) {
        return nullptr;
    }
    std::unique_ptr<PulseAudioStream> self(new PulseAudioStream(loop, rate, channels, source, sink));
    // Declared after self, so an early return releases the lock before self's destructor takes it
    // again.
    LoopLock lock(loop);
    self->m_stream =
        pa_stream_new(context, source ? "Echoloop playback" : "Echoloop recording", &sampleFormat, nullptr);
    if (!self->m_stream) {
        return nullptr;
    }
    pa_stream_set_state_callback(self->m_stream, &StateCallback, self.get());
    pa_buffer_attr attr{};
    // The value -1 leaves a field to the server's default.
    attr.maxlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    int connected;
    if (source) {
        attr.tlength = MsToBytes(kTargetLatencyMs, sampleFormat);
        attr.minreq = MsToBytes(kOutputRequestMs, sampleFormat);
        attr.fragsize = uint32_t(-1);
        pa_stream_set_write_callback(self->m_stream, &WriteCallback, self.get());
        pa_stream_set_underflow_callback(
            self->m_stream, [](pa_stream*, void*) { PulseAudioStream::OnUnderflow(); }, nullptr);
        // ADJUST_LATENCY makes tlength stand for the overall latency rather than this stream's
        // buffer alone. The two timing flags keep the clock read by HeardFrames current between
        // server updates. Corked, the stream asks the source for nothing that is heard before
        // Start.
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                             PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_START_CORKED);
        connected = pa_stream_connect_playback(self->m_stream, nullptr, &attr, flags, nullptr, nullptr);
    } else {
        attr.tlength = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = MsToBytes(kInputFragmentMs, sampleFormat);
        pa_stream_set_read_callback(self->m_stream, &ReadCallback, self.get());
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
        connected = pa_stream_connect_record(self->m_stream, nullptr, &attr, flags);
    }
    if (connected < 0) {
        return nullptr;
    }
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(self->m_stream);
        if (state == PA_STREAM_READY) {
            return self;
        }
        if (!PA_STREAM_IS_GOOD(state)) {
            return nullptr;
        }
        // Sleeps with the lock released until OnState signals; the stream passes through
        // intermediate states, so the state is checked again after each wakeup.
        pa_threaded_mainloop_wait(loop);
    }
}

PulseAudioStream::~PulseAudioStream() {
    if (m_stream) {
        LoopLock lock(m_loop);
        // The callbacks go before the disconnect: ending a ready stream would otherwise look to
        // OnState like a lost server, and it would start a fallback inside a dying object.
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        // A stream that has already failed or ended cannot be disconnected again; it only needs
        // its reference dropped.
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream))) {
            pa_stream_disconnect(m_stream);
        }
        pa_stream_unref(m_stream);
    }
    // No state callback can run any more, so the fallback is no longer shared.
    m_fallback.reset();
}

void PulseAudioStream::Start() {
    LoopLock lock(m_loop);
    if (pa_operation* operation = pa_stream_cork(m_stream, 0, nullptr, nullptr)) {
        // Drops only this reference; the uncork request still runs, and nobody waits for it.
        pa_operation_unref(operation);
    }
}

uint64_t PulseAudioStream::LatencyFrames() const {
    if (!m_source || Lost()) {
        return 0;
    }
    LoopLock lock(m_loop);
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(m_stream, &latency, &negative) < 0 || negative) {
        return 0;
    }
    // Microseconds become frames: 40000 at 44100 Hz gives 1764.
    return latency * uint64_t(m_rate) / 1000000;
}

uint64_t PulseAudioStream::HeardFrames() const {
    if (!m_source) {
        return 0;
    }
    LoopLock lock(m_loop);
    if (m_fallback) {
        // The source has already rendered everything written, so the silent stream carries on from
        // there: 44100 written before the loss and 4410 heard since give 48510.
        return m_writtenAtLoss + m_fallback->HeardFrames();
    }
    pa_usec_t played = 0;
    if (pa_stream_get_time(m_stream, &played) < 0) {
        return 0;
    }
    // The interpolated clock is an estimate, so it is capped at the frames actually handed to the
    // server.
    return std::min(played * uint64_t(m_rate) / 1000000, m_written.load(std::memory_order_acquire));
}

// A failure before the stream was ever ready is no loss: Open sees the bad state after the signal
// and returns null. m_ready tells the two cases apart.
void PulseAudioStream::OnState() {
    const pa_stream_state_t state = pa_stream_get_state(m_stream);
    if (state == PA_STREAM_READY) {
        m_ready = true;
    } else if (m_ready && !PA_STREAM_IS_GOOD(state) && !m_fallback) {
        // No more callbacks will come from the server: a silent stream takes over at once, so a
        // play in progress still comes to its end.
        qWarning("The sound server went away; playing and recording silently.");
        m_writtenAtLoss = m_written.load(std::memory_order_acquire);
        m_fallback = std::make_unique<NullAudioStream>(m_rate, m_channels, m_source, m_sink);
        m_fallback->Start();
        // Stored last with release order, so a thread that sees the stream as lost also sees the
        // finished handover.
        m_lost.store(true, std::memory_order_release);
    }
    pa_threaded_mainloop_signal(m_loop, 0);
}

void PulseAudioStream::OnWrite(size_t bytes) {
    const size_t frameBytes = size_t(m_channels) * sizeof(int16_t);
    while (bytes >= frameBytes) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(m_stream, &data, &size) < 0 || !data) {
            return;
        }
        // The server may offer more or less room than was asked for. With 4-byte frames, 1022
        // bytes hold 255 frames, and 1020 bytes are written; the loop asks again for the rest.
        const auto frames = uint32_t(std::min(size, bytes) / frameBytes);
        if (frames == 0) {
            // A begun write has to be either written or cancelled.
            pa_stream_cancel_write(m_stream);
            return;
        }
        auto* out = static_cast<int16_t*>(data);
        const uint32_t written = m_source->Render(out, frames);
        // Silence fills what the source left, so the stream stays fed after a sound ends. These
        // frames count in m_written too.
        std::fill(out + size_t(written) * size_t(m_channels), out + size_t(frames) * size_t(m_channels),
                  int16_t(0));
        pa_stream_write(m_stream, data, frames * frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        m_written.fetch_add(frames, std::memory_order_release);
        bytes -= frames * frameBytes;
    }
}

void PulseAudioStream::OnRead() {
    const size_t frameBytes = size_t(m_channels) * sizeof(int16_t);
    while (pa_stream_readable_size(m_stream) > 0) {
        const void* data = nullptr;
        size_t bytes = 0;
        // Zero bytes means the buffer is empty, and then there is no fragment to drop.
        if (pa_stream_peek(m_stream, &data, &bytes) < 0 || bytes == 0) {
            return;
        }
        // Null data with a length is a hole in the recording: nothing is captured, but it must
        // still be dropped to move on.
        if (data) {
            m_sink->Capture(static_cast<const int16_t*>(data), uint32_t(bytes / frameBytes));
        }
        pa_stream_drop(m_stream);
    }
}

} // namespace echoloop::engine
