/*
 * Checks the voice detector, which samples a buffer at evenly spaced probes and wants enough loud
 * ones, and the choice of which stretch of a take to examine. Synthetic buffers place loud samples
 * exactly on or between the probes, so both the level and the count limits are hit on either side.
 */
#include "recording/core/VoiceCheck.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

using echoloop::recording::FollowTakeWindow;
using echoloop::recording::HasVoice;
using echoloop::recording::TakeWindow;

namespace {

// n silent samples with `loud` probe positions (multiples of n / 200) set to `level`, alternating
// in sign.
std::vector<int16_t> Window(uint32_t n, int loud, int level) {
    std::vector<int16_t> samples(n, 0);
    const uint32_t step = n / 200 > 0 ? n / 200 : 1;
    for (int i = 0; i < loud; ++i) {
        // Every third probe is made loud. With n = 30000 the step is 150, so 60 loud samples end
        // at index 59 * 450 = 26550; a much larger count would write past the buffer.
        samples[static_cast<size_t>(i) * step * 3] = static_cast<int16_t>(i % 2 ? -level : level);
    }
    return samples;
}

TEST(VoiceCheck, CountsProbesAboveThreeHundred) {
    struct Case {
        uint32_t n;
        int loud, level;
        bool voice;
    };
    // Five loud probes are voice and four are not, whatever the length. A level of 300 is still
    // silence, 301 counts.
    const Case cases[] = {
        {30000, 4, 20000, false}, {30000, 5, 20000, true}, {30000, 60, 300, false},
        {30000, 60, 301, true},   {28000, 5, 32767, true}, {199, 5, 1000, true}, // step 0: every sample
        {199, 4, 1000, false},    {1, 1, 30000, false},    {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const std::vector<int16_t> samples = Window(c.n, c.loud, c.level);
        EXPECT_EQ(HasVoice(samples.data(), c.n), c.voice)
            << c.n << " samples, " << c.loud << " at " << c.level;
    }
}

TEST(VoiceCheck, SamplesBetweenProbesAreNotSeen) {
    // Loud samples that fall between the probes of step 150 do not count.
    std::vector<int16_t> samples(30000, 0);
    for (size_t i = 1; i < samples.size(); i += 150) {
        samples[i] = 30000;
    }
    EXPECT_FALSE(HasVoice(samples.data(), 30000));
    // Index 0 and multiples of 150 are probes. -32768 has no positive counterpart in 16 bits, yet
    // must count as loud.
    samples[0] = samples[150] = samples[300] = samples[450] = samples[600] = -32768;
    EXPECT_TRUE(HasVoice(samples.data(), 30000));
}

TEST(VoiceCheck, FollowTakeWindows) {
    struct Case {
        uint32_t length;
        std::optional<TakeWindow> window;
    };
    // Up to 30000 samples the window skips the first 2000 and runs to the end; a longer take gets
    // 30000 around its middle: 100001 / 2 = 50000, so 35000 to 65000. The last length exceeds a
    // signed 32-bit integer.
    const Case cases[] = {
        {0, std::nullopt},
        {2000, std::nullopt},
        {2001, TakeWindow{2000, 2001, 1}},
        {30000, TakeWindow{2000, 30000, 28000}},
        {30001, TakeWindow{0, 30000, 30000}}, // middle 15000: [0, 30000)
        {100001, TakeWindow{35000, 65000, 30000}},
        {4'000'000'000u, TakeWindow{1'999'985'000u, 2'000'015'000u, 30000}},
    };
    for (const Case& c : cases) {
        const std::optional<TakeWindow> w = FollowTakeWindow(c.length);
        ASSERT_EQ(w.has_value(), c.window.has_value()) << c.length;
        if (w) {
            EXPECT_EQ(w->start, c.window->start) << c.length;
            EXPECT_EQ(w->end, c.window->end) << c.length;
            EXPECT_EQ(w->n, c.window->n) << c.length;
        }
    }
}

} // namespace
