// The view's side of the sentence texts: the subtitle bar and the dictation list switched on and
// off, and the follow timer that keeps both on the sentence being heard.
#include "engine/ISelection.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/core/ViewLayout.h"
#include "player/core/ViewTimerIds.h"
#include "subtitles/CDictationList.h"
#include "subtitles/CSubtitleBar.h"
#include "subtitles/core/SubtitleFollow.h"

namespace EditorState = echoloop::engine::EditorState;
namespace ViewTimer = echoloop::player::ViewTimer;
using echoloop::player::kListShare;
using echoloop::player::kWaveShareWithBar;
using echoloop::player::kWholeShare;
using echoloop::subtitles::kFollowIdleMs;
using echoloop::subtitles::kFollowStartMs;

void CRizeDUZuzerIvazidView::CreateSubtitleBar() {
    m_barWidget = new CSubtitleBar(this);
    m_barWidget->hide();
    ApplyBarStyle();
}

void CRizeDUZuzerIvazidView::ShowSubtitle(const QString& text) {
    m_subtitleText = text;
    if (m_barWidget) {
        m_barWidget->SetText(text);
    }
}

void CRizeDUZuzerIvazidView::ShowSentenceInBar() {
    const int found = FindSentence(m_selection->GetPosition() + 1);
    const int sentence =
        echoloop::subtitles::SentenceToFollow(m_repeatMode != 0, m_sentence, m_markCount, found);
    const auto line =
        echoloop::subtitles::LineForSentence(m_hasLyrics != 0, sentence, static_cast<int>(m_lyrics.size()));
    if (line) {
        m_lyricIndex = *line;
    }
    ShowSubtitle(line ? m_lyrics[*line].m_text : QString());
}

void CRizeDUZuzerIvazidView::StartSubtitleTimer() {
    if (m_hasLyrics && (m_subtitleBar || m_dictationMode)) {
        m_timers->SetTimer(ViewTimer::Subtitle, kFollowStartMs);
    }
}

void CRizeDUZuzerIvazidView::ToggleSubtitleBar() {
    m_subtitleBar = !m_subtitleBar;
    if (!m_subtitleBar) {
        m_waveShare = kWholeShare;
    } else {
        m_waveShare = kWaveShareWithBar;
        if (m_hasLyrics) {
            // Empty until the follow timer finds the sentence under the cursor.
            ShowSubtitle(QString());
            StartSubtitleTimer();
        }
    }
    LayoutChildren();
}

void CRizeDUZuzerIvazidView::ToggleDictation(bool maximise, bool bar, bool repeat) {
    m_dictationMode = !m_dictationMode;
    const bool split = m_services.frame && m_services.frame->IsSplitDisplay();
    // The main window, when the view sits in one (a view on its own is its own window).
    QWidget* mainWindow = window() != this ? window() : nullptr;
    if (!m_dictationMode) {
        EndDictationCheck(); // checking is a way of using the list: it ends with it
        EndRowEdit();
        if (!split && mainWindow) {
            mainWindow->showNormal();
        }
        m_listShare = 0;
        if (m_closeSubtitleWithDictation && m_subtitleBar) {
            ToggleSubtitleBar();
        }
    } else {
        if (!split && maximise && mainWindow) {
            mainWindow->showMaximized();
        }
        if (bar) {
            m_subtitleBar = 0;
            ToggleSubtitleBar();
        }
        // A loop already repeating stays on its sentence with its count. Between two plays the
        // cursor rests on the sentence's end mark, where a fresh look-up would find the next one.
        const bool repeating = repeat && m_repeatMode;
        m_repeatMode = repeat ? 1 : 0;
        if (!repeating) {
            SelectCurrentSentence();
        }
        m_listShare = kListShare;
        if (!m_lyricList) {
            CreateDictationList();
        }
        RefillDictationRows();
    }
    LayoutChildren();
    update();
    FollowSentenceInList(0);
}

void CRizeDUZuzerIvazidView::FollowSentenceInList(int mode) {
    if (!m_dictationMode || !m_lyricList || m_markCount <= 2) {
        return;
    }
    if (!m_repeatMode) {
        const int found = FindSentence(m_selection->GetPosition());
        m_sentence = found != 0 ? found : 1;
    }
    if (m_labelEditActive && m_editedItem == m_sentence) {
        return; // that row is being edited already
    }
    // The caret goes after the row's text, so what the learner types next continues it instead of
    // landing in front of it; only the split display's band starts rows at their beginning.
    const bool split = m_services.frame && m_services.frame->IsSplitDisplay();
    // A row that does not exist (a lyric list shorter than the marks) opens nothing, and then
    // nothing counts as being edited.
    if (!m_lyricList->OpenEditor(m_sentence, mode != 0 || !split)) {
        return;
    }
    m_editedItem = m_sentence;
    m_labelEditActive = 1;
    if (!m_repeatMode && m_hasLyrics && (m_subtitleBar || m_dictationMode)) {
        m_timers->SetTimer(ViewTimer::Subtitle, kFollowIdleMs);
    }
}

void CRizeDUZuzerIvazidView::SubtitleTick() {
    KillTimerIfRunning(ViewTimer::Subtitle);
    const uint32_t p = m_selection->GetPosition();
    const int found = FindSentence(p + 1);
    echoloop::subtitles::FollowInput input;
    input.sentence = echoloop::subtitles::SentenceToFollow(m_repeatMode != 0, m_sentence, m_markCount, found);
    input.lineCount = static_cast<int>(m_lyrics.size());
    input.cursorMoving = m_editor->GetState() == EditorState::Playing;
    if (input.sentence >= 1) {
        input.msToSentenceEnd = m_selection->SamplesToMs(int64_t(m_marks[input.sentence]) - int64_t(p));
    }
    const echoloop::subtitles::FollowStep step = echoloop::subtitles::DecideSubtitleFollow(input);
    m_lyricIndex = step.lyricIndex;
    if (step.stop) {
        return;
    }
    if (m_hasLyrics && m_subtitleBar) {
        ShowSubtitle(m_lyrics[m_lyricIndex].m_text);
    }
    if (m_lyricList && m_dictationMode && m_lyricIndex + 1 < m_lyricList->RowCount()) {
        FollowSentenceInList(0);
    }
    m_timers->SetTimer(ViewTimer::Subtitle, step.nextMs);
}
