// The dictation list on the view: its rows kept in step with the lyric list, and what the view
// does when the learner points at, clicks or edits a row.
#include <QCoreApplication>

#include "engine/ISelection.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/StyleConversion.h"
#include "player/core/ViewTimerIds.h"
#include "subtitles/CBackEdit.h"
#include "subtitles/CDictationList.h"
#include "subtitles/core/SubtitleFollow.h"

namespace PlayState = echoloop::player::PlayState;
namespace ViewTimer = echoloop::player::ViewTimer;
using echoloop::subtitles::ColorFromColorRef;
using echoloop::subtitles::kFollowIdleMs;
using echoloop::subtitles::LineForRow;

namespace {
constexpr int64_t kActivationLookAhead = 1000; // frames past a row's time that decide its sentence
} // namespace

void CRizeDUZuzerIvazidView::CreateDictationList() {
    CDictationList::Handlers handlers;
    handlers.editBegun = [this](int row) { OnRowEditBegun(row); };
    handlers.editCommitted = [this](int row, const QString& text, bool changed) {
        OnRowEdited(row, text, changed);
    };
    handlers.editEnded = [this] { OnRowEditEnded(); };
    handlers.rowHot = [this](int row) { OnRowHot(row); };
    handlers.rowActivated = [this](int row) { OnRowActivated(row); };
    handlers.rowTooLong = [this] {
        if (m_services.frame) {
            m_services.frame->ShowStatusMessage(
                QCoreApplication::translate(
                    "CDictationList", "这一行的文字超过 %1 个字符，太长，不能在听写本里编辑；它原样保留。")
                    .arg(CBackEdit::kMaxLength));
        }
    };
    handlers.stepBack = [this] {
        if (!m_exporting) { // the list's keys, like its clicks, pass no command guard
            StepSentence(true);
        }
    };
    handlers.contextMenu = [this](const QPoint& global) { OnDictationContextMenu(global); };
    m_lyricList = new CDictationList(handlers, this);
    ApplyListStyle();
}

void CRizeDUZuzerIvazidView::ApplyListStyle() {
    if (m_lyricList) {
        m_lyricList->ApplyStyle(m_editFont, ColorFromColorRef(m_editColor), ColorFromColorRef(m_backColor));
    }
}

void CRizeDUZuzerIvazidView::RefillDictationRows() {
    if (!m_lyricList) {
        return;
    }
    if (!m_dictationChecking) {
        m_lyricList->SetRows(m_lyricHeader, m_lyrics);
        return;
    }
    // While checking, a row holds what the learner typed for its sentence, never the answer.
    QStringList typed;
    typed.reserve(m_lyrics.size());
    for (int sentence = 1; sentence <= m_lyrics.size(); ++sentence) {
        typed.append(m_dictationSheet.Line(sentence));
    }
    m_lyricList->SetRows(m_lyricHeader, typed);
    ShowDictationChecks();
}

void CRizeDUZuzerIvazidView::EndRowEdit() {
    if (m_lyricList) {
        m_lyricList->EndEdit();
    }
    m_labelEditActive = 0;
    m_editedItem = 0;
}

void CRizeDUZuzerIvazidView::OnRowEditBegun(int row) {
    KillTimerIfRunning(ViewTimer::Subtitle);
    if (m_hasLyrics && m_subtitleBar) {
        // A row past the lyric list (one line short, or emptied by a failed split) has no line to
        // show: the bar keeps what it shows.
        if (const auto line = LineForRow(row, static_cast<int>(m_lyrics.size()))) {
            m_lyricIndex = *line;
            ShowSubtitle(m_lyrics[*line].m_text);
        }
    }
    m_labelEditActive = 1;
    m_editedItem = row;
}

void CRizeDUZuzerIvazidView::OnRowEdited(int row, const QString& text, bool changed) {
    if (m_dictationChecking) {
        OnDictationTyped(row, text, changed);
        return;
    }
    // Row 0 shows the header, which is kept nowhere; any other row is its sentence's text.
    if (row > 0 && row - 1 < m_lyrics.size()) {
        m_lyrics[row - 1].m_text = text;
    }
    // An edit ended without a change (the player moving on to the next row) leaves nothing to save.
    if (changed) {
        m_marksDirty = 1;
    }
}

void CRizeDUZuzerIvazidView::OnRowEditEnded() {
    m_labelEditActive = 0;
    m_editedItem = 0;
    if (m_hasLyrics && (m_subtitleBar || m_dictationMode)) {
        m_timers->SetTimer(ViewTimer::Subtitle, kFollowIdleMs);
    }
}

void CRizeDUZuzerIvazidView::OnRowHot(int row) {
    if (!echoloop::subtitles::HotTrackShowsRow(m_hasLyrics, m_subtitleBar, m_labelEditActive,
                                               m_playState == PlayState::Playing)) {
        return;
    }
    if (const auto line = LineForRow(row, static_cast<int>(m_lyrics.size()))) {
        m_lyricIndex = *line;
        ShowSubtitle(m_lyrics[*line].m_text);
    }
}

void CRizeDUZuzerIvazidView::OnRowActivated(int row) {
    // A click reaches the list without passing the commands' guard: nothing may play while a
    // library is being written.
    if (m_exporting || !m_lyricList || row < 0 || row >= m_lyricList->RowCount()) {
        return;
    }
    StopPlayback();
    StopRecorder();
    m_speedPlayer->Stop();
    m_speedPlayState = PlayState::Stopped;
    m_clipCopied = 0;
    if (!m_globalSpeed) {
        m_speed = 100;
    }
    const bool split = m_services.frame && m_services.frame->IsSplitDisplay();
    m_lyricList->OpenEditor(row, !split);
    m_editedItem = row;
    if (!m_fileLoaded) {
        return; // rows without a recording have nothing to play
    }
    if (row > 0 && row - 1 < m_lyrics.size()) {
        const int64_t frames = std::max<int64_t>(0, m_selection->MsToSamples(m_lyrics[row - 1].m_time));
        const auto position = static_cast<uint32_t>(std::min<int64_t>(frames, m_selection->GetLength()));
        if (m_repeatMode) {
            const int found = FindSentence(static_cast<uint32_t>(
                std::min<int64_t>(int64_t(position) + kActivationLookAhead, UINT32_MAX)));
            m_sentence = echoloop::subtitles::SentenceForActivatedRow(found, m_markCount);
            m_repeatCount = 0;
            if (m_sentence - 1 < m_regionIds.size()) {
                m_selection->SelectRegion(m_regionIds[m_sentence - 1]);
            }
        } else {
            m_selection->SetPosition(position);
        }
    }
    if (m_speed == 100) {
        StartPlayback();
    } else {
        PlaySentenceAtSpeed(true);
    }
}
