/*
 * Runs the convert command and checks the result by decoding both input and output with the engine
 * and comparing the two. A WAV output must carry the source's samples unchanged, while the lossy
 * kinds are held to rate, channels, title and an approximate length. Refused conversions must exit
 * with 1 and leave no output behind. Outputs go into a temporary directory that each test gets
 * afresh.
 */
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/decode/MediaDecoder.h"
#include "tests/cli/CliRun.h"
#include "tests/support/QtApp.h"

namespace echoloop::cli::test {
namespace {

std::vector<int16_t> Samples(const engine::DecodedMedia& media) {
    // The pointer pair selects the range constructor, so values() has to be the number of samples
    // over all channels, not the number of frames.
    return {media.pcm->data(), media.pcm->data() + media.pcm->values()};
}

class ConvertCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        echoloop::test::EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
    }

    engine::DecodedMedia Decode(const QString& path) {
        engine::DecodeOptions options;
        options.cacheDir = m_dir.filePath("cache");
        return engine::DecodeMediaFile(path, options);
    }

    QTemporaryDir m_dir;
};

TEST_F(ConvertCommandTest, WavHoldsExactlyTheDecodedSamples) {
    for (const char* file : {"speech-stereo-44100.mp3", "speech-mono-22050.ogg", "speech.vox"}) {
        // The name is the same in each round, so from the second input on convert has to replace
        // an existing output.
        const QString out = m_dir.filePath("out.wav");
        ASSERT_EQ(RunCli({"convert", Fixture(file), out}).exitCode, 0) << file;
        const engine::DecodedMedia source = Decode(Fixture(file));
        const engine::DecodedMedia converted = Decode(out);
        EXPECT_EQ(converted.pcm->rate(), source.pcm->rate()) << file;
        EXPECT_EQ(converted.pcm->channels(), source.pcm->channels()) << file;
        EXPECT_TRUE(Samples(converted) == Samples(source)) << file;
    }
}

TEST_F(ConvertCommandTest, LossyKindsKeepFormatLengthAndTitle) {
    const engine::DecodedMedia source = Decode(Fixture("speech-title.mp3"));
    for (const char* name : {"out.mp3", "out.ogg", "out.wma"}) {
        const QString out = m_dir.filePath(name);
        ASSERT_EQ(RunCli({"convert", Fixture("speech-title.mp3"), out}).exitCode, 0) << name;
        const engine::DecodedMedia converted = Decode(out);
        EXPECT_EQ(converted.pcm->rate(), source.pcm->rate()) << name;
        EXPECT_EQ(converted.pcm->channels(), source.pcm->channels()) << name;
        // Lossy codecs work in blocks and can pad the ends, so the length may be off by 4096
        // frames, about 93 ms at 44100 Hz.
        EXPECT_NEAR(double(converted.pcm->frames()), double(source.pcm->frames()), 4096.0) << name;
        EXPECT_EQ(converted.title, source.title) << name;
    }
}

TEST_F(ConvertCommandTest, RefusesWhatItCannotReadOrWrite) {
    const struct {
        QStringList args;
        const char* why;
    } cases[] = {
        {{"convert", Fixture("speech.vox")}, "no output"},
        {{"convert", Fixture("text-renamed.mp3"), "x.wav"}, "input is no audio"},
        {{"convert", Fixture("speech.vox"), "x.cda"}, "a kind that cannot be written"},
        {{"convert", Fixture("speech.vox"), "x.flac"}, "an unknown kind"},
    };
    for (const auto& c : cases) {
        QStringList args = c.args;
        // Three arguments mean that an output is named; it is moved into the temporary directory,
        // where the check below looks for it.
        if (args.size() == 3) {
            args[2] = m_dir.filePath(args[2]);
        }
        EXPECT_EQ(RunCli(args).exitCode, 1) << c.why;
        if (args.size() == 3) {
            EXPECT_FALSE(QFile::exists(args[2])) << c.why;
        }
    }
}

} // namespace
} // namespace echoloop::cli::test
