// Cutting the open recording into sentences by its pauses, and the split parameter dialog.
#include "engine/IFileInfo.h"
#include "engine/ISelection.h"
#include "marks/CDialogSilence.h"
#include "marks/core/SentenceSplit.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IPrompts.h"
#include "settings/ISettingsStore.h"

using namespace echoloop::marks;

void CRizeDUZuzerIvazidView::AutoSplit() {
    if (!m_fileLoaded) {
        return;
    }
    // The new sentences cannot keep the old ones' texts, and nothing takes a split back.
    EndRowEdit();
    const int texts = CountTexts(m_lyrics);
    if (texts > 0 && !m_services.prompts->Confirm(
                         tr("重新断句会丢掉现有的 %1 句文本，无法撤销。\n仍然重新断句吗？").arg(texts))) {
        return;
    }
    StopPlayback();
    m_selection->SetPosition(0);
    SentenceSplit split;
    {
        m_selection->SetSelStart(0);
        const int channels = m_fileInfo->GetChannels();
        const auto samples = m_editor->GetSamples(m_selection->GetLength());
        SilenceScanInput input;
        input.samples = samples->data();
        input.frames = samples->size() / uint64_t(channels);
        input.channels = channels;
        input.rate = m_fileInfo->GetSampleRate();
        input.noiseLevel = m_noiseLevel;
        input.autoAdapt = m_autoAdapt != 0;
        split = SplitIntoSentences(input);
    }
    m_minSentenceLength = split.scan.minSentenceLength;
    if (split.scan.tooShort) {
        return;
    }
    m_splitWindow = split.scan.splitWindow;

    m_editor->BeginUpdate();
    ClearRegions();
    m_editor->EndUpdate();
    // Every text typed for the old sentences goes with them, as the learner agreed.
    m_lyrics.clear();
    RefillDictationRows();

    if (split.scan.hitLimit) {
        m_services.prompts->Message(SplitStoppedAtLimitText(), tr(" 放弃处理"));
    }
    if (split.failed) {
        m_services.prompts->Message(
            tr("无法断句，可能背景噪声太大，\n请尝试调整断句参数。（另外，\n音乐不能断句。）"));
        m_markCount = 0;
        return;
    }
    m_markCount = static_cast<int>(split.scan.marks.size());
    std::copy(split.scan.marks.begin(), split.scan.marks.end(), m_marks.begin());
    AddSentenceRegions();
    m_marksDirty = 1;
    // Every text typed for the old sentences is gone: one empty line per new mark.
    m_lyricHeader = split.header;
    m_lyrics = split.lyrics;
    m_hasLyrics = 1;
    RefillDictationRows();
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
