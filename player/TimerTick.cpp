// The view's timers: the 50 ms tick that drives repetition, pauses, follow-read and the move to
// the next sentence; the title timer; the pause and blink timers.
#include <QIcon>
#include <QProgressBar>

#include "engine/ISelection.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/core/PlaceText.h"
#include "player/core/PlayProgress.h"
#include "player/core/StatusPanes.h"
#include "player/core/TickDecision.h"
#include "player/core/ViewTimerIds.h"

namespace EditorState = echoloop::engine::EditorState;
namespace PlayState = echoloop::player::PlayState;
namespace StatusPane = echoloop::player::StatusPane;
namespace ViewTimer = echoloop::player::ViewTimer;
using echoloop::engine::ISelection;
using echoloop::player::DecideTick;
using echoloop::player::TickDecision;
using echoloop::player::TickState;
using echoloop::player::TickStep;

namespace {
constexpr int64_t kEndOfFileFrames = 5000;
constexpr int kIconBlinkTicks = 35;
} // namespace

void CRizeDUZuzerIvazidView::OnTimer(int id) {
    if (m_opening) {
        return; // the file being decoded is not there yet; the timers carry on after the open
    }
    // A daily timer's pause or power-off would cut a library short; the timers carry on after it.
    if (m_exporting) {
        return;
    }
    switch (id) {
    case ViewTimer::Title:
        if (!m_saying.isEmpty() && m_services.frame) {
            m_services.frame->SetTitle(m_saying);
        }
        for (const auto& feature : m_features) {
            feature->QuarterMinute();
        }
        break;
    case ViewTimer::Tick:
        Tick();
        break;
    case ViewTimer::Subtitle:
        SubtitleTick();
        break;
    case ViewTimer::Pause:
        m_pauseDone = 1;
        m_timers->KillTimer(ViewTimer::Pause);
        m_pauseRunning = 0;
        break;
    case ViewTimer::Blink:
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
        OpenRecording(m_startFile, echoloop::player::OpenOrigin::CommandLine);
    } else if (m_openFavouritesAtStart) {
        m_playlist->OnFavourites();
    }
}

void CRizeDUZuzerIvazidView::StartPauseTimer(uint32_t ms) {
    m_timers->SetTimer(ViewTimer::Pause, static_cast<int>(std::min<uint32_t>(ms, INT32_MAX)));
    m_pauseRunning = 1;
}

void CRizeDUZuzerIvazidView::Tick() {
    // While the playlist moves on, a message about it may be open; the tick carries on after.
    if (!m_fileLoaded || m_playlist->Advancing()) {
        return;
    }
    const TickDecision next = DecideTick(TickStateNow());
    CarryOut(next);
    if (next.step != TickStep::Busy) {
        m_playlist->AdvanceIfRequested();
    }
    RequestPlaylistAdvanceNearEnd();
    FollowWhatIsHeard();

    if (++m_tickCount % kIconBlinkTicks == 0 && m_services.frame) {
        m_iconPhase = !m_iconPhase;
        m_services.frame->SetBigIcon(m_iconPhase ? m_iconB : m_iconA);
    }
    // Screen readers (and the end-to-end tests) learn the sentence being worked on from here.
    const int sentences = std::max(0, m_markCount - 1);
    const QString where = tr("第 %1 句，共 %2 句").arg(m_sentence).arg(sentences);
    if (accessibleDescription() != where) {
        setAccessibleDescription(where);
    }
    // Everyone else reads it beside the status panes.
    const QString place = m_showPlace ? echoloop::player::PlaceText(m_sentence, sentences, m_repeatMode != 0,
                                                                    m_repeatCount, m_repeatTimes)
                                      : QString();
    if (place != m_placeShown && m_services.frame) {
        m_placeShown = place;
        m_services.frame->ShowPlace(place);
    }

    const bool focus = m_services.frame && m_services.frame->HasFocus();
    if (focus != m_hadFocus) {
        m_hadFocus = focus;
        for (const auto& feature : m_features) {
            feature->FocusChanged(focus);
        }
    }
}

TickState CRizeDUZuzerIvazidView::TickStateNow() const {
    TickState s;
    s.busy = m_editor->GetState() != EditorState::Idle || m_speedPlayer->GetState() != EditorState::Idle;
    s.repeatMode = m_repeatMode != 0;
    s.playStarted = m_playState == PlayState::Playing || m_speedPlayState == PlayState::Playing;
    s.repeatCount = m_repeatCount;
    s.repeatTimes = m_repeatTimes;
    s.pauseRunning = m_pauseRunning != 0;
    s.pauseDone = m_pauseDone != 0;
    s.followRead = m_followRead != 0;
    s.pausePercent = m_pausePercent;
    s.speed = m_speed;
    s.playlistActive = m_playlist->Active();
    s.playlistHasEntries = m_playlist->PlayableCount() > 0;
    s.sentence = m_sentence;
    s.markCount = m_markCount;
    // The engine is asked only what this tick's decision can depend on.
    if (!s.busy && s.repeatMode && s.playStarted) {
        s.sentenceMs =
            m_selection->SamplesToMs(int64_t(m_selection->GetSelEnd()) - int64_t(m_selection->GetSelStart()));
        if (s.followRead && s.pauseDone) {
            s.recorderState = m_recorder->GetState();
        }
    }
    return s;
}

void CRizeDUZuzerIvazidView::CarryOut(const TickDecision& next) {
    if (next.stopSubtitleFollow) {
        KillTimerIfRunning(ViewTimer::Subtitle);
    }
    if (next.restoreRecorderVolume) {
        RestoreRecorderVolume();
    }
    switch (next.step) {
    case TickStep::Busy:
    case TickStep::Wait:
        break;
    case TickStep::StopAtEnd:
        StopPlayback();
        SetPane(StatusPane::PlayStatus, "");
        break;
    case TickStep::StartTakeAndPause:
        StartTake(true);
        StartPauseTimer(next.pauseMs);
        break;
    case TickStep::StartPause:
        if (next.pauseTooShortForTake && m_showPlace && !m_toldPauseTooShort && m_services.frame) {
            m_toldPauseTooShort = true;
            m_services.frame->ShowStatusMessage(
                tr("跟读开着，但句子后的停顿不足 0.5 秒，录不下跟读：请在“自动复读配置”（Ctrl + "
                   "I）里把停顿调长。"));
        }
        StartPauseTimer(next.pauseMs);
        break;
    case TickStep::FinishTake:
        FinishFollowTake();
        break;
    case TickStep::PlayAgain:
        PlayAgain();
        m_pauseDone = 0;
        break;
    case TickStep::NextSentence:
    case TickStep::HoldForNextFile:
        if (next.requestPlaylistAdvance) {
            m_playlist->RequestAdvance();
        }
        if (next.step == TickStep::NextSentence) {
            StepSentence(false);
        }
        m_pauseDone = 0;
        break;
    }
}

void CRizeDUZuzerIvazidView::FollowWhatIsHeard() {
    if (m_speedPlayState == PlayState::Playing && m_speedPlayer->GetState() == EditorState::Playing) {
        // Only the stretched copy plays; the recording's cursor stands where that sound comes from.
        const ISelection& copy = m_speedPlayer->GetSelection();
        m_selection->SetPosition(echoloop::player::RecordingFrameOfStretched(
            m_selection->GetSelStart(), m_selection->GetSelEnd(), copy.GetPosition(), copy.GetLength()));
        ShowProgress();
    } else if (m_editor->GetState() == EditorState::Playing) {
        // Straight play runs over the marks: the place names the sentence being heard.
        if (!m_repeatMode && m_markCount >= 2) {
            if (const int heard = FindSentence(m_selection->GetPosition()); heard != 0) {
                m_sentence = heard;
            }
        }
        ShowProgress();
    }
}

void CRizeDUZuzerIvazidView::ShowProgress() {
    if (!m_progress) {
        return;
    }
    const uint64_t position = m_selection->GetPosition();
    const bool sentence = m_repeatMode && m_markCount > 0;
    m_progress->setValue(sentence ? echoloop::player::ProgressPercent(position, m_selection->GetSelStart(),
                                                                      m_selection->GetSelEnd())
                                  : echoloop::player::ProgressPercent(position, 0, m_selection->GetLength()));
}

void CRizeDUZuzerIvazidView::RequestPlaylistAdvanceNearEnd() {
    // In normal mode a playlist file ends by running out; the advance waits for the player's idle.
    if (!m_repeatMode && m_playlist->Active() && m_playlist->PlayableCount() > 0 &&
        int64_t(m_selection->GetLength()) - int64_t(m_selection->GetPosition()) < kEndOfFileFrames) {
        m_playlist->RequestAdvance();
    }
}
