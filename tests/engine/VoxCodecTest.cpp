/*
 * Checks the VOX coder from single codes up to whole files. Hand-worked bytes fix the decoder's
 * arithmetic, a sine goes through encoder and decoder, and ffmpeg's decoder serves as an
 * independent reference for both. The last test goes through EncodeMediaFile and measures pitch
 * and level of what was written.
 */
#include "engine/encode/VoxCodec.h"

#include <QFile>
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

// Signal to noise ratio in dB from sample index from onwards. The 1 added to the noise keeps the
// division defined when both signals are equal. The loop runs to the end of reference, so actual
// must be at least as long; callers assert equal sizes first.
double snrDb(const std::vector<int16_t>& reference, const std::vector<int16_t>& actual, size_t from) {
    double signal = 0;
    double noise = 0;
    for (size_t i = from; i < reference.size(); ++i) {
        signal += double(reference[i]) * reference[i];
        noise += double(reference[i] - actual[i]) * (reference[i] - actual[i]);
    }
    return 10 * std::log10(signal / (noise + 1));
}

TEST(VoxCodecTest, DecodesTheDialogicStepSequence) {
    // 0x00: two smallest positive steps (16 >> 3 = 2 each); 0x77: the largest code grows the step
    // from 16 to 34 (index 0 + 8): 2+16+8+4 = 30, then 30 + 4+34+17+8 = 93; times 16 for 16 bit.
    const std::vector<uint8_t> bytes{0x00, 0x88};
    // 0x88 is the same smallest step with the sign bit set, so the value goes 2, 4, 2, 0 before
    // the scaling by 16.
    EXPECT_EQ(DecodeVox(bytes.data(), bytes.size()), (std::vector<int16_t>{32, 64, 32, 0}));
    const std::vector<uint8_t> big{0x77};
    EXPECT_EQ(DecodeVox(big.data(), big.size()), (std::vector<int16_t>{480, 1488}));
}

TEST(VoxCodecTest, SineSurvivesTheRoundTripAndMatchesFfmpegsDecoder) {
    const auto pcm = Sine({440.0}, kVoxRate, 1.0);
    const std::vector<uint8_t> bytes = EncodeVox(pcm.data(), pcm.size());
    // Each sample takes four bits, so two share a byte.
    ASSERT_EQ(bytes.size(), pcm.size() / 2);

    const std::vector<int16_t> ours = DecodeVox(bytes.data(), bytes.size());
    ASSERT_EQ(ours.size(), pcm.size());
    // Skip the first 50 ms where the step size is still adapting from its smallest value.
    EXPECT_GT(snrDb(pcm, ours, 400), 20.0);

    // An encoder and a decoder with the same mistake would still agree with each other; a foreign
    // decoder shows that the bytes are right as well.
    const std::vector<int16_t> theirs = DecodeOkiWithFfmpeg(bytes);
    ASSERT_EQ(theirs.size(), pcm.size());
    EXPECT_GT(snrDb(pcm, theirs, 400), 20.0);
}

TEST(VoxCodecTest, OddSampleCountIsPaddedWithSilence) {
    const std::vector<int16_t> pcm{1000, 2000, 3000, 4000, 5000};
    const std::vector<uint8_t> bytes = EncodeVox(pcm.data(), pcm.size());
    // Five samples need two and a half bytes, rounded up to three; decoding gives six samples
    // because the stream does not record its true length.
    EXPECT_EQ(bytes.size(), 3u);
    EXPECT_EQ(DecodeVox(bytes.data(), bytes.size()).size(), 6u);
    EXPECT_TRUE(EncodeVox(pcm.data(), 0).empty());
}

TEST(VoxCodecTest, FixtureDecodesLikeFfmpeg) {
    QFile file(QStringLiteral(ECHOLOOP_FIXTURES "/speech.vox"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    const std::vector<uint8_t> bytes(raw.begin(), raw.end());
    const std::vector<int16_t> ours = DecodeVox(bytes.data(), bytes.size());
    const std::vector<int16_t> theirs = DecodeOkiWithFfmpeg(bytes);
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_EQ(ours, theirs);
}

TEST(VoxCodecTest, SavingAsVoxWritesAdpcmAt8kHzMono) {
    QTemporaryDir dir;
    const QString path = dir.filePath("take.vox");
    // Two frequencies make two interleaved channels, hence the frame count of half the size below.
    const auto pcm = Sine({440.0, 440.0}, 44100, 1.0);
    EncodeMediaFile(path, pcm.data(), pcm.size() / 2, 44100, 2, {});

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // One second at 8000 samples and four bits each is 4000 bytes; the tolerance of 8 bytes allows
    // 16 samples from resampling.
    EXPECT_NEAR(raw.size(), kVoxRate / 2, 8);
    const std::vector<uint8_t> bytes(raw.begin(), raw.end());
    const std::vector<int16_t> decoded = DecodeVox(bytes.data(), bytes.size());
    // The window leaves out 100 ms at either end, where the step size adapts and the resampler
    // meets the edges. 4.4 Hz is one percent.
    EXPECT_NEAR(ZeroCrossingHz(decoded, 1, 0, kVoxRate, 800, 7200), 440.0, 4.4);
    // Both input channels carry the same tone, so mixing them to mono should keep the level of
    // one.
    EXPECT_NEAR(RmsDb(decoded, 1, 0, 800, 7200), RmsDb(pcm, 2, 0), 1.0);

    // The stream has no header, so no frames means no bytes; the null pointer goes with a count of
    // zero.
    EncodeMediaFile(dir.filePath("empty.vox"), nullptr, 0, 44100, 2, {});
    EXPECT_EQ(QFileInfo(dir.filePath("empty.vox")).size(), 0);
}

} // namespace
