/*
 * Decodes fixtures and a few files made on the spot, and compares rate, channels, length, format
 * text, title and samples with known values. One parameterised suite puts the same speech through
 * the same checks in many formats, while the DecodeTest cases cover single subjects such as CD
 * tracks, downmixing, progress, cancelling and the cache. Most go through DecodeFixtureFile, which
 * fills in the cache folder and the CD device. Two call DecodeMediaFile themselves, because they
 * test what applies when one of those options is left out.
 */
#include <cstdlib>
#include <vector>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineError.h"
#include "engine/IEditor.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/pcm/PeakPyramid.h"
#include "tests/engine/DecodeTestSupport.h"
#include "tests/support/TestSignals.h"

using echoloop::engine::EngineCancelled;
using echoloop::engine::EngineError;

namespace echoloop::engine::test {
namespace {

// Every speech fixture holds the same 3.5 s: 0.3 s of silence, then speech, the right channel of a
// stereo file at 0.7/0.9 of the left.
constexpr double kSpeechSeconds = 3.5;

// The codec is the literal start of the expected format text. The tolerance counts frames, and 0
// demands the exact length.
struct FixtureCase {
    const char* file;
    const char* codec;
    int rate;
    int channels;
    int frameTolerance; // encoder padding and block rounding
};

// GoogleTest finds this by argument-dependent lookup and names the failing case by its file
// instead of dumping the bytes of the struct.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

class DecodeFixture : public ::testing::TestWithParam<FixtureCase> {
protected:
    QTemporaryDir m_cache;
};

TEST_P(DecodeFixture, DecodesAtItsOwnFormatWithTheWholeSpeech) {
    const FixtureCase& c = GetParam();
    const DecodedMedia media = DecodeFixtureFile(Fixture(c.file), m_cache.path());

    const PcmBuffer& pcm = *media.pcm;
    EXPECT_EQ(pcm.rate(), c.rate);
    EXPECT_EQ(pcm.channels(), c.channels);
    // At 22050 Hz this is 77175 frames, at 44100 Hz 154350 and at 8000 Hz 28000.
    const double expected = kSpeechSeconds * c.rate;
    EXPECT_NEAR(double(pcm.frames()), expected, c.frameTolerance);

    // The pattern accepts both "128 kbps" and "VBR 32-160 kbps", as the exact bit rate is checked
    // in a test of its own. The codec is escaped so that its characters are matched literally.
    const QString shape = QStringLiteral("^%1; %2 Hz; %3; (VBR \\d+-)?\\d+ kbps$")
                              .arg(QRegularExpression::escape(c.codec))
                              .arg(c.rate)
                              .arg(c.channels == 1 ? "mono" : "stereo");
    EXPECT_TRUE(QRegularExpression(shape).match(media.formatText).hasMatch())
        << media.formatText.toStdString();

    ASSERT_TRUE(media.peaks);
    EXPECT_EQ(media.peaks->Frames(), pcm.frames());
    EXPECT_EQ(media.peaks->Channels(), c.channels);

    // Quiet lead-in, loud speech: catches byte-order, sample-format and interleaving mistakes.
    const double lead = Rms(pcm, 0, uint64_t(0.02 * c.rate), uint64_t(0.25 * c.rate));
    const double whole = Rms(pcm, 0, 0, pcm.frames());
    EXPECT_GT(whole, 1000.0);
    EXPECT_LT(lead * 10, whole);
    if (c.channels == 2) {
        // The expected ratio is about 1.286, so 1.166 to 1.406 passes. Two equal channels would
        // give 1.0 and swapped ones about 0.78, and both fail.
        const double ratio = whole / Rms(pcm, 1, 0, pcm.frames());
        EXPECT_NEAR(ratio, 0.9 / 0.7, 0.12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DecodeFixture,
    ::testing::Values(FixtureCase{"speech-pcm16-mono-22050.wav", "PCM 16 bit", 22050, 1, 0},
                      FixtureCase{"speech-float-mono-22050.wav", "PCM 32 bit float", 22050, 1, 0},
                      FixtureCase{"speech-msadpcm-stereo-44100.wav", "Microsoft ADPCM", 44100, 2, 2048},
                      FixtureCase{"speech-imaadpcm-mono-22050.wav", "IMA ADPCM", 22050, 1, 2048},
                      FixtureCase{"speech-stereo-44100.mp3", "MPEG-1 Layer 3", 44100, 2, 2304},
                      FixtureCase{"speech-vbr-mono-22050.mp3", "MPEG-2 Layer 3", 22050, 1, 2304},
                      FixtureCase{"speech-title.mp3", "MPEG-1 Layer 3", 44100, 1, 2304},
                      FixtureCase{"speech-stereo-44100.mp2", "MPEG-1 Layer 2", 44100, 2, 1152},
                      FixtureCase{"speech-mono-22050.mpa", "MPEG-2 Layer 2", 22050, 1, 1152},
                      FixtureCase{"speech-mono-22050.ogg", "Ogg Vorbis", 22050, 1, 1024},
                      FixtureCase{"speech-stereo-44100.ogg", "Ogg Vorbis", 44100, 2, 1024},
                      FixtureCase{"speech-mono-22050.wma", "Windows Media Audio v1", 22050, 1, 2048},
                      FixtureCase{"speech-stereo-44100.wma", "Windows Media Audio v2", 44100, 2, 2048},
                      FixtureCase{"speech.vox", "Dialogic ADPCM", 8000, 1, 0}));

// Some tests also put their own input files into m_cache; those that check it for being empty
// decode only fixtures.
class DecodeTest : public ::testing::Test {
protected:
    DecodedMedia Decode(const QString& path) { return DecodeFixtureFile(path, m_cache.path()); }

    QTemporaryDir m_cache;
};

TEST_F(DecodeTest, TenSecondEightBitWavGivesExactLength) {
    const DecodedMedia media = Decode(Fixture("ten-seconds-mono-44100.wav"));
    // Ten seconds at 44100 Hz. The bit rate in the next check is 44100 * 8 = 352800 bit/s, rounded
    // to 353 kbps.
    EXPECT_EQ(media.pcm->frames(), 441000u);
    EXPECT_EQ(media.formatText, "PCM 8 bit; 44100 Hz; mono; 353 kbps");
}

TEST_F(DecodeTest, IntegerAndFloatWavOfTheSameSpeechGiveTheSameSamples) {
    const DecodedMedia pcm16 = Decode(Fixture("speech-pcm16-mono-22050.wav"));
    const DecodedMedia pcmFloat = Decode(Fixture("speech-float-mono-22050.wav"));
    ASSERT_EQ(pcm16.pcm->values(), pcmFloat.pcm->values());
    const std::vector<int16_t> a(pcm16.pcm->data(), pcm16.pcm->data() + pcm16.pcm->values());
    const std::vector<int16_t> b(pcmFloat.pcm->data(), pcmFloat.pcm->data() + pcmFloat.pcm->values());
    // Compared without a tolerance: converting float to 16 bits must give back the very same
    // values, so a different rounding or scale fails here.
    EXPECT_EQ(a, b);
}

TEST_F(DecodeTest, TitleComesFromTheTags) {
    // The last two rows expect an empty title, so a file without one must not get a substitute
    // such as its file name.
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"speech-title.mp3", "Lesson One: Greetings"}, // ID3v2
        {"speech-mono-22050.ogg", "Vorbis Title"},     // Vorbis comment
        {"speech-stereo-44100.wma", "WMA Title"},      // ASF
        {"speech-stereo-44100.mp3", ""},
        {"speech-pcm16-mono-22050.wav", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decode(Fixture(c.file)).title, QString::fromUtf8(c.title)) << c.file;
    }
}

TEST_F(DecodeTest, BitRateIsTheFramesRangeForVbrAndTheRateForCbr) {
    const QString vbr = Decode(Fixture("speech-vbr-mono-22050.mp3")).formatText;
    const QRegularExpressionMatch range = QRegularExpression("; VBR (\\d+)-(\\d+) kbps$").match(vbr);
    ASSERT_TRUE(range.hasMatch()) << vbr.toStdString();
    // Compared as numbers, since "96" would sort after "160" as text. The bound is strict, so a
    // range whose ends are equal fails.
    EXPECT_LT(range.captured(1).toInt(), range.captured(2).toInt());
    EXPECT_LE(range.captured(2).toInt(), 160); // MPEG-2 layer 3 tops out at 160

    EXPECT_EQ(Decode(Fixture("speech-stereo-44100.mp3")).formatText,
              "MPEG-1 Layer 3; 44100 Hz; stereo; 128 kbps");
    EXPECT_EQ(Decode(Fixture("speech-stereo-44100.mp2")).formatText,
              "MPEG-1 Layer 2; 44100 Hz; stereo; 192 kbps");
    // Dialogic ADPCM takes 4 bits per sample, and 8000 * 4 gives 32 kbps.
    EXPECT_EQ(Decode(Fixture("speech.vox")).formatText, "Dialogic ADPCM; 8000 Hz; mono; 32 kbps");
}

TEST_F(DecodeTest, CdTrackIsReadBitExactFromTheImage) {
    // A stereo frame of 16-bit samples takes 4 bytes, so the second track starts at byte 94080,
    // right behind the 23520 frames of the first.
    const struct {
        const char* cda;
        qint64 offset; // bytes into cd.bin
        uint64_t frames;
    } tracks[] = {{"Track01.cda", 0, 23520}, {"Track02.cda", 23520 * 4, 70560}};
    for (const auto& t : tracks) {
        const DecodedMedia media = Decode(Fixture(t.cda));
        // 44100 * 2 * 16 = 1411200 bit/s, shown as 1411.
        EXPECT_EQ(media.formatText, "CD Audio; 44100 Hz; stereo; 1411 kbps");
        ASSERT_EQ(media.pcm->frames(), t.frames) << t.cda;
        const std::vector<int16_t> expected =
            ReadRawSamples(Fixture("cd.bin"), t.offset, qint64(t.frames * 4));
        const std::vector<int16_t> got(media.pcm->data(), media.pcm->data() + media.pcm->values());
        EXPECT_EQ(got, expected) << t.cda;
    }
}

TEST_F(DecodeTest, CdDeviceComesFromTheEnvironmentWhenNotGiven) {
    // DecodeMediaFile is called directly below because DecodeFixtureFile would set cdDevice and
    // the environment would not be consulted.
    ASSERT_EQ(setenv("ECHOLOOP_CD_DEVICE", Fixture("cd.cue").toLocal8Bit().constData(), 1), 0);
    DecodeOptions options;
    options.cacheDir = m_cache.path();
    const DecodedMedia media = DecodeMediaFile(Fixture("Track02.cda"), options);
    // The environment belongs to the whole process, so the variable must not stay set for the
    // tests that follow.
    unsetenv("ECHOLOOP_CD_DEVICE");
    EXPECT_EQ(media.pcm->frames(), 70560u);
}

TEST_F(DecodeTest, CdaNamingATrackTheDiscLacksFails) {
    QFile source(Fixture("Track02.cda"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    bytes[22] = 7; // track number
    const QString path = m_cache.filePath("Track07.cda");
    QFile target(path);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(bytes);
    // Closing flushes the buffered bytes; the decoder opens the file by its path and would
    // otherwise find it incomplete.
    target.close();
    try {
        Decode(path);
        FAIL() << "track 7 decoded";
    } catch (const EngineError& error) {
        EXPECT_NE(std::string(error.what()).find("track 7"), std::string::npos) << error.what();
    }
}

TEST_F(DecodeTest, MoreThanTwoChannelsAreMixedToStereo) {
    // 5.1 with a tone on the front left only: it must land on the left, not the right.
    const int rate = 8000;
    const int frames = 4000;
    // Six entries match the six channels given to WriteWav, and 4000 frames at 8000 Hz are half a
    // second.
    const std::vector<int16_t> samples =
        echoloop::test::Sine({440.0, 0, 0, 0, 0, 0}, rate, double(frames) / rate, 12000 / 32767.0);
    const QString path = m_cache.filePath("surround.wav");
    WriteWav(path, rate, 6, samples);

    const DecodedMedia media = Decode(path);
    ASSERT_EQ(media.pcm->channels(), 2);
    EXPECT_EQ(media.pcm->frames(), uint64_t(frames));
    // A sine with a peak of 12000 has an RMS of about 8485, so the bound still holds if mixing
    // lowers the front left to a quarter.
    EXPECT_GT(Rms(*media.pcm, 0, 0, frames), 2000.0);
    EXPECT_LT(Rms(*media.pcm, 1, 0, frames), 50.0);
    EXPECT_TRUE(media.formatText.contains("; stereo;")) << media.formatText.toStdString();
}

TEST_F(DecodeTest, ProgressClimbsToOneHundred) {
    for (const char* file :
         {"speech-stereo-44100.mp3", "speech.vox", "Track02.cda", "speech-mono-22050.ogg"}) {
        std::vector<int> seen;
        DecodeFixtureFile(Fixture(file), m_cache.path(), [&](int percent) { seen.push_back(percent); });
        // Must stop the test here, because back() and front() are undefined on an empty vector.
        ASSERT_FALSE(seen.empty()) << file;
        EXPECT_EQ(seen.back(), 100) << file;
        // Repeated values count as sorted, so the same percentage may be reported twice but must
        // never fall.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << file;
        EXPECT_GE(seen.front(), 0) << file;
    }
}

TEST_F(DecodeTest, CancelStopsTheOpenAndLeavesNoFileBehind) {
    for (const char* file : {"ten-seconds-mono-44100.wav", "speech.vox", "Track02.cda"}) {
        std::atomic<bool> cancel{false};
        // The first progress call sets the flag, so the decode is already under way when it is
        // cancelled. The second decode below finds its flag set from the start.
        EXPECT_THROW(DecodeFixtureFile(
                         Fixture(file), m_cache.path(), [&](int) { cancel = true; }, &cancel),
                     EngineCancelled)
            << file;
        std::atomic<bool> cancelledBefore{true};
        EXPECT_THROW(DecodeFixtureFile(Fixture(file), m_cache.path(), {}, &cancelledBefore), EngineCancelled)
            << file;
    }
    EXPECT_TRUE(QDir(m_cache.path()).isEmpty());
}

TEST_F(DecodeTest, SamplesLiveInAnUnlinkedFileAndSurviveReleasingPages) {
    const DecodedMedia media = Decode(Fixture("ten-seconds-mono-44100.wav"));
    // Checked while media is still alive: the samples are in use, yet their file has no name in
    // the folder any more.
    EXPECT_TRUE(QDir(m_cache.path()).isEmpty());
    const std::vector<int16_t> before(media.pcm->data(), media.pcm->data() + media.pcm->values());
    media.pcm->releasePages(0, media.pcm->frames());
    media.pcm->releasePages(1000, 50000);
    // The second argument lies far beyond the buffer and must be limited to its end without
    // overflowing when added to the first.
    media.pcm->releasePages(media.pcm->frames() - 10, ~uint64_t(0));
    const std::vector<int16_t> after(media.pcm->data(), media.pcm->data() + media.pcm->values());
    EXPECT_EQ(before, after);
}

TEST_F(DecodeTest, DefaultCacheFollowsXdgCacheHome) {
    // Saved so that it can be put back after the decode; an empty result is treated as not set.
    const QByteArray previous = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
    const DecodedMedia media = DecodeMediaFile(Fixture("speech.vox"), DecodeOptions{});
    if (previous.isEmpty()) {
        qunsetenv("XDG_CACHE_HOME");
    } else {
        qputenv("XDG_CACHE_HOME", previous);
    }
    EXPECT_TRUE(QDir(m_cache.filePath("echoloop")).exists());
    // 3.5 s at 8000 Hz.
    EXPECT_EQ(media.pcm->frames(), 28000u);
}

} // namespace
} // namespace echoloop::engine::test
