// Timed subtitles as the sentences: taken on opening a recording that has no marks file, and
// imported into an open one on request.
#include <QCoreApplication>
#include <QFileInfo>

#include "engine/ISelection.h"
#include "marks/core/MarkList.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "timedtext/core/CueSentences.h"
#include "timedtext/core/SubtitleFile.h"
#include "timedtext/core/SubtitlesBeside.h"

namespace {

// Label and patterns alternate, separated by "|", and the patterns of one label are separated by
// ";".
QString SubtitleFilter() {
    return QCoreApplication::translate("CRizeDUZuzerIvazidView", "字幕文件") +
           QStringLiteral(" (*.srt *.vtt *.ass *.ssa)|*.srt;*.vtt;*.ass;*.ssa|") +
           QCoreApplication::translate("CRizeDUZuzerIvazidView", "所有文件") + QStringLiteral(" (*)|*|");
}

// An empty file name means the subtitles came from a track inside the recording: track 2 gives
// "文件内的字幕轨 2". Otherwise the bare file name is shown, without its folder.
QString SourceText(const echoloop::timedtext::SubtitleSentences& sentences) {
    return sentences.file.isEmpty()
               ? QCoreApplication::translate("CRizeDUZuzerIvazidView", "文件内的字幕轨 %1")
                     .arg(sentences.track)
               : QFileInfo(sentences.file).fileName();
}

} // namespace

// Fills only the lyric lines and their header; marks and regions are not built here. When nothing
// is found, the view's lyrics stay as they were and the result is empty.
std::optional<QString> CRizeDUZuzerIvazidView::LyricsFromSubtitlesBeside() {
    std::optional<echoloop::timedtext::SubtitleSentences> found =
        echoloop::timedtext::SubtitlesBeside(m_mediaPath);
    if (!found) {
        return std::nullopt;
    }
    m_lyrics = std::move(found->lyrics);
    m_lyricHeader = QString::fromUtf16(echoloop::marks::kMarksHeader);
    m_hasLyrics = 1;
    // Only the lyrics were moved out of found, so its file and track can still be read for the
    // name.
    return SourceText(*found);
}

// Without a frame the message is skipped, but the marks still count as changed.
void CRizeDUZuzerIvazidView::TellSubtitlesUsed(const QString& source) {
    // Nothing is written until the learner saves: the marks count as changed.
    m_marksDirty = 1;
    if (m_services.frame) {
        m_services.frame->ShowStatusMessage(tr("断点和字幕取自 %1（尚未保存）").arg(source));
    }
}

void CRizeDUZuzerIvazidView::OnImportSubtitles() {
    if (!m_fileLoaded) {
        m_services.prompts->Message(tr("请先打开录音，再导入字幕。"), {}, IPrompts::Icon::Information);
        return;
    }
    if (CountTexts(m_lyrics) > 0 &&
        !m_services.prompts->Confirm(tr("导入字幕会替换现有的断点和字幕。继续吗？"))) {
        return;
    }
    const auto choice =
        m_services.prompts->OpenFileIn(SubtitleFilter(), QFileInfo(m_mediaPath).absolutePath());
    if (!choice) {
        return;
    }
    // The file is read and checked before anything is cleared, so a failed read leaves the present
    // marks, lyrics and regions in place.
    echoloop::timedtext::SubtitleFileRead read = echoloop::timedtext::ReadSubtitleFile(choice->path);
    if (read.failure != echoloop::timedtext::SubtitleFileFailure::None) {
        using Failure = echoloop::timedtext::SubtitleFileFailure;
        m_services.prompts->Message(read.failure == Failure::TooLarge ? tr("这个字幕文件太大。")
                                    : read.failure == Failure::NoCues ? tr("这个文件里没有带时间的字幕。")
                                                                      : tr("无法读取该字幕文件。"),
                                    {}, IPrompts::Icon::Warning);
        return;
    }
    // A row being typed into would otherwise write its old text over the new ones when it ends.
    EndRowEdit();
    // ClearRegions also empties m_regionIds. AddSentenceRegions below only appends, so without
    // this the old ids would stay in front of the new ones.
    m_editor->BeginUpdate();
    ClearRegions();
    m_editor->EndUpdate();
    m_lyrics = echoloop::timedtext::SentencesFromCues(std::move(read.cues));
    m_lyricHeader = QString::fromUtf16(echoloop::marks::kMarksHeader);
    m_hasLyrics = 1;
    // The order matters: the marks are computed from the new m_lyrics, and the regions are then
    // cut between neighbouring marks. Four marks give three regions with the ids 1, 2 and 3.
    MarksFromLyrics();
    AddSentenceRegions();
    RefillDictationRows();
    m_sentence = 1;
    // Sentences count from 1 but m_regionIds from 0, so entry 0 belongs to sentence 1. Fewer than
    // two marks give no region to select, and selection mode is switched off even when repeating.
    if (m_repeatMode && !m_regionIds.isEmpty()) {
        m_selection->SelectRegion(m_regionIds[0]);
    } else {
        m_selection->SetSelectionMode(false);
    }
    m_selection->SetPosition(0);
    TellSubtitlesUsed(QFileInfo(choice->path).fileName());
}
