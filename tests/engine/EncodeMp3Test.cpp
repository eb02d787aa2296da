#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/encode/MediaEncoder.h"
#include "tests/engine/EncodeTestDecoder.h"
#include "tests/engine/SignalMeasures.h"
#include "tests/support/TestSignals.h"

using namespace echoloop::engine;
using namespace echoloop::engine::test;
using echoloop::test::Sine;

namespace {

struct FormatCase {
    int rate;
    int kbps;
    int channels;
    bool supported;
};

TEST(Mp3FormatTest, ExactLayer3Table) {
    const std::vector<FormatCase> cases{// MPEG-1: 32-320 kbps, no 8/16/24 and no 144
                                        {44100, 128, 2, true},
                                        {48000, 320, 1, true},
                                        {32000, 32, 2, true},
                                        {44100, 8, 2, false},
                                        {44100, 144, 2, false},
                                        {44100, 350, 2, false},
                                        {44100, 16, 1, false},
                                        // MPEG-2: 8-160 kbps
                                        {22050, 160, 1, true},
                                        {24000, 8, 2, true},
                                        {16000, 144, 2, true},
                                        {22050, 192, 2, false},
                                        {16000, 32, 1, true},
                                        // MPEG-2.5: 8-64 kbps, as far as LAME writes it
                                        {8000, 8, 1, true},
                                        {11025, 64, 2, true},
                                        {12000, 48, 1, true},
                                        {11025, 80, 2, false},
                                        {8000, 128, 1, false},
                                        // not MP3 rates, free format, channel counts
                                        {96000, 128, 2, false},
                                        {44000, 128, 2, false},
                                        {0, 128, 2, false},
                                        {44100, 0, 2, false},
                                        {44100, 128, 0, false},
                                        {44100, 128, 3, false}};
    for (const FormatCase& c : cases) {
        EXPECT_EQ(IsMp3FormatSupported(c.rate, c.kbps, c.channels), c.supported)
            << c.rate << " Hz, " << c.kbps << " kbps, " << c.channels << " ch";
    }
}

struct ParamsCase {
    int contentRate;
    int contentChannels;
    Mp3Params params;
    int rate;     // of the written file, Hz
    int kbps;     // of its frames
    int channels; // of the written file
};

class Mp3ParamsTest : public ::testing::TestWithParam<ParamsCase> {};

TEST_P(Mp3ParamsTest, FileHasTheRateBitRateAndChannelsAsked) {
    const ParamsCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("p.mp3");
    const auto pcm =
        Sine(c.contentChannels == 2 ? std::vector{440.0, 440.0} : std::vector{440.0}, c.contentRate, 1.0);
    EncodeOptions options;
    options.mp3 = c.params;

    EncodeMediaFile(path, pcm.data(), pcm.size() / c.contentChannels, c.contentRate, c.contentChannels,
                    options);
    const DecodedFile decoded = DecodeWithFfmpeg(path);

    EXPECT_EQ(decoded.rate, c.rate);
    EXPECT_EQ(decoded.bitRate, c.kbps * 1000);
    ASSERT_EQ(decoded.channels, c.channels);
    const int from = c.rate / 10;
    EXPECT_NEAR(ZeroCrossingHz(decoded.samples, c.channels, 0, c.rate, from, c.rate - from), 440.0, 4.4);
    // Remixing keeps the level: a mean of equal sides, or a copy of the one side.
    EXPECT_NEAR(RmsDb(decoded.samples, c.channels, 0, from, c.rate - from), RmsDb(pcm, c.contentChannels, 0),
                1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mp3ParamsTest,
    ::testing::Values(
        // exact formats
        ParamsCase{44100, 2, {44100, 128, 2}, 44100, 128, 2},
        ParamsCase{22050, 1, {22050, 64, 1}, 22050, 64, 1}, ParamsCase{8000, 1, {8000, 8, 1}, 8000, 8, 1},
        // converted to the rate and channels asked
        ParamsCase{44100, 2, {22050, 48, 1}, 22050, 48, 1},
        ParamsCase{22050, 1, {44100, 96, 2}, 44100, 96, 2},
        // rate 0 (the 96000 fallback): the content's own rate and channels
        ParamsCase{44100, 1, {0, 128, 0}, 44100, 128, 1},
        // a bit rate the rate lacks: the next one up, or the table's top
        ParamsCase{44100, 2, {0, 350, 0}, 44100, 320, 2}, ParamsCase{44100, 2, {0, 16, 0}, 44100, 32, 2},
        ParamsCase{22050, 1, {0, 192, 0}, 22050, 160, 1}, ParamsCase{8000, 1, {0, 128, 0}, 8000, 64, 1},
        // a content rate MP3 lacks: the nearest MP3 rate
        ParamsCase{96000, 2, {0, 128, 0}, 48000, 128, 2}, ParamsCase{37800, 1, {0, 64, 0}, 32000, 64, 1}));

} // namespace
