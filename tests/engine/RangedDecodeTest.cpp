#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/IEditor.h"
#include "engine/decode/DecoderCount.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/pcm/PeakPyramid.h"
#include "tests/engine/DecodeTestSupport.h"

namespace echoloop::engine::test {
namespace {

// More decoders than any fixture has frames: a cut before every frame the trims allow, the first
// and the last among them, and so inside every bit-reservoir span the file has.
constexpr int kEveryFrame = 1000;

DecodedMedia DecodeWith(const QString& path, const QString& cache, int decoders, int minRangeMs = 0,
                        const std::function<void(int)>& progress = {},
                        const std::atomic<bool>* cancel = nullptr) {
    DecodeOptions options;
    options.cacheDir = cache;
    options.decoders = decoders;
    options.minRangeMs = minRangeMs;
    options.progress = progress;
    options.cancel = cancel;
    return DecodeMediaFile(path, options);
}

std::vector<int16_t> Samples(const DecodedMedia& media) {
    return {media.pcm->data(), media.pcm->data() + media.pcm->values()};
}

// Every level: the coarser ones are built per range and joined over the seams.
std::vector<int32_t> AllPeaks(const DecodedMedia& media) {
    std::vector<int32_t> flat;
    for (int level = 0; level < media.peaks->Levels(); ++level) {
        for (const PeakPyramid::Peak& peak : media.peaks->Level(level)) {
            flat.push_back(peak.min);
            flat.push_back(peak.max);
        }
    }
    return flat;
}

void ExpectSameDecode(const DecodedMedia& got, const DecodedMedia& want, int decoders) {
    EXPECT_EQ(got.pcm->rate(), want.pcm->rate()) << decoders << " decoders";
    EXPECT_EQ(got.pcm->channels(), want.pcm->channels()) << decoders << " decoders";
    ASSERT_EQ(got.pcm->frames(), want.pcm->frames()) << decoders << " decoders";
    EXPECT_TRUE(Samples(got) == Samples(want)) << decoders << " decoders";
    EXPECT_EQ(got.peaks->Frames(), want.peaks->Frames()) << decoders << " decoders";
    EXPECT_EQ(got.peaks->Levels(), want.peaks->Levels()) << decoders << " decoders";
    EXPECT_TRUE(AllPeaks(got) == AllPeaks(want)) << decoders << " decoders";
    EXPECT_EQ(got.formatText, want.formatText) << decoders << " decoders";
    EXPECT_EQ(got.title, want.title) << decoders << " decoders";
}

class RangedDecode : public ::testing::TestWithParam<const char*> {
protected:
    QTemporaryDir m_cache;
};

TEST_P(RangedDecode, AnyNumberOfDecodersGivesTheSamplesOfOne) {
    const QString path = Fixture(GetParam());
    const DecodedMedia one = DecodeWith(path, m_cache.path(), 1);
    ASSERT_EQ(one.decoders, 1);
    for (int decoders : {2, 3, 7, kEveryFrame}) {
        const DecodedMedia many = DecodeWith(path, m_cache.path(), decoders);
        // The ranges really were decoded apart, so the comparison means something.
        if (decoders == kEveryFrame) {
            EXPECT_GT(many.decoders, 40);
        } else {
            EXPECT_EQ(many.decoders, decoders);
        }
        ExpectSameDecode(many, one, decoders);
    }
}

INSTANTIATE_TEST_SUITE_P(MpegAudio, RangedDecode,
                         ::testing::Values("speech-stereo-44100.mp3", "speech-vbr-mono-22050.mp3",
                                           "speech-title.mp3", "speech-stereo-44100.mp2",
                                           "speech-mono-22050.mpa"));
// Ogg hands out a page's offset for every packet in it; in the pages file a packet goes on over
// the next page, so its bytes are no single run of the file.
INSTANTIATE_TEST_SUITE_P(OggVorbis, RangedDecode,
                         ::testing::Values("speech-stereo-44100.ogg", "speech-mono-22050.ogg",
                                           "speech-pages-stereo-44100.ogg"));
// ASF hands out a data packet's offset for every payload in it, each behind a header of its own.
INSTANTIATE_TEST_SUITE_P(Wma, RangedDecode,
                         ::testing::Values("speech-stereo-44100.wma", "speech-mono-22050.wma"));

// A FLAC frame stands alone, so every cut between frames is exact; the fixture has fewer frames
// than the others, so the count of decoders is what the frames allow.
TEST(RangedFlacDecode, AnyNumberOfDecodersGivesTheSamplesOfOne) {
    QTemporaryDir cache;
    const QString path = Fixture("speech-mono-22050.flac");
    const DecodedMedia one = DecodeWith(path, cache.path(), 1);
    for (int decoders : {2, 3, 7}) {
        const DecodedMedia many = DecodeWith(path, cache.path(), decoders);
        EXPECT_GT(many.decoders, 1);
        ExpectSameDecode(many, one, decoders);
    }
}

// Their decoders carry state from frame to frame that a pre-roll cannot rebuild exactly.
TEST(RangedFlacDecode, AacAndOpusStayWithOneDecoder) {
    QTemporaryDir cache;
    for (const char* file : {"speech-mono-22050.m4a", "speech-stereo-48000.opus", "film.mp4"}) {
        EXPECT_EQ(DecodeWith(Fixture(file), cache.path(), 3).decoders, 1) << file;
    }
}

class RangedDecodeTest : public ::testing::Test {
protected:
    // The first keepBytes of fixture, with noise over damageBytes from damageAt.
    QString CopyOf(const char* fixture, qint64 keepBytes, qint64 damageAt = 0, qint64 damageBytes = 0) {
        QFile source(Fixture(fixture));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.read(keepBytes);
        for (qint64 i = damageAt; i < damageAt + damageBytes && i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(i * 37 + 11);
        }
        const QString path = m_work.filePath(QString::number(++m_copies) + QString::fromUtf8(fixture));
        QFile target(path);
        EXPECT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(bytes);
        return path;
    }

    QTemporaryDir m_cache;
    QTemporaryDir m_work;
    int m_copies = 0;
};

TEST_F(RangedDecodeTest, DamagedOrCutShortFilesGiveWhatOneDecoderGives) {
    const QString files[] = {
        Fixture("corrupt.mp3"),                                  // noise over the middle half
        CopyOf("speech-stereo-44100.mp3", 31 * 1024 + 7),        // ends inside a frame
        CopyOf("speech-vbr-mono-22050.mp3", 9 * 1024 + 3),       // likewise, VBR
        CopyOf("speech-stereo-44100.ogg", 21 * 1024 + 5),        // ends inside a page
        CopyOf("speech-stereo-44100.ogg", 1 << 20, 15000, 3000), // pages lost in the middle
    };
    for (const QString& path : files) {
        const DecodedMedia one = DecodeWith(path, m_cache.path(), 1);
        for (int decoders : {2, 3, 7}) {
            ExpectSameDecode(DecodeWith(path, m_cache.path(), decoders), one, decoders);
        }
    }
}

TEST_F(RangedDecodeTest, AFewSecondsOfAudioStayWithOneDecoder) {
    // 3.5 s against the default shortest range.
    const DecodedMedia media =
        DecodeWith(Fixture("speech-stereo-44100.mp3"), m_cache.path(), 4, DecodeOptions{}.minRangeMs);
    EXPECT_EQ(media.decoders, 1);
}

TEST_F(RangedDecodeTest, FormatsThatCannotBeCutStayWithOneDecoder) {
    for (const char* file : {"speech-pcm16-mono-22050.wav", "speech-msadpcm-stereo-44100.wav"}) {
        EXPECT_EQ(DecodeWith(Fixture(file), m_cache.path(), 3).decoders, 1) << file;
    }
}

TEST_F(RangedDecodeTest, AFileShorterThanItsHeaderSaysIsDecodedByTheFirstDecoderAlone) {
    // The header still speaks of 3.5 s; a few frames are left, no more than the first decoder
    // takes before the index has been read.
    const QString path = CopyOf("speech-stereo-44100.mp3", 2000);
    const DecodedMedia one = DecodeWith(path, m_cache.path(), 1);
    const DecodedMedia many = DecodeWith(path, m_cache.path(), 7);
    EXPECT_EQ(many.decoders, 1);
    ExpectSameDecode(many, one, 7);
}

TEST_F(RangedDecodeTest, WithoutPeaksTheSamplesAreTheSame) {
    const struct {
        const char* file;
        int decoders;
    } cases[] = {
        {"speech-stereo-44100.mp3", 3},
        {"speech-stereo-44100.mp3", 1},
        {"speech-pages-stereo-44100.ogg", 2},
        {"speech-pcm16-mono-22050.wav", 2},
        {"speech.vox", 1},
    };
    for (const auto& c : cases) {
        DecodeOptions options;
        options.cacheDir = m_cache.path();
        options.decoders = c.decoders;
        options.minRangeMs = 0;
        options.peaks = false;
        const DecodedMedia bare = DecodeMediaFile(Fixture(c.file), options);
        const DecodedMedia full = DecodeWith(Fixture(c.file), m_cache.path(), c.decoders);
        EXPECT_EQ(bare.peaks, nullptr) << c.file;
        EXPECT_EQ(bare.decoders, full.decoders) << c.file;
        EXPECT_TRUE(Samples(bare) == Samples(full)) << c.file;
    }
}

TEST_F(RangedDecodeTest, ProgressClimbsToOneHundred) {
    std::vector<int> seen;
    const DecodedMedia media = DecodeWith(Fixture("speech-stereo-44100.mp3"), m_cache.path(), 3, 0,
                                          [&](int p) { seen.push_back(p); });
    ASSERT_EQ(media.decoders, 3);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(RangedDecodeTest, CancelWhileTheRangesDecodeLeavesNothingBehind) {
    std::atomic<bool> cancel{false};
    std::vector<int> seen;
    EXPECT_THROW(DecodeWith(
                     Fixture("speech-stereo-44100.mp3"), m_cache.path(), 3, 0,
                     [&](int p) {
                         seen.push_back(p);
                         cancel = true;
                     },
                     &cancel),
                 EngineCancelled);
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.front(), 100);
    EXPECT_TRUE(QDir(m_cache.path()).isEmpty());
}

TEST(DecoderCount, ComesFromTheCallerThenTheEnvironmentThenTheCores) {
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const struct {
        const char* environment; // null: unset
        int requested;
        int expected; // 0: the number of cores
    } cases[] = {
        {nullptr, 0, 0}, {"1", 0, 1},  {"3", 0, 3},   {" 2 ", 0, 2}, {"0", 0, 0},
        {"-2", 0, 0},    {"65", 0, 0}, {"two", 0, 0}, {"", 0, 0},    {"1", 5, 5},
    };
    for (const auto& c : cases) {
        if (c.environment) {
            setenv("ECHOLOOP_DECODE_THREADS", c.environment, 1);
        } else {
            unsetenv("ECHOLOOP_DECODE_THREADS");
        }
        EXPECT_EQ(DecoderCount(c.requested), c.expected == 0 ? cores : c.expected)
            << (c.environment ? c.environment : "(unset)") << " / " << c.requested;
    }
    unsetenv("ECHOLOOP_DECODE_THREADS");
}

} // namespace
} // namespace echoloop::engine::test
