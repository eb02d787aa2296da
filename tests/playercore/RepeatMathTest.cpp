/*
 * Pins down the arithmetic of repeat mode: how long the pauses around a sentence last, and which
 * speeds the faster and slower commands reach. Pauses are a percentage of the sentence length, and
 * the one between plays is also stretched or shortened by the speed. Speeds run from 60 to 140 on
 * a grid counted from 100.
 */
#include "player/core/RepeatMath.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

using echoloop::player::FasterSpeed;
using echoloop::player::PauseAfterLastPlay;
using echoloop::player::PauseBetweenPlays;
using echoloop::player::SlowerSpeed;
using echoloop::player::SpeedStep;

namespace {

TEST(RepeatMath, PauseLengths) {
    struct Case {
        int64_t ms;
        uint32_t percent, speed;
        uint32_t between, last;
    };
    // Between plays the pause is ms * percent / speed, truncated once at the end. For 7 ms, 33 %
    // and speed 70 that is 231 / 70 = 3; cutting 2.31 to 2 first would give 200 / 70 = 2. The
    // pause after the last play is ms * percent / 100. A negative length gives 0, and speed 0
    // counts as normal speed.
    const Case cases[] = {
        {3000, 100, 80, 3750, 3000}, // slowed sentence: longer pause between plays
        {3000, 100, 100, 3000, 3000},
        {3000, 100, 140, 2142, 3000}, // 2142.86 truncated
        {1001, 50, 100, 500, 500},    // 500.5 truncated: a 500 ms pause records nothing
        {1003, 50, 100, 501, 501},
        {4000, 0, 80, 0, 0},                           // INTERVAL 0
        {3'600'000, 500, 100, 18'000'000, 18'000'000}, // an hour at 500 %: 1.8e11 wraps 32 bits
        {3'600'000, 500, 60, 30'000'000, 18'000'000},
        {7, 33, 70, 3, 2},
        {-5, 100, 100, 0, 0},
        {3000, 100, 0, 3000, 3000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PauseBetweenPlays(c.ms, c.percent, c.speed), c.between)
            << c.ms << " " << c.percent << " " << c.speed;
        EXPECT_EQ(PauseAfterLastPlay(c.ms, c.percent), c.last) << c.ms << " " << c.percent;
    }
    // A result too large for 32 bits stops at the maximum instead of wrapping to a short pause.
    EXPECT_EQ(PauseBetweenPlays(std::numeric_limits<int64_t>::max(), 500, 60),
              std::numeric_limits<uint32_t>::max());
}

// Feeds each speed back in as the next start and returns the speeds reached, without the starting
// one.
std::vector<int> Walk(int from, int step, int count, bool faster) {
    std::vector<int> speeds;
    int speed = from;
    for (int i = 0; i < count; ++i) {
        const SpeedStep next = faster ? FasterSpeed(speed, step) : SlowerSpeed(speed, step);
        speed = next.speed;
        speeds.push_back(speed);
    }
    return speeds;
}

TEST(RepeatMath, SpeedGrid) {
    struct Case {
        int from, step;
        bool faster;
        std::vector<int> speeds;
    };
    // With step 15 the grid is 70, 85, 100, 115, 130 plus the ends 60 and 140. Leaving an end
    // takes the remainder first: 40 mod 15 = 10, so 140 goes to 130 and 60 to 70. A repeated last
    // value shows the speed holding at its end, and step 0 does not move it.
    const Case cases[] = {
        {100, 15, true, {115, 130, 140, 140}},
        {140, 15, false, {130, 115, 100, 85, 70, 60, 60}},
        {60, 15, true, {70, 85, 100}},
        {100, 10, true, {110, 120, 130, 140, 140}},
        {140, 10, false, {130, 120}},
        {100, 10, false, {90, 80, 70, 60, 60}},
        {100, 0, true, {100, 100}},
        {100, 0, false, {100}},
        {100, 50, true, {140}},
        {140, 50, false, {100, 60}}, // 40 mod 50 = 40
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Walk(c.from, c.step, static_cast<int>(c.speeds.size()), c.faster), c.speeds)
            << c.from << (c.faster ? " faster by " : " slower by ") << c.step;
    }
}

TEST(RepeatMath, StepTakenOnlyAwayFromTheEnds) {
    struct Case {
        int speed, step;
        bool slowerStepped, fasterStepped;
    };
    // A step of 0 or less is reported as not taken in either direction, as is a step past 60 or
    // 140.
    for (const Case& c : {Case{60, 15, false, true}, Case{140, 15, true, false}, Case{100, 0, false, false},
                          Case{65, 10, true, true}, Case{100, -5, false, false}}) {
        EXPECT_EQ(SlowerSpeed(c.speed, c.step).stepped, c.slowerStepped) << c.speed << "/" << c.step;
        EXPECT_EQ(FasterSpeed(c.speed, c.step).stepped, c.fasterStepped) << c.speed << "/" << c.step;
    }
    // 65 lies off the grid of tens, so the slower step lands on 60, not 55.
    EXPECT_EQ(SlowerSpeed(65, 10).speed, 60);
}

} // namespace
