#include "engine/devices/Transport.h"

#include <algorithm>

#include "engine/devices/CaptureRing.h"
#include "engine/devices/IAudioDevice.h"
#include "engine/devices/OutputSwitch.h"
#include "engine/devices/PcmOutputSource.h"

namespace echoloop::engine {

Transport::Transport(IAudioDevice& device) : m_device(device), m_switch(std::make_unique<OutputSwitch>()) {}

Transport::~Transport() {
    Release();
}

void Transport::Prepare(int rate, int channels) {
    if (m_output && !m_output->Lost() && rate == m_outputRate && channels == m_outputChannels) {
        return;
    }
    EndPlay();
    // The stream goes first: once it is destroyed its callback no longer runs.
    m_output.reset();
    m_output = m_device.OpenOutput(rate, channels, *m_switch);
    m_outputRate = rate;
    m_outputChannels = channels;
    m_output->Start();
}

void Transport::Release() {
    m_keepInput = false;
    Stop();
    m_output.reset();
    m_outputRate = 0;
    m_outputChannels = 0;
}

void Transport::EndPlay() {
    m_switch->Set(nullptr);
    m_source.reset();
}

void Transport::CloseInput() {
    m_input.reset();
    m_ring.reset();
    m_inputRate = 0;
    m_inputChannels = 0;
}

void Transport::OpenInput(int rate, int channels) {
    if (m_input && !m_input->Lost() && rate == m_inputRate && channels == m_inputChannels) {
        return;
    }
    CloseInput();
    m_ring = std::make_unique<CaptureRing>(uint64_t(rate) * kCaptureSeconds, channels, m_inputGain);
    m_input = m_device.OpenInput(rate, channels, *m_ring);
    m_inputRate = rate;
    m_inputChannels = channels;
    m_input->Start();
}

void Transport::KeepInputOpen(bool open, int rate, int channels) {
    m_keepInput = open;
    if (open) {
        OpenInput(rate, channels);
    } else if (m_state != TransportState::Recording) {
        CloseInput();
    }
}

void Transport::Play(PcmPtr pcm, uint64_t start, uint64_t end) {
    Stop();
    end = std::min(end, pcm->frames());
    start = std::min(start, end);
    m_playStart = start;
    m_playEnd = end;
    Prepare(pcm->rate(), pcm->channels());
    m_source = std::make_unique<PcmOutputSource>(std::move(pcm), start, end, m_outputGain);
    m_switch->Set(m_source.get());
    m_state = TransportState::Playing;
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
    EndPlay();
    m_state = TransportState::Paused;
}

void Transport::Stop() {
    EndPlay();
    if (!m_keepInput) {
        CloseInput();
    }
    m_take.clear();
    m_state = TransportState::Idle;
}

void Transport::Record(int rate, int channels) {
    Stop();
    OpenInput(rate, channels);
    // A kept stream has been capturing all along: the take starts with what arrives from now on.
    m_ring->DrainInto(m_dropped);
    m_dropped.clear();
    m_takeStart = m_ring->Captured();
    m_state = TransportState::Recording;
}

std::vector<int16_t> Transport::FinishRecording() {
    if (m_state != TransportState::Recording) {
        return {};
    }
    if (!m_keepInput) {
        m_input.reset(); // no more frames arrive: the drain below takes the last of them
    }
    m_ring->DrainInto(m_take);
    std::vector<int16_t> take = std::move(m_take);
    Stop();
    return take;
}

bool Transport::TakeLossNotice() {
    const bool lost = (m_output && m_output->Lost()) || (m_input && m_input->Lost());
    if (!lost) {
        m_lossNoticed = false;
        return false;
    }
    if (m_lossNoticed) {
        return false;
    }
    m_lossNoticed = true;
    return true;
}

bool Transport::Poll() {
    if (m_state == TransportState::Recording) {
        m_ring->DrainInto(m_take);
        return false;
    }
    if (m_ring) { // kept open between takes: what it hears now is nobody's take
        m_ring->DrainInto(m_dropped);
        m_dropped.clear();
    }
    // A play is over once its last frame is on its way to the speaker: the stream stays open and
    // keeps its depth, so a play that follows is heard exactly as long after this one's end as it
    // was started after this moment. Waiting for the last frame to be heard would add the output
    // latency to every pause.
    if (m_state == TransportState::Playing && m_source->Finished()) {
        EndPlay();
        m_state = TransportState::Idle;
        return true;
    }
    return false;
}

uint64_t Transport::LatencyFrames() const {
    return m_output ? m_output->LatencyFrames() : 0;
}

uint64_t Transport::Heard() const {
    const uint64_t startFrame = m_switch->StartFrame();
    if (startFrame == OutputSwitch::kNotStarted) {
        return 0;
    }
    const uint64_t heard = m_output->HeardFrames();
    return heard > startFrame ? heard - startFrame : 0;
}

uint64_t Transport::Position() const {
    switch (m_state) {
    case TransportState::Playing:
        return m_playStart + std::min(Heard(), m_playEnd - m_playStart);
    case TransportState::Paused:
        return m_pausedAt;
    case TransportState::Recording:
        return m_ring->Captured() - m_takeStart;
    case TransportState::Idle:
        break;
    }
    return 0;
}

} // namespace echoloop::engine
