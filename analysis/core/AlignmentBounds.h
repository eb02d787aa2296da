#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/core/Dtw.h"

namespace echoloop::analysis {

// The decisions that turn a path between a synthesised rendering (A) and a recording (B) into
// sentence bounds in the recording. Pure: tested by tables.

/// The frames of B matched to A's frames [firstA, endA): from the first B frame matched to firstA
/// to one past the last matched to endA - 1. steps run forward in A and B (a DtwPath); an empty
/// span {0, 0} when no step reaches those A frames.
struct FrameRange {
    size_t begin = 0;
    size_t end = 0;
    bool operator==(const FrameRange&) const = default;
};
FrameRange MapThroughPath(std::span<const DtwStep> steps, size_t firstA, size_t endA);

/// The frame within reach frames of frame whose level (averaged with its neighbours either side,
/// so that a single quiet frame inside a word does not win) is the lowest; of equal ones the
/// nearest to frame, the earlier when two are as near. frame is clamped into levelsDb.
size_t QuietestFrameNear(std::span<const float> levelsDb, size_t frame, size_t reach);

/// Moves each sentence's start and end (frames, in order) to the quietest frame within reach when
/// that one is a pause (its averaged level under pauseDb; else there is no pause to find and a
/// quieter moment inside the speech would only cut a word), then keeps them in order: a sentence
/// starting before the one before it ended gets one boundary for both, near the middle of the two.
void SnapBounds(std::span<const float> levelsDb, std::vector<FrameRange>& sentences, size_t reach,
                float pauseDb);

} // namespace echoloop::analysis

namespace echoloop::analysis {

/// Gives the time of the sentences not found (found[i] false) to the found ones around them: the
/// path squeezes through text the recording lacks in whatever stretch is nearest, which belongs to
/// its neighbours. A found sentence's end moves to the next found one's start; each sentence not
/// found becomes empty there (at the previous found one's end when none follows, at the first found
/// one's start when none comes before). Nothing moves when none is found.
void CollapseUnfound(std::vector<FrameRange>& sentences, const std::vector<bool>& found);

} // namespace echoloop::analysis
