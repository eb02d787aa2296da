#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "engine/devices/CaptureRing.h"
#include "engine/devices/ManualAudioDevice.h"
#include "engine/devices/Transport.h"

namespace echoloop::test {
namespace {

TEST(TransportCaptureTest, RingHandsOverInOrderAndCountsWhatDidNotFit) {
    std::atomic<float> gain{1.0f};
    engine::CaptureRing ring(1024, 2, gain); // room for 1024 stereo frames
    std::vector<int16_t> in(2 * 700);
    for (size_t i = 0; i < in.size(); ++i) {
        in[i] = int16_t(i);
    }
    ring.Capture(in.data(), 700);
    ring.Capture(in.data(), 700); // only 324 frames fit
    EXPECT_EQ(ring.Captured(), 1400u);
    EXPECT_EQ(ring.Dropped(), 376u);

    std::vector<int16_t> out;
    ring.DrainInto(out);
    ASSERT_EQ(out.size(), 2u * 1024);
    EXPECT_TRUE(std::equal(in.begin(), in.end(), out.begin()));
    EXPECT_TRUE(std::equal(in.begin(), in.begin() + 2 * 324, out.begin() + 1400));

    ring.Capture(in.data(), 700); // wraps around the end of the ring
    out.clear();
    ring.DrainInto(out);
    EXPECT_EQ(out, in);
}

TEST(TransportCaptureTest, PlayOfAnEmptyRangeEndsAndReportsItOnce) {
    engine::ManualAudioDevice device(100);
    engine::Transport transport(device);
    transport.Play(std::make_shared<engine::HeapPcm>(8000, 1, std::vector<int16_t>(800, 1)), 500, 500);
    EXPECT_EQ(transport.State(), engine::TransportState::Playing);
    device.Advance(20); // the 100 frames of latency drain
    EXPECT_TRUE(transport.Poll());
    EXPECT_FALSE(transport.Poll());
    EXPECT_EQ(transport.State(), engine::TransportState::Idle);
}

} // namespace
} // namespace echoloop::test
