// The view's mark list: sentence lookup, marks read from lyric lines, the engine regions, and
// saving the marks file.
#include "engine/IRegions.h"
#include "engine/ISelection.h"
#include "engine/ISoundPlayer.h"
#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IPrompts.h"

using echoloop::engine::IRegions;

using namespace echoloop::marks;

int CRizeDUZuzerIvazidView::FindSentence(uint32_t position) const {
    return echoloop::marks::FindSentence(m_marks.data(), m_markCount, position);
}

void CRizeDUZuzerIvazidView::MarksFromLyrics() {
    m_markCount = echoloop::marks::MarksFromLyrics(
        m_lyrics, m_selection->GetLength(), [this](int64_t ms) { return m_selection->MsToSamples(ms); },
        m_marks.data(), kMaxMarks);
}

void CRizeDUZuzerIvazidView::ClearRegions() {
    IRegions& regions = m_editor->GetRegions();
    for (int n = regions.GetCount(); n >= 1; --n) {
        regions.SetCurrent(n);
        regions.DeleteRegion();
    }
    m_regionIds.clear();
}

void CRizeDUZuzerIvazidView::AddSentenceRegions() {
    IRegions& regions = m_editor->GetRegions();
    for (int k = 1; k < m_markCount; ++k) {
        regions.AddRegion(m_marks[k - 1], m_marks[k] - m_marks[k - 1]);
        m_regionIds.append(k);
    }
}

void CRizeDUZuzerIvazidView::RebuildRegions() {
    ClearRegions();
    AddSentenceRegions();
}

bool CRizeDUZuzerIvazidView::SaveMarks() {
    // An in-place row edit of the dictation list would be committed here once the list exists.
    m_labelEditActive = 0;
    m_editedItem = 0;
    if (m_marksPath.isEmpty()) {
        return false;
    }
    const QByteArray bytes = EncodeMarksText(MarksFileText(m_lyricHeader, m_lyrics), m_unicodeText != 0);
    return WriteMarksFileAtomically(m_marksPath, bytes);
}

void CRizeDUZuzerIvazidView::OnSaveMarks() {
    SaveMarks();
    m_marksDirty = 0;
    if (m_services.sounds) {
        m_services.sounds->Beep(1000, 50);
    }
}

void CRizeDUZuzerIvazidView::PromptSaveMarks() {
    if (!m_marksDirty) {
        return;
    }
    if (m_services.prompts->AskYesNo("要保存断点和字幕吗？")) {
        SaveMarks();
    }
    m_marksDirty = 0;
}
