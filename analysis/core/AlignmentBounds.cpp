/*
 * Turns a DTW path into sentence ranges in the recording and then tidies them. Path steps give raw
 * half-open frame ranges, which snapping moves towards quiet frames judged by a smoothed level,
 * and sentences marked as not found are reduced to empty ranges beside found ones. The functions
 * share no state; the two that change sentences work in place and expect the ranges in time order.
 */
#include "analysis/core/AlignmentBounds.h"

#include <algorithm>
#include <optional>

namespace echoloop::analysis {
namespace {

constexpr size_t kLevelReach = 1; // frames either side averaged into a frame's level

float AveragedLevel(std::span<const float> levelsDb, size_t frame) {
    const size_t from = frame > kLevelReach ? frame - kLevelReach : 0;
    // Near the ends the average covers fewer frames: frame 0 of a long recording averages frames 0
    // and 1 and divides by 2. The caller must pass a frame inside levelsDb, or the divisor could
    // be zero.
    const size_t to = std::min(levelsDb.size(), frame + kLevelReach + 1);
    float sum = 0.0f;
    for (size_t i = from; i < to; ++i) {
        sum += levelsDb[i];
    }
    return sum / float(to - from);
}

} // namespace

FrameRange MapThroughPath(std::span<const DtwStep> steps, size_t firstA, size_t endA) {
    // Both searches rely on the steps never going back in A. For A frames [2, 4) and steps (1,3)
    // (2,4) (2,5) (3,6) (4,7), the first hit is (2,4) and the last (3,6), which gives {4, 7}.
    const auto begin =
        std::find_if(steps.begin(), steps.end(), [firstA](const DtwStep& s) { return s.a >= firstA; });
    const auto last =
        std::find_if(steps.rbegin(), steps.rend(), [endA](const DtwStep& s) { return s.a < endA; });
    if (endA <= firstA || begin == steps.end() || last == steps.rend() || begin->a >= endA) {
        return {};
    }
    return {begin->b, last->b + 1};
}

size_t QuietestFrameNear(std::span<const float> levelsDb, size_t frame, size_t reach) {
    if (levelsDb.empty()) {
        return 0;
    }
    // An exclusive end may equal levelsDb.size(), so it is pulled back to the last real frame
    // before its level is read.
    frame = std::min(frame, levelsDb.size() - 1);
    size_t best = frame;
    float bestLevel = AveragedLevel(levelsDb, frame);
    // Outwards from frame, earlier first: the first strictly quieter frame met wins.
    for (size_t distance = 1; distance <= reach; ++distance) {
        for (const bool earlier : {true, false}) {
            if (earlier ? distance > frame : frame + distance >= levelsDb.size()) {
                continue;
            }
            const size_t candidate = earlier ? frame - distance : frame + distance;
            const float level = AveragedLevel(levelsDb, candidate);
            if (level < bestLevel) {
                best = candidate;
                bestLevel = level;
            }
        }
    }
    return best;
}

void SnapBounds(std::span<const float> levelsDb, std::vector<FrameRange>& sentences, size_t reach,
                float pauseDb) {
    const auto snapped = [&](size_t frame) {
        const size_t quietest = QuietestFrameNear(levelsDb, frame, reach);
        // An empty levelsDb makes quietest 0, which fails the size test before any level is read.
        // The fallback is the original frame, not the clamped one.
        return quietest < levelsDb.size() && AveragedLevel(levelsDb, quietest) < pauseDb ? quietest : frame;
    };
    for (FrameRange& sentence : sentences) {
        sentence.begin = snapped(sentence.begin);
        sentence.end = snapped(sentence.end);
    }
    for (size_t i = 1; i < sentences.size(); ++i) {
        FrameRange& before = sentences[i - 1];
        FrameRange& after = sentences[i];
        if (after.begin < before.end) {
            // With before.end 50 and after.begin 44 the search restarts from 47, and both sides
            // take the result, so neither overlap nor gap remains between the two.
            const size_t boundary = snapped((before.end + after.begin) / 2);
            before.end = boundary;
            after.begin = boundary;
        }
    }
    // Start and end are snapped separately and a shared boundary can land before a sentence's
    // start; such a range becomes empty instead of running backwards.
    for (FrameRange& sentence : sentences) {
        sentence.end = std::max(sentence.end, sentence.begin);
    }
}

} // namespace echoloop::analysis

namespace echoloop::analysis {

// found needs an entry for each sentence. With {0,10}, {10,20}, {20,30} and the middle one not
// found, the first becomes {0,20} and the middle {20,20}.
void CollapseUnfound(std::vector<FrameRange>& sentences, const std::vector<bool>& found) {
    std::optional<size_t> previous; // the last found sentence met
    for (size_t i = 0; i < sentences.size(); ++i) {
        if (!found[i]) {
            continue;
        }
        // Only a found sentence followed by a gap of unfound ones is stretched; two found
        // neighbours keep any pause between them.
        if (previous && *previous + 1 < i) {
            sentences[*previous].end = sentences[i].begin;
        }
        const size_t at = previous ? sentences[*previous].end : sentences[i].begin;
        for (size_t j = previous ? *previous + 1 : 0; j < i; ++j) {
            sentences[j] = {at, at};
        }
        previous = i;
    }
    if (previous) {
        const size_t at = sentences[*previous].end;
        for (size_t j = *previous + 1; j < sentences.size(); ++j) {
            sentences[j] = {at, at};
        }
    }
}

} // namespace echoloop::analysis
