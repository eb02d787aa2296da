// Takes of the learner's voice: recording by hand and in the pause after each play, the voice
// check, replay, and the take volume.
#include <algorithm>

#include <QCoreApplication>
#include <QSlider>

#include "engine/IFileInfo.h"
#include "engine/IMixerLine.h"
#include "engine/ISelection.h"
#include "engine/ISoundPlayer.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/core/StatusPanes.h"
#include "player/core/ViewTimerIds.h"
#include "recording/core/Microphone.h"
#include "recording/core/VoiceCheck.h"

using echoloop::engine::ISelection;

namespace EditorState = echoloop::engine::EditorState;
namespace PlayState = echoloop::player::PlayState;
namespace StatusPane = echoloop::player::StatusPane;
namespace ViewTimer = echoloop::player::ViewTimer;

// Empties the recorder and starts a new take. Delete works on the selection, so the selection is
// first stretched over the whole previous take.
void CRizeDUZuzerIvazidView::StartTake(bool withPrompt) {
    // A take still running (a manual one, say) ends first: a recording instance cannot be emptied.
    m_recorder->Stop();
    ISelection& selection = m_recorder->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(0);
    selection.SetSelEnd(selection.GetLength());
    m_recorder->Delete();
    // The prompt is started before recording begins, and only when the caller asks for it, the
    // setting is on and there is a sound service.
    if (withPrompt && m_recordPrompt && m_services.sounds) {
        m_services.sounds->PlayResource("WAVE_START");
    }
    BeginRecording();
}

void CRizeDUZuzerIvazidView::BeginRecording() {
    m_recorder->Record(1);
    m_recording = 1;
    SetPane(StatusPane::PlayStatus, QCoreApplication::translate("StatusPane", "录音"));
}

// Works out from the view's present state whether the input has to stay open. It can be called
// after any change to that state, since the recorder and the frame are told only when the answer
// differs from the last one.
void CRizeDUZuzerIvazidView::SyncMicrophone() {
    echoloop::recording::MicrophoneNeed need;
    need.fileLoaded = m_fileLoaded != 0;
    need.followRead = m_followRead != 0;
    need.pausePercent = m_pausePercent;
    need.adjustingTakeVolume = m_adjustRecVolume != 0;
    const bool open = echoloop::recording::KeepsMicrophoneOpen(need);
    if (open == m_microphoneKept) {
        return;
    }
    m_microphoneKept = open;
    m_recorder->KeepInputOpen(open);
    if (m_services.frame) {
        m_services.frame->ShowMicrophoneOpen(open);
    }
}

void CRizeDUZuzerIvazidView::StopRecorder() {
    if (m_recorder->GetState() != EditorState::Idle) {
        m_recorder->Stop();
        m_recording = 0;
    }
    // Done even when the recorder is idle: ReplayTake leaves the output line at the take volume,
    // and a replay that ended by itself has not put it back.
    m_recorder->GetOutputLine().SetVolume(m_volume);
}

// Leaves the output line at m_recVolume; StopRecorder or RestoreRecorderVolume returns it to
// m_volume.
void CRizeDUZuzerIvazidView::ReplayTake() {
    m_recorder->GetOutputLine().SetVolume(m_recVolume);
    m_recorder->Play(1);
    m_recording = 0;
    SetPane(StatusPane::PlayStatus, QCoreApplication::translate("StatusPane", "回放"));
}

void CRizeDUZuzerIvazidView::RestoreRecorderVolume() {
    m_recorder->GetOutputLine().SetVolume(m_volume);
}

// Ends a follow-read take and replays it if it holds a voice. The recorder is stopped first, so
// the length read afterwards is final. A take for which FollowTakeWindow gives no window is
// dropped without a replay.
void CRizeDUZuzerIvazidView::FinishFollowTake() {
    StopRecorder();
    ISelection& selection = m_recorder->GetSelection();
    const uint32_t length = selection.GetLength();
    const auto window = echoloop::recording::FollowTakeWindow(length);
    if (!window) {
        return;
    }
    selection.SetSelectionMode(true);
    selection.SetSelStart(window->start);
    selection.SetSelEnd(window->end);
    bool voiced;
    {
        // The selection covers just the test window here, and the inner block lets go of the
        // samples before the selection is changed again.
        const auto samples = m_recorder->GetSamples(window->n);
        voiced = echoloop::recording::HasVoice(samples->data(), static_cast<uint32_t>(samples->size()));
    }
    // A pause in which nobody spoke is neither replayed nor announced to the features.
    if (!voiced) {
        return;
    }
    // From the test window to the take proper: all but the first kTakeLeadIn. This comes before
    // the features are told, so they find the selection already set.
    selection.SetSelStart(kTakeLeadIn);
    selection.SetSelEnd(selection.GetLength());
    for (const auto& feature : m_features) {
        feature->TakeRecorded();
    }
    ReplayTake();
}

void CRizeDUZuzerIvazidView::OnRecordToggle() {
    if (m_playState == PlayState::Playing) {
        PausePlayback();
    }
    // Flipped before the recorder is stopped, so the new value picks the branch: on starts a take,
    // off replays the one just ended.
    m_recording = !m_recording;
    m_recorder->Stop();
    if (m_recording) {
        StartTake(false);
    } else {
        ReplayTake(); // a manual take is always played back, voiced or not
    }
}

void CRizeDUZuzerIvazidView::OnReplay() {
    // Playback is paused first, so that the recording and the take do not sound together.
    if (m_playState == PlayState::Playing) {
        PausePlayback();
    }
    m_recorder->Stop();
    ReplayTake();
}

void CRizeDUZuzerIvazidView::OnFollowReadToggle() {
    m_followRead = !m_followRead;
    m_toldPauseTooShort = false;
    // Follow-read switched off in repeat mode also ends a take that is still running.
    if (!m_followRead && m_repeatMode) {
        StopRecorder();
    }
}

void CRizeDUZuzerIvazidView::OnRecordVolumeMode() {
    m_adjustRecVolume = !m_adjustRecVolume;
    // One slider serves both volumes. Without the blocker, setValue would signal a change as if
    // the learner had moved it.
    QSignalBlocker block(m_volumeSlider);
    if (m_adjustRecVolume) {
        OnStop();
        m_followReadSaved = m_followRead;
        m_volumeSlider->setValue(m_recVolume);
        m_timers->SetTimer(ViewTimer::Blink, ViewTimer::kBlinkPeriodMs);
    } else {
        m_timers->KillTimer(ViewTimer::Blink);
        // Follow-read returns to its value on entry, so a change made during the adjustment does
        // not outlast it.
        m_followRead = m_followReadSaved;
        m_volumeSlider->setValue(m_volume);
    }
}
