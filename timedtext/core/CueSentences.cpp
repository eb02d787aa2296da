#include "timedtext/core/CueSentences.h"

#include <algorithm>
#include <limits>

#include <QStringList>

namespace echoloop::timedtext {

namespace {

constexpr int64_t kLatestMs = std::numeric_limits<int32_t>::max();

// Cues with a text inside what a marks file holds, by their start, those starting together joined.
SubtitleCues Ordered(SubtitleCues cues) {
    std::erase_if(cues, [](const SubtitleCue& cue) {
        return cue.text.trimmed().isEmpty() || cue.startMs > kLatestMs || cue.endMs < 0;
    });
    for (SubtitleCue& cue : cues) {
        cue.startMs = std::max<int64_t>(cue.startMs, 0);
        cue.endMs = std::clamp<int64_t>(cue.endMs, cue.startMs, kLatestMs);
    }
    std::stable_sort(cues.begin(), cues.end(),
                     [](const SubtitleCue& a, const SubtitleCue& b) { return a.startMs < b.startMs; });
    SubtitleCues joined;
    QStringList texts; // the distinct texts of the cues starting at joined.back()'s start
    for (SubtitleCue& cue : cues) {
        if (!joined.empty() && joined.back().startMs == cue.startMs) {
            SubtitleCue& same = joined.back();
            // The same line twice (an outline layer under the text, a duplicated event) is one.
            if (!texts.contains(cue.text)) {
                texts.append(cue.text);
                same.text = texts.join(u' ');
            }
            same.endMs = std::max(same.endMs, cue.endMs);
        } else {
            texts = QStringList{cue.text};
            joined.push_back(std::move(cue));
        }
    }
    return joined;
}

} // namespace

QVector<CLyric> SentencesFromCues(SubtitleCues cues) {
    const SubtitleCues ordered = Ordered(std::move(cues));
    QVector<CLyric> lines;
    int64_t speechEnd = 0;
    for (size_t i = 0; i < ordered.size(); ++i) {
        const SubtitleCue& cue = ordered[i];
        lines.append(CLyric{static_cast<int32_t>(cue.startMs), cue.text});
        speechEnd = std::max(speechEnd, cue.endMs);
        const bool last = i + 1 == ordered.size();
        if (speechEnd > cue.startMs && (last || ordered[i + 1].startMs - speechEnd > kUntextedGapMs)) {
            lines.append(CLyric{static_cast<int32_t>(speechEnd), QString()});
        }
    }
    return lines;
}

} // namespace echoloop::timedtext
