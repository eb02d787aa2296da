/*
 * Checks the step that turns a silence scan into a header and one empty lyric line per mark, on
 * made-up signals at 8000 Hz. Lesson lays out loud and quiet stretches, Levels turns them into
 * samples for a channel count, and Split hands these to SplitIntoSentences. One test expects the
 * same marks in mono and stereo, the other expects no marks and no lines when there is nothing to
 * split.
 */
#include "marks/core/SentenceSplit.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "marks/core/MarkList.h"
#include "tests/support/TestSignals.h"

using echoloop::marks::SentenceSplit;
using echoloop::marks::SilenceScanInput;
using echoloop::marks::SplitIntoSentences;
using echoloop::test::Levels;
using echoloop::test::LevelStretch;

namespace {

constexpr int kRate = 8000;
constexpr int kLoud = 20000;

SentenceSplit Split(const std::vector<int16_t>& values, int channels) {
    SilenceScanInput in;
    in.samples = values.data();
    in.frames = values.size() / static_cast<size_t>(channels);
    in.channels = channels;
    in.rate = kRate;
    return SplitIntoSentences(in);
}

// A second of speech, eight short sentences after clear pauses, and a quiet tail long enough for
// the end mark in stereo too (the end rule measures frames against a length in values).
std::vector<LevelStretch> Lesson() {
    std::vector<LevelStretch> layout{{kRate, kLoud}};
    for (int i = 0; i < 8; ++i) {
        layout.push_back({kRate * 9 / 10, 0});
        layout.push_back({kRate * 3 / 2, kLoud});
    }
    // In stereo the minimum length is 2 * 7280 = 14560 values, and the 32000 frames of this tail
    // still leave more than that after the mark its own pause gets.
    layout.push_back({kRate * 4, 0});
    return layout;
}

TEST(SentenceSplit, LinesFollowTheFinishedMarksWhateverTheChannels) {
    std::vector<uint32_t> monoMarks;
    // Mono has to come first, since the stereo pass compares its marks with monoMarks.
    for (int channels : {1, 2}) {
        const std::vector<int16_t> values = Levels(Lesson(), channels);
        const uint64_t length = values.size() / static_cast<size_t>(channels);
        const SentenceSplit split = Split(values, channels);
        ASSERT_FALSE(split.failed);
        ASSERT_FALSE(split.scan.tooShort);
        ASSERT_EQ(split.scan.marks.size(), 11u) << channels; // the first, nine pauses, the end
        EXPECT_EQ(split.scan.marks.back(), length);
        EXPECT_EQ(split.header, QString::fromUtf16(echoloop::marks::kMarksHeader));
        ASSERT_EQ(split.lyrics.size(), static_cast<qsizetype>(split.scan.marks.size()));
        for (size_t i = 0; i < split.scan.marks.size(); ++i) {
            // The division drops fractions: frame 1 gives 1 * 1000 / 8000 = 0 ms, and the end at
            // frame 193600 gives 24200 ms.
            EXPECT_EQ(split.lyrics[i].m_time, int64_t(split.scan.marks[i]) * 1000 / kRate) << i;
            EXPECT_TRUE(split.lyrics[i].m_text.isEmpty());
        }
        if (channels == 1) {
            monoMarks = split.scan.marks;
        } else {
            EXPECT_EQ(split.scan.marks, monoMarks); // marks count frames, not values
        }
    }
}

TEST(SentenceSplit, NothingUsableLeavesNeitherMarksNorLines) {
    struct Case {
        const char* what;
        std::vector<LevelStretch> layout;
        bool tooShort;
        bool failed;
    };
    // 8000 * 91 / 100 is 7280 frames, exactly the minimum sentence length at this rate, so the
    // limit itself still counts as too short, which is not reported as a failure.
    const Case cases[] = {
        {"shorter than a sentence", {{kRate * 91 / 100, kLoud}}, true, false},
        {"music without pauses", {{kRate * 60, 12000}}, false, true},
        {"silence", {{kRate * 10, 0}}, false, true},
    };
    for (const Case& c : cases) {
        const SentenceSplit split = Split(Levels(c.layout, 1), 1);
        EXPECT_EQ(split.scan.tooShort, c.tooShort) << c.what;
        EXPECT_EQ(split.failed, c.failed) << c.what;
        EXPECT_TRUE(split.scan.marks.empty()) << c.what;
        EXPECT_TRUE(split.lyrics.isEmpty()) << c.what;
    }
}

} // namespace
