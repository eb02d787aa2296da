// The view's mark list: sentence lookup, marks read from lyric lines, the engine regions, and
// saving the marks file.
#include "engine/IRegions.h"
#include "engine/ISelection.h"
#include "engine/ISoundPlayer.h"
#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IPrompts.h"

using echoloop::engine::AtomicFile;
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

AtomicFile::Failure CRizeDUZuzerIvazidView::SaveMarks() {
    // A row being typed into is part of what is saved.
    EndRowEdit();
    // The file holds more than was read; writing over it loses the rest, which only the learner may
    // decide. Declined, nothing is written and nothing more needs telling.
    if (m_marksReadUpToLine > 0 &&
        !m_services.prompts->Confirm(tr("断点文件只读到了第 %1 行，保存会丢掉它后面的内容。\n仍然保存吗？")
                                         .arg(m_marksReadUpToLine))) {
        return AtomicFile::Failure::NotCreated;
    }
    const QByteArray bytes = EncodeMarksText(MarksFileText(m_lyricHeader, m_lyrics), m_unicodeText != 0);
    const AtomicFile::Outcome outcome = WriteMarksFileAtomically(m_marksPath, bytes);
    if (outcome.Written()) {
        m_marksReadUpToLine = 0; // the file is now what the learner sees
    }
    // No write access (a read-only file or folder) stays silent, as it always has; a full disk or
    // a refused link would otherwise pass for a save.
    if (outcome.failure == AtomicFile::Failure::Refused ||
        outcome.failure == AtomicFile::Failure::WriteFailed) {
        m_services.prompts->Message(tr("断点和字幕没有保存，原来的文件保持不变。\n%1").arg(outcome.reason),
                                    {}, IPrompts::Icon::Warning);
    }
    return outcome.failure;
}

void CRizeDUZuzerIvazidView::OnSaveMarks() {
    // What was not written stays unsaved, so the question at exit still comes.
    if (SaveMarks() == AtomicFile::Failure::None) {
        m_marksDirty = 0;
    }
    if (m_services.sounds) {
        m_services.sounds->Beep(1000, 50);
    }
}

bool CRizeDUZuzerIvazidView::PromptSaveMarks() {
    // A row being typed into counts as changed before the question is decided.
    EndRowEdit();
    if (!m_marksDirty) {
        return true;
    }
    if (!m_services.prompts->AskYesNo(tr("要保存断点和字幕吗？"))) {
        m_marksDirty = 0;
        return true;
    }
    const AtomicFile::Failure failure = SaveMarks();
    if (failure == AtomicFile::Failure::None) {
        m_marksDirty = 0;
    }
    // A failure the learner was told of stops what was about to replace the marks in memory; a
    // silent one (no write access) lets it go on, the marks still counted as unsaved.
    return failure == AtomicFile::Failure::None || failure == AtomicFile::Failure::NotCreated;
}
