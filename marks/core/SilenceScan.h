#pragma once

#include <cstdint>
#include <vector>

#include "marks/core/MarkList.h"

namespace echoloop::marks {

/// The decoded file as the automatic split reads it.
struct SilenceScanInput {
    const int16_t* samples = nullptr; ///< frames × channels interleaved values
    uint64_t frames = 0;              ///< samples per channel; only the first 2^32 − 1 are scanned
    int channels = 1;
    int rate = 0;          ///< Hz
    int noiseLevel = 4;    ///< background-noise level; threshold noiseLevel × 100 without adapting
    bool autoAdapt = true; ///< retry with rising thresholds from 400
};

/// What the automatic split found. Lengths are in interleaved values (rate × channels per second).
struct SilenceScanResult {
    std::vector<uint32_t> marks;   ///< frames, ascending, the first is 1; at most kMaxMarks
    bool tooShort = false;         ///< not longer than minSentenceLength frames: nothing was scanned
    bool hitLimit = false;         ///< some pass reached kMaxMarks and was cut short
    int passes = 0;                ///< passes run (at most 7 unless the mark limit restarts the count)
    int64_t threshold = 0;         ///< loudness threshold of the last pass
    int32_t minSentenceLength = 0; ///< rate × channels × 91 / 100
    int32_t splitWindow = 0;       ///< rate × channels × 32 / 100; keep the old one when tooShort
};

/// Looks for pauses: every window of splitWindow values judged by about 100 probes, a mark one
/// window into each pause that follows speech, no two marks closer than minSentenceLength.
/// Pure, any thread; reads each value at most once per pass.
SilenceScanResult ScanForSentences(const SilenceScanInput& input);

/// True when the split found too few pauses to be of use (five marks or fewer, the first included).
bool SplitFailed(const SilenceScanResult& result);

/// Appends length (frames) as the end mark when more than minSentenceLength frames follow the last
/// mark. A full list (kMaxMarks) gets no end mark: its last sentence then ends at its last pause.
/// Returns whether a mark was appended.
bool AppendEndMark(std::vector<uint32_t>& marks, uint32_t length, int32_t minSentenceLength);

/// The after-scan steps that do not touch the view: a failed split empties the marks and returns
/// false; otherwise the end mark rule is applied and true is returned.
bool FinishSplitMarks(SilenceScanResult& result, uint32_t length);

} // namespace echoloop::marks
