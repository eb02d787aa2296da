/*
 * Chains the pause scan, the finishing of its marks and the making of lyric lines, leaving early
 * with no lyrics when the recording is too short or has too few pauses.
 */
#include "marks/core/SentenceSplit.h"

#include <algorithm>
#include <limits>

namespace echoloop::marks {

SentenceSplit SplitIntoSentences(const SilenceScanInput& input) {
    SentenceSplit split;
    split.scan = ScanForSentences(input);
    if (split.scan.tooShort) {
        return split;
    }
    const auto length =
        static_cast<uint32_t>(std::min<uint64_t>(input.frames, std::numeric_limits<uint32_t>::max()));
    if (!FinishSplitMarks(split.scan, length)) {
        split.failed = true;
        return split;
    }
    // 64-bit, so frames * 1000 cannot overflow: at 44100 Hz, mark 66150 becomes 1500 ms.
    const int64_t rate = input.rate;
    split.header = QString::fromUtf16(kMarksHeader);
    split.lyrics = LyricsFromMarks(split.scan.marks.data(), static_cast<int>(split.scan.marks.size()),
                                   [rate](int64_t frames) { return frames * 1000 / rate; });
    return split;
}

} // namespace echoloop::marks
