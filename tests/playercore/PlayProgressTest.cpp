#include "player/core/PlayProgress.h"

#include <gtest/gtest.h>

namespace echoloop::player {
namespace {

TEST(PlayProgress, PercentOfWhatIsWorkedOn) {
    const struct {
        uint64_t position, from, to;
        int percent;
    } cases[] = {
        {1000, 1000, 3000, 0},
        {2000, 1000, 3000, 50},
        {2999, 1000, 3000, 99},
        {3000, 1000, 3000, 100},
        {500, 1000, 3000, 0}, // before the sentence
        {9000, 1000, 3000, 100},
        {5, 7, 7, 0}, // an empty stretch
        // An hour at 44.1 kHz: no overflow, the whole recording as the stretch.
        {158760000 / 3, 0, 158760000, 33},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressPercent(c.position, c.from, c.to), c.percent)
            << c.position << " in [" << c.from << ", " << c.to << ")";
    }
}

TEST(PlayProgress, TheStretchedCopyMapsBackOntoTheRecording) {
    const struct {
        uint32_t from, to;
        uint64_t position, length;
        uint32_t frame;
    } cases[] = {
        {44100, 132300, 0, 176400, 44100},       // slowed to 50 %: the copy is twice as long
        {44100, 132300, 88200, 176400, 88200},   // half-way through the copy is half-way through
        {44100, 132300, 176400, 176400, 132300}, // its end
        {44100, 132300, 44100, 44100, 132300},   // sped up to 200 %: half as long
        {44100, 132300, 99999, 44100, 132300},   // past the copy's end stays at the sentence's end
        {44100, 132300, 10, 0, 44100},           // an empty copy
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordingFrameOfStretched(c.from, c.to, c.position, c.length), c.frame)
            << c.position << " of " << c.length;
    }
}

} // namespace
} // namespace echoloop::player
