// The view's mark list: sentence lookup, marks read from lyric lines, the engine regions, and
// saving the marks file.
#include "engine/IRegions.h"
#include "engine/ISelection.h"
#include "engine/ISoundPlayer.h"
#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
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

CRizeDUZuzerIvazidView::MarksSave CRizeDUZuzerIvazidView::SaveMarks() {
    // A row being typed into is part of what is saved.
    EndRowEdit();
    if (m_marksPath.isEmpty()) {
        return MarksSave::NothingToWrite; // no recording
    }
    // The file holds more than was read; writing over it loses the rest, which only the learner may
    // decide. Declined, nothing is written.
    if (m_marksReadUpToLine > 0 &&
        !m_services.prompts->Confirm(tr("断点文件只读到了第 %1 行，保存会丢掉它后面的内容。\n仍然保存吗？")
                                         .arg(m_marksReadUpToLine))) {
        return MarksSave::NotSaved;
    }
    const QByteArray bytes = EncodeMarksText(MarksFileText(m_lyricHeader, m_lyrics), m_unicodeText != 0);
    const AtomicFile::Outcome outcome = WriteMarksFileAtomically(m_marksPath, bytes);
    if (outcome.Written()) {
        m_marksReadUpToLine = 0; // the file is now what the learner sees
        return MarksSave::Saved;
    }
    if (outcome.failure != AtomicFile::Failure::NotCreated) {
        // A full disk or a refused link: the old file is untouched and the learner can free space.
        m_services.prompts->Message(tr("断点和字幕没有保存，原来的文件保持不变。\n%1").arg(outcome.reason),
                                    {}, IPrompts::Icon::Warning);
        return MarksSave::NotSaved;
    }
    return SaveMarksElsewhere(bytes, outcome.reason) ? MarksSave::Saved : MarksSave::NotSaved;
}

bool CRizeDUZuzerIvazidView::SaveMarksElsewhere(const QByteArray& bytes, const QString& reason) {
    // No write access beside the recording (a read-only folder, a disc): the marks would die with
    // the program, so the learner may keep them in a folder of their own choosing.
    if (!m_services.prompts->AskYesNo(
            tr("断点和字幕无法保存在录音旁边。\n%1\n要把它们另存到别处吗？").arg(reason))) {
        return false;
    }
    const auto choice = m_services.prompts->SaveFile(tr("断点和字幕文件|*.lrc"));
    if (!choice) {
        return false;
    }
    const AtomicFile::Outcome elsewhere = WriteMarksFileAtomically(choice->path, bytes);
    if (!elsewhere.Written()) {
        m_services.prompts->Message(tr("断点和字幕没有保存。\n%1").arg(elsewhere.reason), {},
                                    IPrompts::Icon::Warning);
        return false;
    }
    m_services.frame->ShowStatusMessage(tr("断点和字幕已另存为 %1").arg(choice->path));
    return true;
}

void CRizeDUZuzerIvazidView::OnSaveMarks() {
    // What was not written stays unsaved, so the question at exit still comes.
    if (SaveMarks() != MarksSave::NotSaved) {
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
    // A save that did not happen (the learner was told why) stops what was about to replace the
    // marks in memory.
    if (SaveMarks() == MarksSave::NotSaved) {
        return false;
    }
    m_marksDirty = 0;
    return true;
}
