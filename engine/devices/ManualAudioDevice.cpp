/*
 * Runs every started stream on the thread that calls Advance, under one mutex that guards the
 * stream list, the latency, the supplied input and the played samples. The opener owns a stream;
 * the device keeps a plain pointer that the stream's destructor takes out through Remove, so the
 * device must outlive its streams. Sources and sinks are called with the mutex held, so they must
 * not call the device or destroy a stream from there.
 */
#include "engine/devices/ManualAudioDevice.h"

#include <algorithm>

namespace echoloop::engine {

// Has either a source or a sink, the other being null; the source pointer decides the direction.
class ManualAudioDevice::Stream final : public IAudioStream {
public:
    Stream(ManualAudioDevice& device, int rate, int channels, IOutputSource* source, IInputSink* sink,
           uint64_t latency)
        : m_device(device), m_rate(rate), m_channels(channels), m_source(source), m_sink(sink),
          m_latency(latency) {}
    // Remove waits for the mutex, so an Advance in progress finishes first and later ones no
    // longer find this stream.
    ~Stream() override { m_device.Remove(this); }

    void Start() override { m_started = true; }
    uint64_t LatencyFrames() const override { return m_source ? m_latency : 0; }
    uint64_t HeardFrames() const override { return m_device.HeardFrames(*this); }
    uint64_t Rendered() const { return m_rendered; }

    // Called with the device's mutex held.
    void Advance(int ms, std::vector<int16_t>& input, size_t& inputRead, std::vector<int16_t>& played) {
        if (!m_started) {
            return;
        }
        // Fractions of a frame are dropped: at 44100 Hz, 10 ms give 441 frames and 1 ms gives 44.
        // A negative ms counts as 0.
        const uint64_t frames = uint64_t(m_rate) * uint64_t(std::max(ms, 0)) / 1000;
        std::vector<int16_t> buffer(frames * uint64_t(m_channels), 0);
        if (m_source) {
            const uint32_t written = m_source->Render(buffer.data(), uint32_t(frames));
            // Counts all frames asked for, even if the source wrote fewer, because the clock runs
            // on through silence. Only the written part goes into played.
            m_rendered += frames;
            played.insert(played.end(), buffer.begin(),
                          buffer.begin() + std::ptrdiff_t(written * m_channels));
            return;
        }
        const size_t available = input.size() - inputRead;
        // Counted in samples, not frames. With 300 left and 441 wanted, 300 are copied and the
        // other 141 stay zero. The read position belongs to the device, so several input streams
        // share out one supply.
        const size_t take = std::min(available, buffer.size());
        std::copy_n(input.begin() + std::ptrdiff_t(inputRead), take, buffer.begin());
        inputRead += take;
        m_sink->Capture(buffer.data(), uint32_t(frames));
    }

private:
    ManualAudioDevice& m_device;
    int m_rate;
    int m_channels;
    IOutputSource* m_source;
    IInputSink* m_sink;
    uint64_t m_latency;
    bool m_started = false;
    uint64_t m_rendered = 0;
};

ManualAudioDevice::ManualAudioDevice(uint64_t latencyFrames) : m_latency(latencyFrames) {}

ManualAudioDevice::~ManualAudioDevice() = default;

std::unique_ptr<IAudioStream> ManualAudioDevice::OpenOutput(int rate, int channels, IOutputSource& source) {
    std::lock_guard lock(m_mutex);
    auto stream = std::make_unique<Stream>(*this, rate, channels, &source, nullptr, m_latency);
    m_streams.push_back(stream.get());
    return stream;
}

std::unique_ptr<IAudioStream> ManualAudioDevice::OpenInput(int rate, int channels, IInputSink& sink) {
    std::lock_guard lock(m_mutex);
    auto stream = std::make_unique<Stream>(*this, rate, channels, nullptr, &sink, 0);
    m_streams.push_back(stream.get());
    return stream;
}

void ManualAudioDevice::Advance(int ms) {
    std::lock_guard lock(m_mutex);
    for (Stream* stream : m_streams) {
        stream->Advance(ms, m_input, m_inputRead, m_played);
    }
}

// Each output stream copies the latency when it is opened, so this affects only those opened
// later.
void ManualAudioDevice::SetOutputLatency(uint64_t frames) {
    std::lock_guard lock(m_mutex);
    m_latency = frames;
}

void ManualAudioDevice::SetInputSamples(std::vector<int16_t> samples) {
    std::lock_guard lock(m_mutex);
    m_input = std::move(samples);
    // New samples are read from their beginning, wherever the old ones had got to.
    m_inputRead = 0;
}

std::vector<int16_t> ManualAudioDevice::Played() const {
    std::lock_guard lock(m_mutex);
    return m_played;
}

void ManualAudioDevice::ClearPlayed() {
    std::lock_guard lock(m_mutex);
    m_played.clear();
}

int ManualAudioDevice::OpenStreams() const {
    std::lock_guard lock(m_mutex);
    return int(m_streams.size());
}

uint64_t ManualAudioDevice::HeardFrames(const Stream& stream) const {
    std::lock_guard lock(m_mutex);
    const uint64_t rendered = stream.Rendered();
    const uint64_t latency = stream.LatencyFrames();
    // With 441 frames rendered and a latency of 100, 341 have been heard. The comparison keeps the
    // unsigned subtraction from wrapping while less than the latency has been rendered.
    return rendered > latency ? rendered - latency : 0;
}

void ManualAudioDevice::Remove(Stream* stream) {
    std::lock_guard lock(m_mutex);
    std::erase(m_streams, stream);
}

} // namespace echoloop::engine
