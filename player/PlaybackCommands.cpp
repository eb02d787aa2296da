// Playback and repeat commands: play/pause, stop, stepping, back to start, repeat mode, speed.
#include <algorithm>

#include <QCoreApplication>

#include "engine/IEffects.h"
#include "engine/IFileInfo.h"
#include "engine/ISelection.h"
#include "player/CIterateDialog.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "player/core/RepeatMath.h"
#include "player/core/SentenceWalk.h"
#include "player/core/StatusPanes.h"
#include "player/core/ViewTimerIds.h"
#include "settings/ISettingsStore.h"

using echoloop::engine::ISelection;
namespace EditorState = echoloop::engine::EditorState;
namespace PlayState = echoloop::player::PlayState;
namespace StatusPane = echoloop::player::StatusPane;
namespace ViewTimer = echoloop::player::ViewTimer;

namespace {
constexpr int64_t kNormalModeStep = 105000; // frames a step moves without marks
}

// Two players share this command: at speed 100 the editor's own playback with m_playState, at
// another speed the speed player with m_speedPlayState. In either, only a start from Stopped
// clears the repetition count; pausing and resuming keep it.
void CRizeDUZuzerIvazidView::OnPlayPause() {
    if (m_fileLoaded) {
        if (m_speed == 100) {
            switch (m_playState) {
            case PlayState::Playing:
                PausePlayback();
                break;
            case PlayState::Stopped:
                m_repeatCount = 0;
                StopRecorder();
                StartPlayback();
                break;
            case PlayState::Paused:
                StopRecorder();
                ResumePlayback();
                break;
            }
            SetPane(StatusPane::PlayStatus, m_playState == PlayState::Paused
                                                ? QCoreApplication::translate("StatusPane", "暂停")
                                                : QCoreApplication::translate("StatusPane", "播放"));
        } else {
            switch (m_speedPlayState) {
            case PlayState::Playing:
                m_speedPlayer->Pause();
                m_speedPlayState = PlayState::Paused;
                m_idle = 1;
                break;
            case PlayState::Stopped:
                m_repeatCount = 0;
                StopRecorder();
                // Plays what the speed player already holds: the copy StretchSentenceCopy put
                // there, called by PlaySentenceAtSpeed or ReturnTo.
                m_speedPlayer->Play(1);
                m_speedPlayState = PlayState::Playing;
                m_idle = 0;
                break;
            case PlayState::Paused:
                StopRecorder();
                m_speedPlayer->Resume();
                m_speedPlayState = PlayState::Playing;
                m_idle = 0;
                break;
            }
            SetPane(StatusPane::PlayStatus, m_speedPlayState == PlayState::Paused
                                                ? QCoreApplication::translate("StatusPane", "暂停")
                                                : QString::number(m_speed) + "%");
        }
        FollowSentenceInList(0);
        return;
    }
    if (m_playlist->PlayableCount() > 0) {
        m_playlist->StartAtPosition();
    }
}

void CRizeDUZuzerIvazidView::OnStop() {
    StopPlayback();
    m_speedPlayer->Stop();
    m_speedPlayState = PlayState::Stopped;
    StopRecorder();
    if (m_repeatMode) {
        if (m_markCount == 0) {
            m_selection->SetSelStart(0);
            m_selection->SetSelEnd(m_selection->GetLength());
        } else {
            m_sentence = 1;
            if (!m_regionIds.isEmpty()) {
                m_selection->SelectRegion(m_regionIds[0]);
            }
            KillTimerIfRunning(ViewTimer::Pause);
            m_pauseDone = m_pauseRunning = 0;
        }
    }
    m_selection->SetSelectionMode(m_repeatMode != 0);
    m_selection->SetPosition(0);
    FollowSentenceInList(0);
    SetPane(StatusPane::PlayStatus, "");
}

void CRizeDUZuzerIvazidView::StepSentence(bool backward) {
    if (!m_fileLoaded) {
        return; // nothing to step through, and no tick would ever end the play it starts
    }
    // Read before playback stops, so the step is measured from where the learner was listening.
    const uint32_t p = m_selection->GetPosition();
    StopPlayback();
    StopRecorder();
    m_speedPlayer->Stop();
    m_speedPlayState = PlayState::Stopped;

    if (m_repeatMode) {
        m_sentence = echoloop::player::NextSentenceInWalk(m_sentence, backward, m_markCount, m_replayList);
        // Sentences count from 1 and region ids from 0: sentence 3 selects m_regionIds[2]. A
        // sentence without a region leaves the selection as it was.
        if (m_markCount > 0 && m_sentence - 1 < m_regionIds.size()) {
            m_selection->SelectRegion(m_regionIds[m_sentence - 1]);
        }
        m_repeatCount = 0;
        // The speed player's copy holds the sentence just left; clearing the flag makes
        // StretchSentenceCopy take the new one before the next play at another speed.
        m_clipCopied = 0;
        if (!m_globalSpeed) {
            m_speed = 100;
        }
        KillTimerIfRunning(ViewTimer::Pause);
        m_pauseDone = m_pauseRunning = 0;
    } else {
        m_selection->SetSelectionMode(false);
        if (m_markCount >= 3) {
            // k counts from 1, so m_marks[k - 1] is where the current sentence starts. With k = 2
            // and four marks, forward goes to m_marks[2] and backward to m_marks[0]. A forward
            // step goes no further than the last mark, a backward step from the first sentence no
            // further than m_marks[0].
            const int k = FindSentence(p);
            uint32_t target;
            if (!backward) {
                target = m_marks[std::min(k, m_markCount - 1)];
            } else {
                target = k >= 2 ? m_marks[k - 2] : m_marks[0];
            }
            m_selection->SetPosition(target);
        } else {
            // Signed 64-bit, since a step back may go below zero: from 50000 it gives -55000,
            // which becomes 1. A step past the end also lands on 1: from 150000 in a recording of
            // 200000, forward gives 255000.
            int64_t target = int64_t(p) + (backward ? -kNormalModeStep : kNormalModeStep);
            if (target > int64_t(m_selection->GetLength()) || target < 1) {
                target = 1;
            }
            m_selection->SetPosition(static_cast<uint32_t>(target));
        }
    }

    PlayAgain();
    FollowSentenceInList(m_services.frame && m_services.frame->IsSplitDisplay() ? 0 : 1);
}

void CRizeDUZuzerIvazidView::OnBackToSentenceStart() {
    if (!m_fileLoaded) {
        return;
    }
    const uint32_t p = m_selection->GetPosition();
    StopPlayback();
    KillTimerIfRunning(ViewTimer::Subtitle);
    StopRecorder();
    if (!m_repeatMode) {
        if (m_markCount > 2) {
            const int k = FindSentence(p);
            m_selection->SetPosition(k > 0 ? m_marks[k - 1] : 0);
        }
        StartPlayback();
        return;
    }
    // The replay that follows counts the play again, so this one must not use up a repetition.
    m_repeatCount -= 1;
    KillTimerIfRunning(ViewTimer::Pause);
    m_pauseRunning = m_pauseDone = 0;
    PlayAgain();
}

void CRizeDUZuzerIvazidView::OnRepeatToggle() {
    m_repeatMode = !m_repeatMode;
    m_replayList.clear(); // replaying the mistakes is a way of repeating: it ends with it
    StopRecorder();
    m_speedPlayer->Stop();
    m_speedPlayState = PlayState::Stopped;
    if (!m_fileLoaded && m_playlist->PlayableCount() > 0) {
        m_playlist->StartAtPosition();
    }
    // StartAtPosition may have opened a file, so the flag is tested again; with still nothing
    // open, there is nothing to select or play.
    if (!m_fileLoaded) {
        return;
    }
    if (m_repeatMode) {
        SelectCurrentSentence();
    } else {
        m_selection->SetSelectionMode(false);
        // Another speed plays only in repeat mode: PlaySentenceAtSpeed returns at once outside it,
        // so a speed left at 80 would make PlayAgain silent.
        m_speed = 100;
    }
    if (m_playState == PlayState::Paused) {
        ResumePlayback();
    } else {
        StartPlayback();
    }
    SetPane(StatusPane::PlayStatus, QCoreApplication::translate("StatusPane", "播放"));
}

// Turns the cursor's position into what is repeated: the sentence around it, or the whole
// recording when there are no marks. Both start the repetition count anew. Outside repeat mode
// only the subtitle timer is started.
void CRizeDUZuzerIvazidView::SelectCurrentSentence() {
    if (!m_repeatMode) {
        StartSubtitleTimer();
        return;
    }
    m_selection->SetSelectionMode(true);
    if (m_markCount == 0) {
        m_repeatCount = 0;
        m_selection->SetSelStart(0);
        m_selection->SetSelEnd(m_selection->GetLength());
        m_selection->SetPosition(0);
    } else {
        const int k = std::max(1, FindSentence(m_selection->GetPosition()));
        m_sentence = k;
        m_repeatCount = 0;
        if (k - 1 < m_regionIds.size()) {
            m_selection->SelectRegion(m_regionIds[k - 1]);
        }
    }
    m_clipCopied = 0;
    if (!m_globalSpeed) {
        m_speed = 100;
    }
    if (m_speedPlayer->GetState() != EditorState::Idle) {
        m_speedPlayer->Stop();
        m_speedPlayState = PlayState::Stopped;
        PlayAgain();
    }
    StartSubtitleTimer();
}

void CRizeDUZuzerIvazidView::OnSpeedStep(bool faster) {
    if (!m_repeatMode || m_markCount == 0) {
        return;
    }
    // No copy yet means there is no stretched version of this sentence, so stepping starts from
    // 100, unless m_globalSpeed carries the speed from sentence to sentence.
    if (!m_clipCopied && !m_globalSpeed) {
        m_speed = 100;
    }
    const echoloop::player::SpeedStep step = faster ? echoloop::player::FasterSpeed(m_speed, m_speedStep)
                                                    : echoloop::player::SlowerSpeed(m_speed, m_speedStep);
    m_speed = step.speed;
    if (step.stepped) {
        m_tempoApplied = 0;
    }
    // PlaySentenceAtSpeed counts its play, so one is taken off first: a count of 2 goes to 1 and
    // back to 2, and trying another speed costs no repetition. A count of 0 is left alone rather
    // than made negative.
    if (m_repeatCount > 0) {
        m_repeatCount -= 1;
    }
    PlaySentenceAtSpeed(true);
}

// Does nothing outside repeat mode or without marks. Otherwise it stops both players and the
// recorder, then leaves speed 100 to StartPlayback and plays any other speed from the stretched
// copy, counting that play itself.
void CRizeDUZuzerIvazidView::PlaySentenceAtSpeed(bool showStatus) {
    if (!m_repeatMode || m_markCount == 0) {
        return;
    }
    if (m_speedPlayer->GetState() != EditorState::Idle) {
        m_speedPlayer->Stop();
        m_speedPlayState = PlayState::Stopped;
    }
    StopPlayback();
    StopRecorder();
    if (m_speed == 100) {
        StartPlayback();
        return;
    }
    StretchSentenceCopy();
    m_speedPlayer->Play(1);
    m_repeatCount += 1;
    m_speedPlayState = PlayState::Playing;
    m_idle = 0;
    StartSubtitleTimer();
    if (showStatus) {
        SetPane(StatusPane::PlayStatus, QString::number(m_speed) + "%");
    }
}

// m_clipCopied says the sentence has been copied, m_tempoApplied that the copy has been stretched
// to m_speed. A new sentence needs both steps, a new speed only the second, a mere replay neither.
// The sentence must be selected in the editor beforehand, as Copy is given no range.
void CRizeDUZuzerIvazidView::StretchSentenceCopy() {
    if (!m_clipCopied) {
        m_editor->Copy();
        m_clipCopied = 1;
        m_tempoApplied = 0;
    }
    if (!m_tempoApplied) {
        ISelection& speedSelection = m_speedPlayer->GetSelection();
        speedSelection.SetSelectionMode(true);
        speedSelection.SetSelStart(0);
        speedSelection.SetSelEnd(speedSelection.GetLength());
        // The selection covers all the speed player holds, so the unstretched clip replaces the
        // earlier result. Going from 80 to 60 thus stretches the original to 60, not the 80
        // version once more.
        m_speedPlayer->Paste();
        m_speedPlayer->GetEffects().SetTempo(static_cast<float>(m_speed));
        // The stretched copy is longer or shorter than the pasted one: play all of it.
        speedSelection.SetSelStart(0);
        speedSelection.SetSelEnd(speedSelection.GetLength());
        m_tempoApplied = 1;
    }
}

void CRizeDUZuzerIvazidView::PlayAgain() {
    if (m_speed == 100) {
        StartPlayback();
    } else {
        PlaySentenceAtSpeed(true);
    }
}

void CRizeDUZuzerIvazidView::OnRepeatSettings() {
    CIterateDialog dialog(m_repeatTimes, m_pausePercent, this);
    if (m_services.prompts->RunDialog(dialog)) {
        m_repeatTimes = dialog.Times();
        m_pausePercent = dialog.Interval();
        m_services.settings->Write(Keys::IterateTimes, m_repeatTimes);
        m_services.settings->Write(Keys::IterateInterval, m_pausePercent);
    }
    m_labelEditActive = 0;
}

echoloop::resume::PlayerPlace CRizeDUZuzerIvazidView::CurrentPlace() const {
    echoloop::resume::PlayerPlace now;
    now.sentence = m_sentence;
    // Marks are the borders of sentences: 5 marks enclose 4. The max keeps a recording without
    // marks at 0 instead of -1.
    now.sentenceCount = std::max(0, m_markCount - 1);
    now.speed = m_speed;
    now.repeatMode = m_repeatMode != 0;
    now.cursor = m_selection->GetPosition();
    now.length = m_selection->GetLength();
    return now;
}

// Puts the player back at a kept place without starting playback. Speed and both copy flags are
// reset first, and place.speed is taken over only once its sentence is selected; in normal mode,
// or when the sentence has no region, the speed stays 100.
void CRizeDUZuzerIvazidView::ReturnTo(const echoloop::resume::ResumePlace& place) {
    m_repeatMode = place.repeatMode ? 1 : 0;
    m_sentence = place.sentence;
    m_repeatCount = 0;
    m_speed = 100;
    m_clipCopied = 0;
    m_tempoApplied = 0;
    m_selection->SetSelectionMode(m_repeatMode != 0);
    if (!m_repeatMode) {
        m_selection->SetPosition(place.cursor);
    } else if (m_markCount > 1 && m_sentence - 1 < m_regionIds.size()) {
        // Selecting the sentence puts the cursor at its start, so a later look-up from the cursor
        // finds this sentence again.
        m_selection->SelectRegion(m_regionIds[m_sentence - 1]);
        m_speed = place.speed;
        if (m_speed != 100) {
            StretchSentenceCopy(); // ready to play at this speed, as it was
        }
    } else {
        // Repeat mode, but the kept sentence has no region now: the whole recording is selected
        // from its start, and place.cursor is not used.
        m_selection->SetSelStart(0);
        m_selection->SetSelEnd(m_selection->GetLength());
        m_selection->SetPosition(0);
    }
    // The bar shows where the learner is back at, not the marks file's header, and the play
    // status pane the speed that the next play takes, as it shows it during a play.
    ShowSentenceInBar();
    SetPane(StatusPane::PlayStatus, m_speed != 100 ? QString::number(m_speed) + "%" : QString());
}

void CRizeDUZuzerIvazidView::PauseForInterruption() {
    PausePlayback();
    // Only a playing speed player is turned to Paused. A stopped one marked so would be resumed by
    // the next OnPlayPause instead of started.
    if (m_speedPlayState == PlayState::Playing) {
        m_speedPlayer->Pause();
        m_speedPlayState = PlayState::Paused;
    }
    if (m_fileLoaded) {
        SetPane(StatusPane::PlayStatus, QCoreApplication::translate("StatusPane", "暂停"));
    }
}

IPlayback::Content CRizeDUZuzerIvazidView::OpenContent() const {
    Content content;
    content.path = m_mediaPath;
    if (m_fileInfo) {
        content.title = m_fileInfo->GetTitle();
        content.formatText = m_fileInfo->GetFormatText();
        content.rate = m_fileInfo->GetSampleRate();
        content.channels = m_fileInfo->GetChannels();
    }
    // Points into m_marks rather than copying it, so it holds only until the marks are next
    // changed; markCount says how many are in use.
    content.marks = m_marks.data();
    content.markCount = m_markCount;
    content.lyrics = m_lyrics;
    content.pausePercent = m_pausePercent;
    content.repeatTimes = m_repeatTimes;
    content.unicodeText = m_unicodeText != 0;
    return content;
}

// Leaves selection mode on with the whole recording selected; a caller that needs the sentence's
// selection afterwards has to set it again. The samples returned belong to the caller.
std::unique_ptr<echoloop::engine::SampleArray> CRizeDUZuzerIvazidView::WholeRecording() {
    const uint32_t length = m_selection->GetLength();
    m_selection->SetSelectionMode(true);
    m_selection->SetSelStart(0);
    m_selection->SetSelEnd(length);
    return m_editor->GetSamples(length);
}
