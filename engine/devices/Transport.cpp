#include "engine/devices/Transport.h"

#include <algorithm>

#include "engine/devices/CaptureRing.h"
#include "engine/devices/IAudioDevice.h"
#include "engine/devices/PcmOutputSource.h"

namespace echoloop::engine {

Transport::Transport(IAudioDevice& device) : m_device(device) {}

Transport::~Transport() {
    CloseStreams();
}

void Transport::CloseStreams() {
    // The stream goes first: once it is destroyed its callback no longer runs.
    m_stream.reset();
    m_source.reset();
    m_ring.reset();
}

void Transport::Play(PcmPtr pcm, uint64_t start, uint64_t end) {
    Stop();
    end = std::min(end, pcm->frames());
    start = std::min(start, end);
    m_playStart = start;
    m_playEnd = end;
    const int rate = pcm->rate();
    const int channels = pcm->channels();
    m_source = std::make_unique<PcmOutputSource>(std::move(pcm), start, end, m_outputGain);
    m_stream = m_device.OpenOutput(rate, channels, *m_source);
    m_latency = m_stream->LatencyFrames();
    m_source->SetTail(m_latency);
    m_state = TransportState::Playing;
    m_stream->Start();
}

void Transport::MoveEnd(uint64_t end) {
    if (m_state != TransportState::Playing) {
        return;
    }
    m_source->SetEnd(end);
    m_playEnd = m_source->End();
}

void Transport::Pause() {
    if (m_state != TransportState::Playing) {
        return;
    }
    m_pausedAt = Position();
    CloseStreams();
    m_state = TransportState::Paused;
}

void Transport::Stop() {
    CloseStreams();
    m_take.clear();
    m_state = TransportState::Idle;
}

void Transport::Record(int rate, int channels) {
    Stop();
    m_ring = std::make_unique<CaptureRing>(uint64_t(rate) * kCaptureSeconds, channels, m_inputGain);
    m_stream = m_device.OpenInput(rate, channels, *m_ring);
    m_state = TransportState::Recording;
    m_stream->Start();
}

std::vector<int16_t> Transport::FinishRecording() {
    if (m_state != TransportState::Recording) {
        return {};
    }
    m_stream.reset();
    m_ring->DrainInto(m_take);
    std::vector<int16_t> take = std::move(m_take);
    Stop();
    return take;
}

bool Transport::Poll() {
    if (m_state == TransportState::Recording) {
        m_ring->DrainInto(m_take);
        return false;
    }
    if (m_state == TransportState::Playing && m_source->Finished()) {
        CloseStreams();
        m_state = TransportState::Idle;
        return true;
    }
    return false;
}

uint64_t Transport::Position() const {
    switch (m_state) {
    case TransportState::Playing: {
        const uint64_t emitted = m_source->Emitted();
        const uint64_t heard = emitted > m_latency ? emitted - m_latency : 0;
        return m_playStart + std::min(heard, m_playEnd - m_playStart);
    }
    case TransportState::Paused:
        return m_pausedAt;
    case TransportState::Recording:
        return m_ring->Captured();
    case TransportState::Idle:
        break;
    }
    return 0;
}

} // namespace echoloop::engine
