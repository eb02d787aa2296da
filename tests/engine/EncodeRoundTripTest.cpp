/*
 * Encodes generated sine tones with EncodeMediaFile, decodes the files through FFmpeg and compares
 * the result with the source. Lossy formats cannot return the same samples, so tone and level are
 * measured instead, over a window that leaves out both ends; WAV has to match sample for sample.
 * Other tests cover title tags, the choice of format by file extension, empty content and the WMA
 * rate limit.
 */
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

struct RoundTripCase {
    const char* file;
    // Container name as the decoder reports it, which is not the extension for WMA: that one is
    // asf.
    const char* container;
    int rate;
    int channels;
    int64_t maxExtraFrames; // what the codec may add (priming, padding to whole frames)
    // Largest difference in RMS level, in either direction.
    double maxLevelLossDb;
};

class EncodeRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(EncodeRoundTripTest, DecodesToTheSameSoundAtTheSameRateAndChannels) {
    const RoundTripCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(c.file);
    // Each side of a stereo file gets its own tone, so swapped or mixed channels would fail the
    // frequency check.
    const std::vector<double> freqs = c.channels == 2 ? std::vector{440.0, 660.0} : std::vector{440.0};
    const auto pcm = Sine(freqs, c.rate, 2.0);
    const uint64_t frames = pcm.size() / c.channels;

    EncodeMediaFile(path, pcm.data(), frames, c.rate, c.channels, {});
    const DecodedFile decoded = DecodeWithFfmpeg(path);

    EXPECT_EQ(decoded.container.toStdString(), c.container);
    EXPECT_EQ(decoded.rate, c.rate);
    ASSERT_EQ(decoded.channels, c.channels);
    // Padding may lengthen the sound, but no frame of the source may be missing.
    EXPECT_GE(static_cast<int64_t>(decoded.frames()), static_cast<int64_t>(frames));
    EXPECT_LE(static_cast<int64_t>(decoded.frames()), static_cast<int64_t>(frames) + c.maxExtraFrames);
    // Leaves out a tenth of a second at each end, where priming and padding would disturb the
    // measures. Two seconds at 44100 Hz are 88200 frames, so the window is 4410..83790.
    const size_t from = c.rate / 10;
    const size_t to = frames - c.rate / 10;
    for (int ch = 0; ch < c.channels; ++ch) {
        SCOPED_TRACE(ch);
        // One percent either way: 4.4 Hz at 440, 6.6 Hz at 660.
        EXPECT_NEAR(ZeroCrossingHz(decoded.samples, c.channels, ch, c.rate, from, to), freqs[ch],
                    freqs[ch] * 0.01);
        EXPECT_NEAR(RmsDb(decoded.samples, c.channels, ch, from, to), RmsDb(pcm, c.channels, ch, from, to),
                    c.maxLevelLossDb);
    }
    if (std::string(c.container) == "wav") {
        EXPECT_EQ(decoded.samples, pcm);
    }
}

// The MP3 allowance is one frame: 1152 samples at 44100 Hz (MPEG-1), 576 at 22050 Hz (MPEG-2). WAV
// and Ogg get 0, so their length must be exact.
INSTANTIATE_TEST_SUITE_P(Kinds, EncodeRoundTripTest,
                         ::testing::Values(RoundTripCase{"a.wav", "wav", 22050, 1, 0, 0.0},
                                           RoundTripCase{"a.wav", "wav", 44100, 2, 0, 0.0},
                                           RoundTripCase{"a.mp3", "mp3", 22050, 1, 576, 0.5},
                                           RoundTripCase{"a.mp3", "mp3", 44100, 2, 1152, 0.5},
                                           RoundTripCase{"a.ogg", "ogg", 22050, 1, 0, 0.5},
                                           RoundTripCase{"a.ogg", "ogg", 44100, 2, 0, 0.5},
                                           RoundTripCase{"a.wma", "asf", 22050, 1, 4096, 1.0},
                                           RoundTripCase{"a.wma", "asf", 44100, 2, 4096, 1.0}));

struct TitleCase {
    const char* file;
    const char* title;
};

class EncodeTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(EncodeTitleTest, TitleIsKeptInTheTags) {
    QTemporaryDir dir;
    const QString path = dir.filePath(GetParam().file);
    const auto pcm = Sine({440.0}, 22050, 0.5);
    EncodeOptions options;
    // The titles are byte strings in UTF-8 and have to be decoded as such, or the comparison would
    // start from a garbled title.
    options.title = QString::fromUtf8(GetParam().title);

    EncodeMediaFile(path, pcm.data(), pcm.size(), 22050, 1, options);

    EXPECT_EQ(DecodeWithFfmpeg(path).title, options.title);
}

// The accented letters fit into Latin-1 and the Chinese ones do not, so the MP3 tag is tried with
// both sorts of text.
INSTANTIATE_TEST_SUITE_P(Kinds, EncodeTitleTest,
                         ::testing::Values(TitleCase{"t.mp3", "第一课 Lesson 1"},
                                           TitleCase{"t.mp3", "Café crème"},
                                           TitleCase{"t.ogg", "第一课 Lesson 1"},
                                           TitleCase{"t.wma", "第一课 Lesson 1"}));

TEST(EncodeMediaFileTest, ExtensionChoosesTheKindWhateverItsCase) {
    QTemporaryDir dir;
    const auto pcm = Sine({440.0}, 22050, 0.5);
    const std::vector<std::pair<const char*, const char*>> cases{
        {"TAKE.WAV", "wav"}, {"take.Mp3", "mp3"}, {"take.OGG", "ogg"}, {"take.Wma", "asf"}};
    for (const auto& [file, container] : cases) {
        SCOPED_TRACE(file);
        EncodeMediaFile(dir.filePath(file), pcm.data(), pcm.size(), 22050, 1, {});
        EXPECT_EQ(DecodeWithFfmpeg(dir.filePath(file)).container.toStdString(), container);
    }
}

TEST(EncodeMediaFileTest, EmptyContentWritesAValidEmptyFile) {
    QTemporaryDir dir;
    for (const char* file : {"e.wav", "e.mp3", "e.ogg", "e.wma"}) {
        SCOPED_TRACE(file);
        // A null buffer is accepted with 0 frames, whereas with a frame count above 0 it is an
        // error.
        EncodeMediaFile(dir.filePath(file), nullptr, 0, 44100, 2, {});
        const DecodedFile decoded = DecodeWithFfmpeg(dir.filePath(file));
        EXPECT_EQ(decoded.rate, 44100);
        EXPECT_EQ(decoded.channels, 2);
        // A codec may still write some padding, so up to 2048 frames pass as empty; the WAV below
        // must be its bare 44-byte header.
        EXPECT_LE(decoded.frames(), 2048u);
    }
    EXPECT_EQ(QFileInfo(dir.filePath("e.wav")).size(), 44);
}

TEST(EncodeMediaFileTest, WmaAbove48kHzIsResampledTo48kHz) {
    QTemporaryDir dir;
    const auto pcm = Sine({440.0}, 96000, 1.0);
    EncodeMediaFile(dir.filePath("hi.wma"), pcm.data(), pcm.size(), 96000, 1, {});
    const DecodedFile decoded = DecodeWithFfmpeg(dir.filePath("hi.wma"));
    EXPECT_EQ(decoded.rate, 48000);
    // Shows a real conversion and not just a new rate in the header: the 96000 Hz samples read at
    // 48000 Hz would sound at 220 Hz. The window leaves out 4800 frames, a tenth of a second, at
    // each end.
    EXPECT_NEAR(ZeroCrossingHz(decoded.samples, 1, 0, 48000, 4800, 43200), 440.0, 4.4);
}

} // namespace
