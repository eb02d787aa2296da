/*
 * Stretches sine tones with StretchTempo and measures what comes out. Length must follow the speed
 * while pitch and level stay, stereo channels must not mix, and full speed, empty input and
 * unusable speeds are checked on their own.
 */
#include "engine/editor/TempoStretcher.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/EngineError.h"
#include "tests/engine/SignalMeasures.h"
#include "tests/support/TestSignals.h"

using echoloop::engine::EngineError;

using namespace echoloop::engine;
using namespace echoloop::engine::test;
using echoloop::test::Sine;

namespace {

constexpr int kRate = 44100;

struct TempoCase {
    float percent;
    double seconds; // expected length
};

class TempoStretcherTest : public ::testing::TestWithParam<TempoCase> {};

TEST_P(TempoStretcherTest, LengthScalesAndPitchAndLevelStay) {
    const auto pcm = Sine({300.0}, kRate, 10.0);
    const std::vector<int16_t> out = StretchTempo(pcm.data(), pcm.size(), kRate, 1, GetParam().percent);

    // Length goes with 100 / percent: 441000 frames at 80 percent become 551250, which is 12.5 s.
    EXPECT_EQ(out.size(), static_cast<size_t>(std::llround(pcm.size() * 100.0 / GetParam().percent)));
    EXPECT_NEAR(out.size() / double(kRate), GetParam().seconds, 0.01);
    // Half a second is left out at both ends, so that the measures see the steady middle of the
    // tone.
    const size_t edge = kRate / 2;
    EXPECT_NEAR(ZeroCrossingHz(out, 1, 0, kRate, edge, out.size() - edge), 300.0, 3.0);
    EXPECT_NEAR(RmsDb(out, 1, 0, edge, out.size() - edge), RmsDb(pcm, 1, 0), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TempoStretcherTest,
                         ::testing::Values(TempoCase{80.0f, 12.5}, TempoCase{120.0f, 8.333},
                                           TempoCase{60.0f, 16.667}, TempoCase{140.0f, 7.143}));

TEST(TempoStretcherStereoTest, ChannelsStayApart) {
    const auto pcm = Sine({300.0, 500.0}, kRate, 3.0);
    // The count is in frames, not values, hence the division by two channels.
    const std::vector<int16_t> out = StretchTempo(pcm.data(), pcm.size() / 2, kRate, 2, 75.0f);
    // An ASSERT, because the ranges below subtract from this length in unsigned arithmetic. 75
    // percent speed gives 100 / 75 = 4/3 of the length.
    ASSERT_EQ(out.size(), pcm.size() * 4 / 3);
    const size_t frames = out.size() / 2;
    EXPECT_NEAR(ZeroCrossingHz(out, 2, 0, kRate, kRate / 2, frames - kRate / 2), 300.0, 3.0);
    EXPECT_NEAR(ZeroCrossingHz(out, 2, 1, kRate, kRate / 2, frames - kRate / 2), 500.0, 5.0);
}

TEST(TempoStretcherEdgeTest, FullSpeedIsIdentityAndEmptyStaysEmpty) {
    const auto pcm = Sine({300.0, 500.0}, kRate, 1.0);
    EXPECT_EQ(StretchTempo(pcm.data(), pcm.size() / 2, kRate, 2, 100.0f), pcm);
    // A null pointer is allowed when the count is zero.
    EXPECT_TRUE(StretchTempo(nullptr, 0, kRate, 1, 80.0f).empty());
}

TEST(TempoStretcherEdgeTest, MeaninglessSpeedsThrow) {
    const auto pcm = Sine({300.0}, kRate, 0.1);
    // NaN needs its own case: every ordered comparison with it is false, so a test for percent <=
    // 0 alone would let it through.
    for (float percent :
         {0.0f, -20.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(percent);
        EXPECT_THROW(StretchTempo(pcm.data(), pcm.size(), kRate, 1, percent), EngineError);
    }
}

} // namespace
