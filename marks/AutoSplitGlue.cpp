// Cutting the open recording into sentences by its pauses, and the split parameter dialog.
#include "engine/IFileInfo.h"
#include "engine/ISelection.h"
#include "marks/CDialogSilence.h"
#include "marks/core/SilenceScan.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IPrompts.h"
#include "settings/ISettingsStore.h"

using namespace echoloop::marks;

void CRizeDUZuzerIvazidView::AutoSplit() {
    if (!m_fileLoaded) {
        return;
    }
    StopPlayback();
    m_selection->SetPosition(0);
    const int channels = m_fileInfo->GetChannels();
    const int64_t valuesPerSecond = int64_t(m_fileInfo->GetSampleRate()) * channels;
    m_minSentenceLength = static_cast<int>(valuesPerSecond * 91 / 100);
    const uint32_t length = m_selection->GetLength();
    if (int64_t(length) <= m_minSentenceLength) {
        return;
    }
    m_splitWindow = static_cast<int>(valuesPerSecond * 32 / 100);

    m_editor->BeginUpdate();
    ClearRegions();
    m_editor->EndUpdate();
    m_lyrics.clear();

    SilenceScanResult result;
    {
        m_selection->SetSelStart(0);
        const auto samples = m_editor->GetSamples(length);
        SilenceScanInput input;
        input.samples = samples->data();
        input.frames = samples->size() / uint64_t(channels);
        input.channels = channels;
        input.rate = m_fileInfo->GetSampleRate();
        input.noiseLevel = m_noiseLevel;
        input.autoAdapt = m_autoAdapt != 0;
        result = ScanForSentences(input);
    }
    if (result.hitLimit) {
        m_services.prompts->Message(SplitStoppedAtLimitText(), " 放弃处理");
    }
    if (!FinishSplitMarks(result, length)) {
        m_services.prompts->Message(
            "无法断句，可能背景噪声太大，\n请尝试调整断句参数。（另外，\n音乐不能断句。）");
        m_markCount = 0;
        return;
    }
    m_markCount = static_cast<int>(result.marks.size());
    std::copy(result.marks.begin(), result.marks.end(), m_marks.begin());
    AddSentenceRegions();
    m_marksDirty = 1;
    RebuildLyricsFromMarks();
    if (m_repeatMode) {
        m_sentence = 1;
        m_selection->SelectRegion(m_regionIds[0]);
    } else {
        m_selection->SetSelectionMode(false);
    }
    m_selection->SetPosition(0);
}

void CRizeDUZuzerIvazidView::OnSplitSettings() {
    CDialogSilence dialog(m_noiseLevel, this);
    const bool ok = m_services.prompts->RunDialog(dialog);
    // The default button takes effect at once, even when the dialog is then cancelled.
    m_noiseLevel = ok ? dialog.NoiseLevel() : dialog.CommittedNoiseLevel();
    if (ok) {
        m_services.settings->Write(Keys::MarksSilence, m_noiseLevel);
    }
    m_labelEditActive = 0;
}
