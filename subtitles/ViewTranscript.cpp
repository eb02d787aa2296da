// Filling the sentence texts from a plain-text transcript in one step: the text is cut into
// sentences and given to the recording's sentences in order. The marks stay where they are; the
// result is unsaved until the learner saves, so reopening without saving undoes it.
#include <QCoreApplication>
#include <QFileInfo>

#include "marks/core/TranscriptFile.h"
#include "marks/core/TranscriptFill.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "subtitles/core/SentenceCutter.h"

using namespace echoloop::marks;

namespace {

QString TranscriptFilter() {
    return QCoreApplication::translate("CRizeDUZuzerIvazidView", "文本文件") +
           QStringLiteral(" (*.txt)|*.txt|") +
           QCoreApplication::translate("CRizeDUZuzerIvazidView", "所有文件") + QStringLiteral(" (*)|*|");
}

} // namespace

void CRizeDUZuzerIvazidView::OnImportTranscript() {
    if (!m_transcriptImport) {
        return;
    }
    if (m_markCount < 2) {
        m_services.prompts->Message(
            QCoreApplication::translate("CRizeDUZuzerIvazidView", "请先打开录音并断句，再导入文稿。"), {},
            IPrompts::Icon::Information);
        return;
    }
    // The transcript usually lies beside the recording.
    const auto choice =
        m_services.prompts->OpenFileIn(TranscriptFilter(), QFileInfo(m_mediaPath).absolutePath());
    m_labelEditActive = 0;
    if (!choice) {
        return;
    }
    const TranscriptText read = ReadTranscriptFile(choice->path);
    if (read.failure != TranscriptFailure::None) {
        m_services.prompts->Message(
            read.failure == TranscriptFailure::TooLarge
                ? QCoreApplication::translate("CRizeDUZuzerIvazidView",
                                              "这个文件太大，不像是一段录音的文稿。")
                : QCoreApplication::translate("CRizeDUZuzerIvazidView", "无法读取该文稿文件。"),
            {}, IPrompts::Icon::Warning);
        return;
    }
    const QStringList sentences = echoloop::subtitles::CutIntoSentences(read.text);
    if (sentences.isEmpty()) {
        m_services.prompts->Message(QCoreApplication::translate("CRizeDUZuzerIvazidView", "文稿里没有文字。"),
                                    {}, IPrompts::Icon::Information);
        return;
    }

    // A row being typed into would otherwise write its old text over the new one when it ends.
    EndRowEdit();
    const int texts = CountTexts(m_lyrics);
    if (texts > 0 &&
        !m_services.prompts->Confirm(QCoreApplication::translate("CRizeDUZuzerIvazidView",
                                                                 "文稿会替换现有的 %1 句文本。\n仍然导入吗？")
                                         .arg(texts))) {
        return;
    }
    const TranscriptFill fill = FillSentenceTexts(sentences, m_markCount, m_lyrics);
    if (fill.filled > 0) {
        m_marksDirty = 1;
        // The texts are there now: the bar and the list follow playback with them.
        m_hasLyrics = 1;
        RefillDictationRows();
        StartSubtitleTimer();
    }
    const QString filled =
        QCoreApplication::translate("CRizeDUZuzerIvazidView", "已按顺序填入 %1 句的文本。").arg(fill.filled);
    if (fill.CountsDiffer()) {
        m_services.prompts->Message(
            QCoreApplication::translate("CRizeDUZuzerIvazidView", "文稿 %1 句，录音 %2 句")
                    .arg(fill.transcriptSentences)
                    .arg(fill.recordingSentences) +
                u'\n' +
                QCoreApplication::translate("CRizeDUZuzerIvazidView",
                                            "已按顺序填入 %1 句的文本。断点没有移动。")
                    .arg(fill.filled),
            {}, IPrompts::Icon::Information);
    }
    if (m_services.frame) {
        m_services.frame->ShowStatusMessage(filled);
    }
}
