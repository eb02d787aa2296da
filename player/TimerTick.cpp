// The view's timers: the 50 ms tick that drives repetition, pauses, follow-read and the move to
// the next sentence; the title timer; the pause and blink timers.
#include <QIcon>

#include "engine/ISelection.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/core/RepeatMath.h"

namespace {
constexpr uint32_t kFollowReadMinPauseMs = 500; // shorter pauses are too short for a take
constexpr int64_t kEndOfFileFrames = 5000;
constexpr int kIconBlinkTicks = 35;
} // namespace

void CRizeDUZuzerIvazidView::OnTimer(int id) {
    if (m_opening) {
        return; // the file being decoded is not there yet; the timers carry on after the open
    }
    switch (id) {
    case 1:
        if (!m_saying.isEmpty() && m_services.frame) {
            m_services.frame->SetTitle(m_saying);
        }
        break;
    case 2:
        Tick();
        break;
    case 3:
        KillTimerIfRunning(3);
        break; // the subtitle follow comes with the subtitle bar
    case 4:
        m_pauseDone = 1;
        m_timers->KillTimer(4);
        m_pauseRunning = 0;
        break;
    case 5:
        m_followRead = !m_followRead;
        break;
    default:
        break;
    }
    FirstTickWork();
}

void CRizeDUZuzerIvazidView::FirstTickWork() {
    if (m_firstTickDone) {
        return;
    }
    m_firstTickDone = true;
    if (!m_startFile.isEmpty()) {
        m_mediaPath = m_startFile;
        OpenMediaFile();
    }
}

void CRizeDUZuzerIvazidView::StartPauseTimer(uint32_t ms) {
    m_timers->SetTimer(4, static_cast<int>(std::min<uint32_t>(ms, INT32_MAX)));
    m_pauseRunning = 1;
}

void CRizeDUZuzerIvazidView::Tick() {
    if (!m_fileLoaded) {
        return;
    }
    const bool busy = m_editor->GetState() != 0 || m_speedPlayer->GetState() != 0;
    if (!busy) {
        if (!m_repeatMode) {
            StopPlayback();
            SetPane(4, "");
        } else if (m_playState == 0 || m_speedPlayState == 0) {
            const int64_t sentenceMs = m_selection->SamplesToMs(int64_t(m_selection->GetSelEnd()) -
                                                                int64_t(m_selection->GetSelStart()));
            const bool morePlays =
                static_cast<uint32_t>(m_repeatCount) < static_cast<uint32_t>(m_repeatTimes);
            if (m_pauseDone) {
                if (morePlays) {
                    KillTimerIfRunning(3);
                }
                const int recorderState = m_followRead ? m_recorder->GetState() : 0;
                if (m_followRead && recorderState == 2) {
                    FinishFollowTake(); // the pause stays done until the replay has ended
                } else if (!m_followRead || recorderState == 0) {
                    if (m_followRead) {
                        RestoreRecorderVolume();
                    }
                    if (morePlays) {
                        if (m_speed == 100) {
                            StartPlayback();
                        } else {
                            PlaySentenceAtSpeed(true);
                        }
                    } else {
                        const bool lastSentence = m_sentence == m_markCount - 1;
                        if (m_playlistActive && PlaylistCount() > 0 &&
                            (lastSentence || (!m_followRead && m_markCount == 0))) {
                            m_advancePlaylist = 1;
                        }
                        if (!(m_playlistActive && m_sentence >= m_markCount)) {
                            StepSentence(false);
                        }
                    }
                    m_pauseDone = 0;
                }
            } else if (!m_pauseRunning) {
                const uint32_t pause =
                    morePlays ? echoloop::player::PauseBetweenPlays(sentenceMs, m_pausePercent, m_speed)
                              : echoloop::player::PauseAfterLastPlay(sentenceMs, m_pausePercent);
                if (pause > kFollowReadMinPauseMs && m_followRead) {
                    StartTake(true);
                }
                StartPauseTimer(pause);
            }
        }
        AdvancePlaylist();
    }
    if (!m_repeatMode && m_playlistActive && PlaylistCount() > 0 &&
        int64_t(m_selection->GetLength()) - int64_t(m_selection->GetPosition()) < kEndOfFileFrames) {
        m_advancePlaylist = 1;
    }

    if (++m_tickCount % kIconBlinkTicks == 0 && m_services.frame) {
        m_iconPhase = !m_iconPhase;
        m_services.frame->SetBigIcon(m_iconPhase ? m_iconB : m_iconA);
    }
    // Screen readers (and the end-to-end tests) learn the sentence being worked on from here.
    const QString where = QString("第 %1 句，共 %2 句").arg(m_sentence).arg(std::max(0, m_markCount - 1));
    if (accessibleDescription() != where) {
        setAccessibleDescription(where);
    }

    const bool focus = m_services.frame && m_services.frame->HasFocus();
    if (focus != m_hadFocus) {
        m_hadFocus = focus; // the dictation list takes the focus here once it exists
    }
}

int CRizeDUZuzerIvazidView::PlaylistCount() const {
    return 0; // the playlist arrives with its dialog; until then it never has entries
}

void CRizeDUZuzerIvazidView::AdvancePlaylist() {
    // With no playlist entries there is never a next file: the request is dropped.
    m_advancePlaylist = 0;
}
