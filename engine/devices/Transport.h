#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

class IAudioDevice;
class IAudioStream;
class PcmOutputSource;
class CaptureRing;
class OutputSwitch;

enum class TransportState { Idle = 0, Playing = 1, Recording = 2, Paused = 3 };

// Plays, pauses and records for one instance through the shared device. It never touches the
// instance's content: a play reads the buffer it was given, a take is handed back when recording
// ends. Its output stream stays open between plays (fed silence), so a play starts without
// opening anything; the end of a play and the position come from what the stream has heard.
// All methods: GUI thread.
class Transport {
public:
    explicit Transport(IAudioDevice& device);
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    /// Opens the output stream for rate and channels ahead of the first play.
    void Prepare(int rate, int channels);
    /// Stops and closes every stream.
    void Release();
    /// Plays frames [start, end) of pcm; whatever ran before is stopped (a take is discarded).
    void Play(PcmPtr pcm, uint64_t start, uint64_t end);
    /// Playing: the play now ends at frame end instead (earlier or later, never before its start);
    /// an end the listener has already passed ends it at once (Poll reports it). Other states:
    /// nothing.
    void MoveEnd(uint64_t end);
    /// Playing -> paused at the audible frame. Other states: nothing.
    void Pause();
    /// Back to idle; a take in progress is discarded (use FinishRecording to keep it).
    void Stop();
    /// Starts capturing from the input device at rate Hz and channels. With the input kept open at
    /// that format the take starts at once, from the frames arriving now.
    void Record(int rate, int channels);
    /// Keeps the input stream open between takes (true) at rate and channels, so a take loses
    /// nothing to opening the device; what it captures between takes is dropped. False closes it
    /// once no take runs.
    void KeepInputOpen(bool open, int rate, int channels);
    /// Whether an input stream is open now (a take, or kept open between takes).
    bool InputOpen() const { return m_input != nullptr; }
    /// Ends recording and returns the take, interleaved. Empty unless recording.
    std::vector<int16_t> FinishRecording();

    /// Collects captured input and notices a play that has ended: all of it handed to the device
    /// (the state then turns idle; its last frames are still heard for LatencyFrames). Returns
    /// true exactly once per play that ran to its end.
    bool Poll();
    /// True exactly once after an open stream lost its device (the sound server went away); the
    /// streams then run silently and the next play or take opens new ones.
    bool TakeLossNotice();
    TransportState State() const { return m_state; }
    /// Playing: the frame being heard now (output latency compensated), in [start, end].
    /// Paused: where it paused. Recording: frames captured so far. Idle: 0.
    uint64_t Position() const;
    /// The output stream's latency now, frames; 0 without a stream.
    uint64_t LatencyFrames() const;
    /// The range of the current or paused play.
    uint64_t PlayStart() const { return m_playStart; }
    uint64_t PlayEnd() const { return m_playEnd; }

    /// Output and input gains, 0..1, applied inside the streams.
    void SetOutputGain(float gain) { m_outputGain.store(gain); }
    void SetInputGain(float gain) { m_inputGain.store(gain); }

private:
    void EndPlay();
    void CloseInput();
    void OpenInput(int rate, int channels);
    uint64_t Heard() const;

    static constexpr uint64_t kCaptureSeconds = 20;

    IAudioDevice& m_device;
    TransportState m_state = TransportState::Idle;
    std::atomic<float> m_outputGain{1.0f};
    std::atomic<float> m_inputGain{1.0f};
    std::unique_ptr<OutputSwitch> m_switch;
    std::unique_ptr<IAudioStream> m_output;
    int m_outputRate = 0;
    int m_outputChannels = 0;
    std::unique_ptr<PcmOutputSource> m_source;
    std::unique_ptr<CaptureRing> m_ring;
    std::unique_ptr<IAudioStream> m_input;
    bool m_keepInput = false;
    int m_inputRate = 0;
    int m_inputChannels = 0;
    uint64_t m_takeStart = 0; // frames the ring had captured when the take began
    bool m_lossNoticed = false;
    std::vector<int16_t> m_dropped; // between takes, reused
    uint64_t m_playStart = 0;
    uint64_t m_playEnd = 0;
    uint64_t m_pausedAt = 0;
    std::vector<int16_t> m_take;
};

} // namespace echoloop::engine
