/*
 * Checks the engine's decoding of film, podcast and audiobook files against the ffmpeg
 * command-line tool. Each kind is decoded by both, and Compare reduces the two sample runs to a
 * difference in length and in level, which must stay under one percent. Further tests choose
 * between the sound tracks of a film and check the messages for a track or a file kind that cannot
 * be decoded.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineError.h"
#include "engine/decode/MediaDecoder.h"
#include "tests/engine/DecodeTestSupport.h"

namespace echoloop::engine::test {
namespace {

// The same track as FFmpeg's own command-line tool decodes it, at its rate, as 16-bit samples
// with channels channels.
std::vector<int16_t> FfmpegDecode(const QString& path, int soundTrack, int channels) {
    QProcess ffmpeg;
    // soundTrack counts from 1 and ffmpeg's audio streams from 0, so track 2 becomes 0:a:1. The
    // samples come over standard output, and messages go to standard error, so they cannot mix.
    ffmpeg.start("ffmpeg",
                 {"-nostdin", "-v", "error", "-i", path, "-map", QStringLiteral("0:a:%1").arg(soundTrack - 1),
                  "-ac", QString::number(channels), "-f", "s16le", "-acodec", "pcm_s16le", "-"});
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. If
    // ffmpeg did not start, the result is empty and Compare reports a level of 1.0.
    EXPECT_TRUE(ffmpeg.waitForFinished(60000))
        << "ffmpeg (a test dependency, see scripts/setup-deps) did not run";
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

// How far apart two decodes are: their lengths, and the level of their difference against the
// level of the reference, each as a share.
struct Difference {
    // Difference in the number of values over the reference's number: 77000 against 77175 gives
    // about 0.002.
    double length;
    // RMS of the difference over RMS of the reference; 0 means the compared samples are equal.
    double level;
};

// Compares value by value over the shorter length without lining the two up, so a shift in time
// also raises the level. Reference 1000, -1000 against 1010, -990 gives sqrt(200 / 2000000) =
// 0.01. A silent or empty reference counts as 1.0, so it cannot pass for a match.
Difference Compare(const PcmBuffer& pcm, const std::vector<int16_t>& reference) {
    const size_t values = std::min<size_t>(pcm.values(), reference.size());
    double diff = 0;
    double level = 0;
    for (size_t i = 0; i < values; ++i) {
        const double d = double(pcm.data()[i]) - reference[i];
        diff += d * d;
        level += double(reference[i]) * reference[i];
    }
    return {std::abs(double(pcm.values()) - double(reference.size())) / std::max<double>(1, reference.size()),
            level > 0 ? std::sqrt(diff / level) : 1.0};
}

struct KindCase {
    const char* file;
    const char* codec;
    int rate;
    int channels;
};

// GoogleTest finds this by argument-dependent lookup and shows the file name for a case instead of
// its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.file;
}

// GoogleTest builds a new object for each case, so every case starts with two empty directories
// that go away with it.
class FilmAndPodcastKinds : public ::testing::TestWithParam<KindCase> {
protected:
    QTemporaryDir m_cache;
    QTemporaryDir m_work;
};

TEST_P(FilmAndPodcastKinds, DecodeTheirSoundAsFfmpegDoes) {
    const KindCase& c = GetParam();
    QString path = Fixture(c.file);
    if (QString(c.file).endsWith(".m4b")) {
        // An audiobook is an MP4 file by another name.
        path = m_work.filePath("book.m4b");
        // QFile::copy does not overwrite, which is no trouble in a fresh directory.
        ASSERT_TRUE(QFile::copy(Fixture("speech-mono-22050.m4a"), path));
    }
    const DecodedMedia media = DecodeFixtureFile(path, m_cache.path());
    EXPECT_EQ(media.pcm->rate(), c.rate);
    EXPECT_EQ(media.pcm->channels(), c.channels);
    // The "; " makes the codec name match in full; what follows it is left open.
    EXPECT_TRUE(media.formatText.startsWith(QString::fromUtf8(c.codec) + "; "))
        << media.formatText.toStdString();
    EXPECT_NEAR(double(media.pcm->frames()) / c.rate, 3.5, 0.1);
    // The reference is taken from the track the engine reports, as that need not be the first:
    // film-tracks.mkv plays its second.
    const Difference difference = Compare(*media.pcm, FfmpegDecode(path, media.soundTrack, c.channels));
    EXPECT_LT(difference.length, 0.01);
    EXPECT_LT(difference.level, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FilmAndPodcastKinds,
    ::testing::Values(KindCase{"speech-mono-22050.m4a", "AAC (Advanced Audio Coding)", 22050, 1},
                      KindCase{"speech-mono-22050.aac", "AAC (Advanced Audio Coding)", 22050, 1},
                      KindCase{"book.m4b", "AAC (Advanced Audio Coding)", 22050, 1},
                      KindCase{"speech-mono-22050.flac", "FLAC (Free Lossless Audio Codec)", 22050, 1},
                      KindCase{"speech-stereo-48000.opus", "Opus (Opus Interactive Audio Codec)", 48000, 2},
                      KindCase{"speech-mono-48000.webm", "Opus (Opus Interactive Audio Codec)", 48000, 1},
                      KindCase{"speech-mono-22050.mov", "AAC (Advanced Audio Coding)", 22050, 1},
                      KindCase{"speech-stereo-44100.avi", "MPEG-1 Layer 3", 44100, 2},
                      KindCase{"film.mp4", "AAC (Advanced Audio Coding)", 44100, 2},
                      KindCase{"film-tracks.mkv", "Ogg Vorbis", 22050, 1}));

TEST(FilmSoundTracks, TheDefaultTrackPlaysAndAnyOtherCanBeChosen) {
    QTemporaryDir cache;
    const QString film = Fixture("film-tracks.mkv");
    DecodeOptions options;
    options.cacheDir = cache.path();
    // The second track is the one marked as the default: the speech, not the hum of the first.
    const DecodedMedia original = DecodeMediaFile(film, options);
    EXPECT_EQ(original.soundTrack, 2);
    // The track's own name ("Original") names no recording.
    EXPECT_EQ(original.title, QString());
    options.soundTrack = 1;
    const DecodedMedia dubbed = DecodeMediaFile(film, options);
    EXPECT_EQ(dubbed.soundTrack, 1);
    EXPECT_LT(Compare(*dubbed.pcm, FfmpegDecode(film, 1, 1)).level, 0.01);
    // The near match above proves little if both tracks sound alike, so the result must also be
    // far from the other track.
    EXPECT_GT(Compare(*dubbed.pcm, FfmpegDecode(film, 2, 1)).level, 0.5);
    options.soundTrack = 3;
    // A try block and not EXPECT_THROW, because the message is checked too; ADD_FAILURE catches
    // the case where nothing is thrown.
    try {
        DecodeMediaFile(film, options);
        ADD_FAILURE() << "a third sound track was decoded";
    } catch (const EngineError& error) {
        EXPECT_NE(std::string(error.what()).find("has no sound track 3; it has 2"), std::string::npos)
            << error.what();
    }
}

TEST(FilmSoundTracks, KindsNotOpenedNameTheOnesThatAre) {
    QTemporaryDir cache;
    const QString path = cache.filePath("notes.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    // Closing writes out the buffered text before the decoder opens the file.
    file.close();
    try {
        DecodeFixtureFile(path, cache.path());
        ADD_FAILURE() << "a text file was decoded";
    } catch (const EngineError& error) {
        // The whole list is matched in its order, so a change to the supported kinds must be made
        // here as well.
        EXPECT_NE(std::string(error.what())
                      .find("Supported kinds: mp3, mp2, mpa, wav, ogg, wma, vox, cda, m4a, aac, m4b, flac, "
                            "opus, webm, mp4, mkv, mov, avi."),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace echoloop::engine::test
