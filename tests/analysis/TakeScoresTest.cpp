/*
 * Checks the scoring rules on aligned frames made by hand, without any audio. Frames() builds a
 * run of equal frames with a chosen slope, sound ratio and pitch curve, and Join() puts two runs
 * together, so half a take can differ from the other half. The scores are then compared with exact
 * values or with a range.
 */
#include "analysis/core/TakeScores.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace echoloop::analysis;

constexpr float kUnvoiced = std::numeric_limits<float>::quiet_NaN();

// n frames at a slope and sound ratio, with a pitch curve given per frame by pitchOf.
template <typename PitchOf>
std::vector<AlignedFrame> Frames(size_t n, double slope, float ratio, PitchOf pitchOf) {
    std::vector<AlignedFrame> frames(n);
    for (size_t i = 0; i < n; ++i) {
        frames[i].slope = slope;
        frames[i].soundRatio = ratio;
        // pitchOf is called twice per frame, so it must give the same pair for the same i.
        frames[i].sentencePitch = pitchOf(i).first;
        frames[i].takePitch = pitchOf(i).second;
    }
    return frames;
}

std::vector<AlignedFrame> Join(std::vector<AlignedFrame> a, const std::vector<AlignedFrame>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

auto Flat = [](size_t) { return std::pair<float, float>{kUnvoiced, kUnvoiced}; };
auto Melody = [](size_t i) {
    const float m = float(std::sin(i * 0.1));
    return std::pair<float, float>{m, m};
};
auto Inverted = [](size_t i) {
    const float m = float(std::sin(i * 0.1));
    return std::pair<float, float>{m, -m};
};

TEST(TakeScoresTest, CompletenessCountsWhatTheTakeSpendsTimeOnAndSoundsLike) {
    struct Case {
        const char* name;
        std::vector<AlignedFrame> frames;
        int expected;
    };
    // Two things cost frames here: a slope near 0, where 0.05 for half of the frames gives 50, and
    // a sound ratio of 0.9, which for 25 frames of 100 gives 75. A slope of 1.6 costs nothing.
    const Case cases[] = {
        {"all said", Frames(100, 1.0, 0.3f, Flat), 100},
        {"said slowly", Frames(100, 1.6, 0.3f, Flat), 100},
        {"second half hurried past", Join(Frames(50, 1.0, 0.3f, Flat), Frames(50, 0.05, 0.3f, Flat)), 50},
        {"a quarter sounds unlike", Join(Frames(75, 1.0, 0.3f, Flat), Frames(25, 1.0, 0.9f, Flat)), 75},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompletenessScore(c.frames), c.expected) << c.name;
    }
}

TEST(TakeScoresTest, TimingRewardsAnEvenPaceWhateverItIs) {
    struct Case {
        const char* name;
        std::vector<AlignedFrame> frames;
        int atLeast;
        int atMost;
    };
    // The pace is judged against the take's own: 1.25 throughout is as good as 1.0, and a change
    // from 1.0 to 1.08 still gives 100. Frames with slope 0 are left out, so a missing half does
    // not lower the score.
    const Case cases[] = {
        {"even", Frames(100, 1.0, 0.3f, Flat), 100, 100},
        {"evenly slow", Frames(100, 1.25, 0.3f, Flat), 100, 100},
        {"small wobble unheard", Join(Frames(50, 1.0, 0.3f, Flat), Frames(50, 1.08, 0.3f, Flat)), 100, 100},
        {"half at double speed", Join(Frames(50, 1.0, 0.3f, Flat), Frames(50, 0.5, 0.3f, Flat)), 0, 20},
        {"a third dragged", Join(Frames(66, 1.0, 0.3f, Flat), Frames(34, 1.6, 0.3f, Flat)), 40, 80},
        {"missing part does not count", Join(Frames(50, 1.0, 0.3f, Flat), Frames(50, 0.0, 0.3f, Flat)), 100,
         100},
    };
    for (const Case& c : cases) {
        const int timing = TimingScore(c.frames);
        EXPECT_GE(timing, c.atLeast) << c.name;
        EXPECT_LE(timing, c.atMost) << c.name;
    }
}

TEST(TakeScoresTest, IntonationIsTheCorrelationOfTheCurves) {
    EXPECT_EQ(IntonationScore(Frames(100, 1.0, 0.3f, Melody)), 100);
    // Opposite curves correlate at -1, and the score stops at 0 instead of going negative.
    EXPECT_EQ(IntonationScore(Frames(100, 1.0, 0.3f, Inverted)), 0);
    EXPECT_EQ(IntonationScore(Frames(100, 1.0, 0.3f, Flat)), 0);
    EXPECT_EQ(IntonationScore(Frames(19, 1.0, 0.3f, Melody)), 0); // too few voiced frames to judge
    auto shifted = [](size_t i) {
        const float m = float(std::sin(i * 0.1));
        return std::pair<float, float>{m, 2.0f * m + 1.0f}; // wider and higher, same shape
    };
    EXPECT_EQ(IntonationScore(Frames(100, 1.0, 0.3f, shifted)), 100);
}

TEST(TakeScoresTest, OverallFallsWithTheSoundMismatch) {
    const TakeScores perfect{100, 100, 100, 0};
    EXPECT_EQ(OverallScore(perfect, Frames(10, 1.0, 0.3f, Flat)), 100);
    // The three ratios lie on a line: 0.3 gives 100, 0.75 is halfway to 1.2 and gives 50, and 1.2
    // gives 0.
    EXPECT_EQ(OverallScore(perfect, Frames(10, 1.0, 0.75f, Flat)), 50);
    EXPECT_EQ(OverallScore(perfect, Frames(10, 1.0, 1.2f, Flat)), 0);
    // Losing 50 points of completeness costs 25 overall, so completeness counts for half here.
    EXPECT_EQ(OverallScore(TakeScores{50, 100, 100, 0}, Frames(10, 1.0, 0.3f, Flat)), 75);
}

TEST(TakeScoresTest, WorstStretchesAreTheWorstWindowsWithoutOverlap) {
    std::vector<Departure> departures(100);
    for (size_t k = 60; k < 70; ++k) {
        departures[k] = {1.0f, DepartureKind::Missing};
    }
    for (size_t k = 10; k < 20; ++k) {
        departures[k] = {0.6f, DepartureKind::Intonation};
    }
    // Three windows of 10 frames are asked for. One starting at 59 would hold nine of the missing
    // frames, but it overlaps the one at 60 and must not appear as well. The order is by amount
    // and not by time, so 60 comes before 10.
    const std::vector<FrameStretch> worst = WorstStretches(departures, 10, 3);
    ASSERT_EQ(worst.size(), 2u); // the rest depart too little to show
    EXPECT_EQ(worst[0].begin, 60u);
    EXPECT_EQ(worst[0].departure.kind, DepartureKind::Missing);
    EXPECT_EQ(worst[1].begin, 10u);
    EXPECT_EQ(worst[1].departure.kind, DepartureKind::Intonation);
    // Five frames cannot fill a window of 10, so nothing is returned.
    EXPECT_TRUE(WorstStretches(std::vector<Departure>(5), 10, 3).empty());
}

} // namespace
