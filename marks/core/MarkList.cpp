/*
 * Converts between marks in samples and lyric lines in milliseconds, finds the sentence holding a
 * position, and supplies the list's messages and file text. Marks and lines are paired by index,
 * which both conversions preserve.
 */
#include "marks/core/MarkList.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>

#include "subtitles/core/LrcCodec.h"

namespace echoloop::marks {

int FindSentence(const uint32_t* marks, int markCount, uint32_t position) {
    for (int k = 1; k < markCount; ++k) {
        // Two equal neighbouring marks form an empty sentence that no position matches.
        if (marks[k - 1] <= position && position < marks[k]) {
            return k;
        }
    }
    return 0;
}

int MarksFromLyrics(const QVector<CLyric>& lyrics, uint32_t length,
                    const std::function<int64_t(int64_t)>& msToSamples, uint32_t* marks, int capacity) {
    int count = 0;
    for (const CLyric& lyric : lyrics) {
        if (count >= capacity) {
            break;
        }
        const int64_t mark = msToSamples(lyric.m_time);
        if (mark < 0 || mark > int64_t{length}) {
            // Stopping instead of skipping keeps mark i belonging to line i.
            break;
        }
        marks[count++] = static_cast<uint32_t>(mark);
    }
    // Marks are at most length, so the subtraction cannot wrap. With length 100000 and a last mark
    // at 80000 the gap is 20000, and an end mark without a lyric line is added at 99800.
    if (count >= 1 && count < capacity && length - marks[count - 1] > kEndRuleGap) {
        marks[count++] = length - kEndMarkBackoff;
    }
    return count;
}

QVector<CLyric> LyricsFromMarks(const uint32_t* marks, int markCount,
                                const std::function<int64_t(int64_t)>& samplesToMs) {
    QVector<CLyric> lyrics;
    lyrics.reserve(markCount);
    for (int i = 0; i < markCount; ++i) {
        // Clamping first keeps the narrowing to 32 bits from changing the value.
        const int64_t ms = std::clamp<int64_t>(samplesToMs(marks[i]), std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max());
        lyrics.append(CLyric{static_cast<int32_t>(ms), QString()});
    }
    return lyrics;
}

QString MarkListFullText() {
    return QCoreApplication::translate("MarkList", "断句数量超过%1句，无法再插入断点。").arg(kMaxMarks);
}

QString SplitStoppedAtLimitText() {
    return QCoreApplication::translate("MarkList",
                                       "断句数量超过%1句，可能声音文件太长\n或者背景噪音参数值设得太大。")
        .arg(kMaxMarks);
}

QString MarksFileText(const QString& header, const QVector<CLyric>& lyrics) {
    return WriteLrcText(header, lyrics);
}

} // namespace echoloop::marks
