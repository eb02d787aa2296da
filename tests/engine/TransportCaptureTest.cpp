/*
 * Drives the capture ring and the transport with a device whose clock moves when a test calls
 * Advance with milliseconds, so no sound hardware or waiting is involved. The ring is filled past
 * its room and drained. The transport is taken through play, record and kept input, with the
 * device's count of open streams showing when the input is really opened and closed.
 */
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
    // Captured counts the frames offered, 700 + 700; 1024 are kept and 1400 - 1024 = 376 are
    // dropped.
    EXPECT_EQ(ring.Captured(), 1400u);
    EXPECT_EQ(ring.Dropped(), 376u);

    std::vector<int16_t> out;
    ring.DrainInto(out);
    ASSERT_EQ(out.size(), 2u * 1024);
    EXPECT_TRUE(std::equal(in.begin(), in.end(), out.begin()));
    // Offsets here are samples: 700 frames fill 1400, and the 324 that fit add 648, which makes
    // the 2048 drained.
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
    // At 8000 Hz 100 frames last 12.5 ms, so 20 ms is enough.
    device.Advance(20); // the 100 frames of latency drain
    EXPECT_TRUE(transport.Poll());
    EXPECT_FALSE(transport.Poll());
    EXPECT_EQ(transport.State(), engine::TransportState::Idle);
}

TEST(TransportCaptureTest, AnInputKeptOpenStartsEachTakeAtOnceWithWhatArrivesFromThen) {
    engine::ManualAudioDevice device;
    engine::Transport transport(device);
    std::vector<int16_t> ramp(8000);
    for (size_t i = 0; i < ramp.size(); ++i) {
        // Each sample holds its own index, so a take's values show where in the input it began.
        ramp[i] = int16_t(i);
    }
    device.SetInputSamples(ramp);

    transport.KeepInputOpen(true, 8000, 1);
    EXPECT_TRUE(transport.InputOpen());
    device.Advance(100); // 800 frames nobody asked for
    EXPECT_FALSE(transport.Poll());
    // The first 100 ms use up 800 frames; a take of 50 ms and a gap of 50 ms use 400 each, so the
    // second starts at 1600.
    for (const size_t takeStart : {size_t{800}, size_t{1600}}) {
        transport.Record(8000, 1);
        EXPECT_EQ(device.OpenStreams(), 1); // the same stream, never reopened
        device.Advance(50);
        EXPECT_EQ(transport.Position(), 400u);
        EXPECT_EQ(transport.FinishRecording(),
                  std::vector<int16_t>(ramp.begin() + long(takeStart), ramp.begin() + long(takeStart) + 400));
        EXPECT_TRUE(transport.InputOpen());
        device.Advance(50); // between takes
    }
    transport.Stop();
    // Stop ends a take or playback but leaves a kept input open; only withdrawing the wish below
    // closes it.
    EXPECT_TRUE(transport.InputOpen());
    transport.KeepInputOpen(false, 8000, 1);
    EXPECT_FALSE(transport.InputOpen());
    EXPECT_EQ(device.OpenStreams(), 0);

    // Not kept: a take opens the input and closing the take closes it.
    transport.Record(8000, 1);
    EXPECT_EQ(device.OpenStreams(), 1);
    device.Advance(10);
    EXPECT_EQ(transport.FinishRecording().size(), 80u);
    EXPECT_FALSE(transport.InputOpen());

    // Closing the file closes a kept input too.
    transport.KeepInputOpen(true, 8000, 1);
    transport.Release();
    EXPECT_EQ(device.OpenStreams(), 0);
}

} // namespace
} // namespace echoloop::test
