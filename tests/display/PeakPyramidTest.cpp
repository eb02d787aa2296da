/*
 * Checks the min/max pyramid over random samples in two ways. A plain scan of the samples gives
 * the peaks expected at each level and for arbitrary ranges. The other ways of building it, by
 * chunks, by ranges folded out of order and by upper levels made per range, must then equal a
 * single Append. Levels are read only after Finish, and within a level the peaks of one block lie
 * side by side, one per channel.
 */
#include "engine/pcm/PeakPyramid.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

using echoloop::engine::PeakPyramid;

namespace {

using Peak = PeakPyramid::Peak;

// Interleaved samples over the full 16-bit range; the same seed gives the same samples, so a
// failure can be repeated.
std::vector<int16_t> RandomSamples(uint64_t frames, int channels, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> dist(INT16_MIN, INT16_MAX);
    std::vector<int16_t> s(frames * channels);
    for (int16_t& v : s) {
        v = static_cast<int16_t>(dist(rng));
    }
    return s;
}

// Scans frames first up to, but not including, last. The end is clipped to the samples, so callers
// may ask for a partial last block by its full width.
Peak BruteForce(const std::vector<int16_t>& s, int channels, int channel, uint64_t first, uint64_t last) {
    const uint64_t frames = s.size() / channels;
    // Starting inside out lets the first sample replace both values; a range without frames
    // returns this pair as it is.
    Peak p{INT16_MAX, INT16_MIN};
    for (uint64_t f = first; f < std::min(last, frames); ++f) {
        p.min = std::min(p.min, s[f * channels + channel]);
        p.max = std::max(p.max, s[f * channels + channel]);
    }
    return p;
}

// The sizes are compared before the peaks, so indexing stays in range. A failed ASSERT leaves only
// this helper, and the calling test goes on to its next case.
void ExpectSamePeaks(const PeakPyramid& got, const PeakPyramid& want) {
    ASSERT_EQ(got.Levels(), want.Levels());
    for (int level = 0; level < want.Levels(); ++level) {
        const auto& a = want.Level(level);
        const auto& b = got.Level(level);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].min, b[i].min)
                << "channels " << want.Channels() << " level " << level << " at " << i;
            ASSERT_EQ(a[i].max, b[i].max)
                << "channels " << want.Channels() << " level " << level << " at " << i;
        }
    }
}

struct Shape {
    uint64_t frames;
    int channels;
};

class PeakPyramidShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(PeakPyramidShapes, EveryPeakOfEveryLevelIsTheMinMaxOfItsFrames) {
    const auto [frames, channels] = GetParam();
    const std::vector<int16_t> s = RandomSamples(frames, channels, 7u + static_cast<unsigned>(frames));
    PeakPyramid pyramid(channels);
    pyramid.Append(s.data(), frames);
    pyramid.Finish();

    ASSERT_EQ(pyramid.Frames(), frames);
    ASSERT_GE(pyramid.Levels(), 1);
    // Rounds up, so a partial block counts: with blocks of 64, 64 frames need one peak per channel
    // and 65 need two. No frames give an empty base level, though the level itself exists.
    const uint64_t baseCount = (frames + PeakPyramid::kBaseBlock - 1) / PeakPyramid::kBaseBlock;
    EXPECT_EQ(pyramid.Level(0).size(), baseCount * channels);
    if (frames > 0) {
        // The top level covers everything with one peak per channel.
        EXPECT_EQ(pyramid.Level(pyramid.Levels() - 1).size(), static_cast<size_t>(channels));
        EXPECT_GE(pyramid.BlockFrames(pyramid.Levels() - 1), frames);
    }
    for (int level = 0; level < pyramid.Levels(); ++level) {
        const uint64_t block = pyramid.BlockFrames(level);
        const std::vector<Peak>& peaks = pyramid.Level(level);
        ASSERT_EQ(peaks.size(), (frames + block - 1) / block * channels) << "level " << level;
        for (size_t i = 0; i < peaks.size() / channels; ++i) {
            for (int c = 0; c < channels; ++c) {
                // For the last peak (i + 1) * block can lie beyond the end; BruteForce clips it.
                const Peak want = BruteForce(s, channels, c, i * block, (i + 1) * block);
                ASSERT_EQ(peaks[i * channels + c].min, want.min) << "level " << level << " peak " << i;
                ASSERT_EQ(peaks[i * channels + c].max, want.max) << "level " << level << " peak " << i;
            }
        }
    }
}

TEST_P(PeakPyramidShapes, RangeMatchesTheBlocksItTouches) {
    const auto [frames, channels] = GetParam();
    if (frames == 0) {
        GTEST_SKIP();
    }
    const std::vector<int16_t> s = RandomSamples(frames, channels, 11);
    PeakPyramid pyramid(channels);
    pyramid.Append(s.data(), frames);
    pyramid.Finish();

    std::mt19937 rng(3);
    std::uniform_int_distribution<uint64_t> at(0, frames);
    for (int i = 0; i < 200; ++i) {
        uint64_t a = at(rng);
        uint64_t b = at(rng);
        if (a > b) {
            std::swap(a, b);
        }
        // An empty range touches no block, so there is nothing to compare.
        if (a == b) {
            continue;
        }
        // Range works in whole base blocks, so the expected range is widened to block edges: with
        // blocks of 64, frames 70 to 130 become 64 to 192.
        const uint64_t from = a / PeakPyramid::kBaseBlock * PeakPyramid::kBaseBlock;
        const uint64_t to =
            (b + PeakPyramid::kBaseBlock - 1) / PeakPyramid::kBaseBlock * PeakPyramid::kBaseBlock;
        for (int c = 0; c < channels; ++c) {
            const Peak want = BruteForce(s, channels, c, from, to);
            const Peak got = pyramid.Range(c, a, b);
            ASSERT_EQ(got.min, want.min) << a << ".." << b;
            ASSERT_EQ(got.max, want.max) << a << ".." << b;
        }
    }
}

// The sizes sit on and around block edges (63, 64, 65, 128, 129), with longer ones for more
// levels. 64 * 37 + 5 is 2373 frames, whose 38th block holds only 5.
INSTANTIATE_TEST_SUITE_P(Sizes, PeakPyramidShapes,
                         ::testing::Values(Shape{0, 1}, Shape{1, 1}, Shape{63, 1}, Shape{64, 1}, Shape{65, 2},
                                           Shape{128, 2}, Shape{129, 1}, Shape{64 * 37 + 5, 2},
                                           Shape{64 * 256, 1}, Shape{100003, 2}, Shape{5000, 3}));

TEST(PeakPyramid, ChunkedAppendsEqualOneAppend) {
    for (int channels : {1, 2}) {
        const uint64_t frames = 64 * 300 + 17;
        const std::vector<int16_t> s = RandomSamples(frames, channels, 5);
        PeakPyramid whole(channels);
        whole.Append(s.data(), frames);
        whole.Finish();

        // Chunk sizes like a decoder's (1152, 1024, odd remainders) cross block edges everywhere.
        PeakPyramid chunked(channels);
        std::mt19937 rng(9);
        // Zero is included on purpose: an empty Append must change nothing, and the loop simply
        // draws again.
        std::uniform_int_distribution<uint64_t> size(0, 1300);
        for (uint64_t at = 0; at < frames;) {
            const uint64_t n = std::min(frames - at, size(rng));
            chunked.Append(s.data() + at * channels, n);
            at += n;
        }
        chunked.Finish();

        ExpectSamePeaks(chunked, whole);
    }
}

TEST(PeakPyramid, RangesFoldedInAnyOrderEqualOneAppend) {
    for (int channels : {1, 2, 3}) {
        const uint64_t frames = 64 * 200 + 29;
        const std::vector<int16_t> s = RandomSamples(frames, channels, 13);
        PeakPyramid whole(channels);
        whole.Append(s.data(), frames);
        whole.Finish();

        // Ranges that start and end inside blocks, some shorter than a block, folded back to front.
        std::mt19937 rng(21);
        std::uniform_int_distribution<uint64_t> size(1, 900);
        std::vector<std::pair<uint64_t, uint64_t>> ranges;
        for (uint64_t at = 0; at < frames;) {
            // Ranges 1, 4, 7 and so on are 5 frames long, the last range is cut to what is left,
            // and together they cover each frame exactly once.
            const uint64_t n = std::min(frames - at, ranges.size() % 3 == 1 ? 5 : size(rng));
            ranges.emplace_back(at, n);
            at += n;
        }
        PeakPyramid folded(channels);
        // A fold knows only its own range, and the last range comes first, so the total length has
        // to be given beforehand.
        folded.Prepare(frames);
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            // Ranges count frames while the samples are interleaved, hence the factor of channels.
            folded.Fold(range->first, s.data() + range->first * channels, range->second);
        }
        folded.Finish();

        ASSERT_EQ(folded.Frames(), frames);
        ExpectSamePeaks(folded, whole);
    }
}

TEST(PeakPyramid, UpperLevelsBuiltPerRangeAndJoinedEqualOneAppend) {
    const struct {
        uint64_t frames;
        int channels;
        uint64_t longest; // of a range; every third range is 5 frames long, inside one block
        bool aligned;     // ranges start on block edges
    } cases[] = {
        {64 * 200 + 29, 1, 900, false},      {64 * 200 + 29, 2, 900, false}, {64 * 513, 2, 64 * 40, true},
        {64 * 1024 + 1, 1, 64 * 300, false}, {64 * 7, 3, 70, false},         {40, 2, 30, false},
    };
    for (const auto& c : cases) {
        const std::vector<int16_t> s = RandomSamples(c.frames, c.channels, 17);
        PeakPyramid whole(c.channels);
        whole.Append(s.data(), c.frames);
        whole.Finish();

        std::mt19937 rng(static_cast<unsigned>(c.frames));
        std::uniform_int_distribution<uint64_t> size(1, c.longest);
        std::vector<std::pair<uint64_t, uint64_t>> ranges;
        for (uint64_t at = 0; at < c.frames;) {
            uint64_t n = ranges.size() % 3 == 1 && !c.aligned ? 5 : size(rng);
            if (c.aligned) {
                // Rounded up before the cut to the remaining frames, so each range but the last is
                // sure to end on a block edge.
                n = (n + PeakPyramid::kBaseBlock - 1) / PeakPyramid::kBaseBlock * PeakPyramid::kBaseBlock;
            }
            ranges.emplace_back(at, std::min(c.frames - at, n));
            // Moves on by the length after the cut, so at lands exactly on the frame count and the
            // loop ends.
            at += ranges.back().second;
        }
        PeakPyramid joined(c.channels);
        joined.Prepare(c.frames);
        std::vector<uint64_t> seams;
        // As the decoders do: the ranges fold apart, then each builds the peaks above its own blocks.
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            joined.Fold(range->first, s.data() + range->first * c.channels, range->second);
        }
        // A block cut by a range edge has frames from both neighbours, and its base peak is
        // complete only when both are folded. That is why the folding ends before any upper level
        // is built.
        joined.SizeUpper();
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            joined.BuildUpper(range->first, range->second);
            if (range->first > 0) {
                // The start of each range except the first is a seam. They are gathered back to
                // front, so JoinUpper receives them in falling order.
                seams.push_back(range->first);
            }
        }
        joined.JoinUpper(seams);
        joined.Finish(); // returns at once after JoinUpper, so a peak it missed shows

        ASSERT_EQ(joined.Frames(), c.frames);
        ExpectSamePeaks(joined, whole);
    }
}

TEST(PeakPyramid, KeepsTheExtremesOfTheSampleRange) {
    // Interleaved stereo: index 2 * 70 is the left value of frame 70. With blocks of 64, frame 70
    // lies in block 1 and frame 199 in block 3, which starts at 192.
    std::vector<int16_t> s(2 * 200, 0);
    s[2 * 70] = INT16_MIN;      // left channel, second block
    s[2 * 199 + 1] = INT16_MAX; // right channel, last (partial) block
    PeakPyramid pyramid(2);
    pyramid.Append(s.data(), 200);
    pyramid.Finish();
    // A peak's index is block * channels + channel, written out here for two channels.
    EXPECT_EQ(pyramid.Level(0)[1 * 2 + 0].min, INT16_MIN);
    EXPECT_EQ(pyramid.Level(0)[0 * 2 + 0].min, 0);
    EXPECT_EQ(pyramid.Level(0)[3 * 2 + 1].max, INT16_MAX);
    EXPECT_EQ(pyramid.Range(0, 0, 200).min, INT16_MIN);
    EXPECT_EQ(pyramid.Range(1, 0, 200).max, INT16_MAX);
    // The end is exclusive and 192 is exactly where block 3 begins, so the loud frame 199 must not
    // show.
    EXPECT_EQ(pyramid.Range(1, 0, 192).max, 0);
}

} // namespace
