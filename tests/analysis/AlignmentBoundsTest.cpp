#include "analysis/core/AlignmentBounds.h"

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

namespace {

using echoloop::analysis::CollapseUnfound;
using echoloop::analysis::DtwStep;
using echoloop::analysis::FrameRange;
using echoloop::analysis::MapThroughPath;
using echoloop::analysis::QuietestFrameNear;
using echoloop::analysis::SnapBounds;

std::vector<DtwStep> Path(const std::vector<std::pair<size_t, size_t>>& pairs) {
    std::vector<DtwStep> steps;
    for (const auto& [a, b] : pairs) {
        steps.push_back({a, b, 0.0f});
    }
    return steps;
}

TEST(AlignmentBoundsTest, MapsARangeOfAThroughThePath) {
    // A frame 1 held over B frames 3-5 (a stretch), A frames 3-4 squeezed onto B frame 7.
    const std::vector<DtwStep> steps =
        Path({{0, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 7}, {5, 8}, {5, 9}});
    struct Case {
        size_t firstA, endA;
        FrameRange expected;
    };
    const Case cases[] = {
        {0, 1, {2, 3}},  // one frame to one frame
        {1, 2, {3, 6}},  // a held frame covers all its B frames
        {0, 3, {2, 7}},  // a range: first B of its first frame to past the last B of its last
        {3, 5, {7, 8}},  // squeezed frames share one B frame
        {4, 6, {7, 10}}, // the last frame takes the B frames up to the end
        {6, 9, {0, 0}},  // past the path's end
        {2, 2, {0, 0}},  // an empty range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapThroughPath(steps, c.firstA, c.endA), c.expected) << c.firstA << "-" << c.endA;
    }
}

TEST(AlignmentBoundsTest, FindsTheQuietestFrameWithinReach) {
    // Levels are averaged over a frame and its neighbours: the single -90 dip reads -43 at 1-3,
    // the three quiet frames 8-10 read -80 at 9.
    const std::vector<float> levels = {-20, -20, -90, -20, -20, -20, -20, -20, -80, -80, -80, -20, -20};
    struct Case {
        size_t frame, reach, expected;
    };
    const Case cases[] = {
        {5, 4, 9},  // the quiet stretch beats the single dip
        {5, 2, 3},  // only the edges of both within reach: the dip's is quieter
        {3, 1, 3},  // as quiet as its neighbour: stays
        {12, 3, 9}, // at the end
        {40, 4, 9}, // a frame past the end is clamped
        {6, 0, 6},  // no reach: stays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuietestFrameNear(levels, c.frame, c.reach), c.expected) << c.frame << " " << c.reach;
    }
    // Two as quiet and as near: the earlier.
    EXPECT_EQ(QuietestFrameNear(std::vector<float>{-60, -20, -20, -20, -60}, 2, 2), 0u);
    EXPECT_EQ(QuietestFrameNear({}, 3, 2), 0u);
}

TEST(AlignmentBoundsTest, SnapsBoundsIntoTheGapsAndKeepsThemInOrder) {
    // Speech at -20 dB after quiet at 0-1, with quiet gaps at 4-6 and 14-16.
    std::vector<float> levels(20, -20.0f);
    for (const size_t quiet : {0, 1, 4, 5, 6, 14, 15, 16}) {
        levels[quiet] = -70.0f;
    }
    struct Case {
        std::vector<FrameRange> mapped;
        std::vector<FrameRange> expected;
    };
    const Case cases[] = {
        // Both bounds of the first gap land in it; the end moves into the second.
        {{{0, 3}, {7, 12}}, {{0, 5}, {5, 15}}},
        // Overlapping after snapping (the second starts before the first ends): one shared bound.
        {{{0, 9}, {2, 12}}, {{0, 5}, {5, 15}}},
        // No pause within reach of 9 and 11 (frame 6 reads -53 dB, over the pause level): they stay.
        {{{0, 3}, {9, 11}}, {{0, 5}, {9, 11}}},
    };
    for (const Case& c : cases) {
        std::vector<FrameRange> sentences = c.mapped;
        SnapBounds(levels, sentences, 3, -60.0f);
        EXPECT_EQ(sentences, c.expected);
    }
}

TEST(AlignmentBoundsTest, GivesTheTimeOfSentencesNotFoundToTheirNeighbours) {
    struct Case {
        std::vector<bool> found;
        std::vector<FrameRange> expected;
    };
    const std::vector<FrameRange> mapped = {{0, 10}, {10, 14}, {14, 20}, {20, 30}};
    const Case cases[] = {
        {{true, true, true, true}, mapped},
        {{true, false, true, true}, {{0, 14}, {14, 14}, {14, 20}, {20, 30}}},
        {{false, true, true, true}, {{10, 10}, {10, 14}, {14, 20}, {20, 30}}},
        {{true, true, true, false}, {{0, 10}, {10, 14}, {14, 20}, {20, 20}}},
        {{true, false, false, true}, {{0, 20}, {20, 20}, {20, 20}, {20, 30}}},
        {{false, false, false, false}, mapped},
    };
    for (const Case& c : cases) {
        std::vector<FrameRange> sentences = mapped;
        CollapseUnfound(sentences, c.found);
        EXPECT_EQ(sentences, c.expected);
    }
}

} // namespace
