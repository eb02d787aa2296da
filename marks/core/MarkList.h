#pragma once

#include <cstdint>
#include <functional>

#include <QString>
#include <QVector>

#include "subtitles/core/CLyric.h"

namespace echoloop::marks {

/// The header a lyric list rebuilt from marks carries.
inline constexpr char16_t kMarksHeader[] = u"[Echoloop:03.01.00]";

/// Capacity of the view's mark array.
inline constexpr int kMaxMarks = 900;

/// The message shown when a mark cannot be inserted because the list holds kMaxMarks.
QString MarkListFullText();
/// The message shown when an automatic split stopped at kMaxMarks.
QString SplitStoppedAtLimitText();

/// A lyric line made by reading a marks file needs this many samples after the last mark before
/// an end mark is added at the length minus kEndMarkBackoff.
inline constexpr uint32_t kEndRuleGap = 15000;
inline constexpr uint32_t kEndMarkBackoff = 200;

/// The 1-based sentence k with marks[k-1] <= position < marks[k] (the first such k), 0 when the
/// position lies before the first mark, at or after the last, or fewer than two marks exist.
/// Samples. Any thread.
int FindSentence(const uint32_t* marks, int markCount, uint32_t position);

/// Fills marks from the lyric lines read from a marks file and returns the new mark count.
/// Each line's time goes through msToSamples; conversion stops at the first line that maps below
/// 0 or beyond length (that line and all later get no mark) and at capacity (surplus lines get no
/// mark). When the last mark lies more than kEndRuleGap samples before length, a mark at
/// length - kEndMarkBackoff is appended if there is room. Samples; never writes past capacity.
int MarksFromLyrics(const QVector<CLyric>& lyrics, uint32_t length,
                    const std::function<int64_t(int64_t)>& msToSamples, uint32_t* marks, int capacity);

/// One lyric line with an empty text per mark, its time samplesToMs(mark); the caller pairs it
/// with kMarksHeader. Used after an automatic split, when the texts are lost. Any thread.
QVector<CLyric> LyricsFromMarks(const uint32_t* marks, int markCount,
                                const std::function<int64_t(int64_t)>& samplesToMs);

/// The text of a marks file holding header and lyrics. Any thread.
QString MarksFileText(const QString& header, const QVector<CLyric>& lyrics);

} // namespace echoloop::marks
