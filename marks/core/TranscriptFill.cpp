/*
 * Copies transcript sentences into the lyric lines by position and reports the counts.
 */
#include "marks/core/TranscriptFill.h"

#include <algorithm>

namespace echoloop::marks {

TranscriptFill FillSentenceTexts(const QStringList& transcript, int markCount, QVector<CLyric>& lyrics) {
    TranscriptFill fill;
    fill.transcriptSentences = static_cast<int>(transcript.size());
    fill.recordingSentences = std::max(markCount - 1, 0);
    // The shortest of the three sets the limit: 5 transcript sentences, 4 marks and 4 lines fill
    // 3.
    fill.filled = static_cast<int>(std::min<qsizetype>(
        {transcript.size(), static_cast<qsizetype>(fill.recordingSentences), lyrics.size()}));
    for (int i = 0; i < fill.filled; ++i) {
        lyrics[i].m_text = transcript[i];
    }
    return fill;
}

} // namespace echoloop::marks
