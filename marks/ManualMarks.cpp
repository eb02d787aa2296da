// Inserting and deleting single marks while listening, with the engine regions and the texts
// kept in step.
#include "engine/ISelection.h"
#include "marks/core/MarkEditing.h"
#include "marks/core/MarkList.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IPrompts.h"

using echoloop::engine::ISelection;

using namespace echoloop::marks;

namespace {
namespace PlayState = echoloop::player::PlayState;

bool SpeedPlayerHolds(int speedPlayState) {
    return speedPlayState == PlayState::Playing || speedPlayState == PlayState::Paused;
}
} // namespace

MarkEditContext CRizeDUZuzerIvazidView::MarkContext() const {
    MarkEditContext context;
    context.length = m_selection->GetLength();
    context.splitWindow = m_splitWindow;
    context.samplesToMs = [this](int64_t frames) { return m_selection->SamplesToMs(frames); };
    return context;
}

void CRizeDUZuzerIvazidView::FinishMarkEdit(const MarkEdit& edit) {
    if (edit.setsDirty()) {
        m_marksDirty = 1;
    }
    if (!edit.followUp) {
        return;
    }
    m_sentence = ClampedSentence(m_sentence, m_markCount);
    if (m_selection->GetSelectionMode()) {
        m_selection->SetSelEnd(SelectionEndFor(m_sentence, m_marks.data(), m_markCount));
    }
    FollowSentenceInList(edit.followArgument);
}

void CRizeDUZuzerIvazidView::InsertMark() {
    if (!m_fileLoaded) {
        return;
    }
    const MarkEditContext context = MarkContext();
    switch (CheckInsertMark(context, m_markCount)) {
    case InsertGate::Ignore:
        return;
    case InsertGate::Full:
        m_services.prompts->Message(MarkListFullText(), tr(" 放弃处理"));
        return;
    case InsertGate::Proceed:
        break;
    }
    int64_t p = m_selection->GetPosition();
    const int d = FindSentence(static_cast<uint32_t>(p));
    if (m_speed != 100 && SpeedPlayerHolds(m_speedPlayState) && d > 0) {
        // The learner hears the stretched copy: map its position back onto the recording, and
        // let the copy end where the new mark now ends its sentence.
        ISelection& speedSelection = m_speedPlayer->GetSelection();
        const uint32_t q = speedSelection.GetPosition();
        m_speedPlayer->Stop();
        speedSelection.SetSelEnd(q);
        p = SpeedPlayPosition(q, m_speed, m_marks[d - 1]);
    }
    // The row being typed into keeps its text in its own line before the lines move.
    EndRowEdit();
    const MarkEdit edit = InsertMarkAt({m_marks.data(), m_markCount, m_regionIds, m_lyrics},
                                       m_editor->GetRegions(), context, p, d);
    if (edit.resetHeader && m_dictationMode) {
        m_lyricHeader = QString::fromUtf16(kMarksHeader);
    }
    RefillDictationRows();
    FinishMarkEdit(edit);
}

void CRizeDUZuzerIvazidView::DeleteMark() {
    if (!m_fileLoaded) {
        return;
    }
    const MarkEditContext context = MarkContext();
    if (int64_t(context.length) <= context.splitWindow) {
        return;
    }
    const uint32_t p = m_selection->GetPosition();
    const int d = FindSentence(p);
    EndRowEdit();
    const MarkEdit edit = DeleteMarkAt({m_marks.data(), m_markCount, m_regionIds, m_lyrics},
                                       m_editor->GetRegions(), context, p, d);
    RefillDictationRows();
    FinishMarkEdit(edit);
    if (edit.subtitleText && m_subtitleBar) {
        ShowSubtitle(*edit.subtitleText);
    }
    if (edit.droppedIndex > 0 && m_speed != 100 && SpeedPlayerHolds(m_speedPlayState)) {
        // The speed player still holds a copy of the shorter sentence: take a fresh one.
        m_clipCopied = 0;
        if (m_repeatCount > 0) {
            m_repeatCount -= 1;
        }
        PlaySentenceAtSpeed(true);
    }
}
