/*
 * Follows subtitles from bytes on disk to the sentences a recording gets. The fixture class writes
 * small files into a temporary folder to test decoding, failure reasons and the search for files
 * beside a recording. The later tests use prepared media files to check which source
 * SubtitlesBeside picks, a file or a track inside the film, and what ReadEmbeddedSubtitles and
 * ListMediaTracks report about the tracks themselves.
 */
#include "timedtext/core/SubtitleFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineError.h"
#include "engine/decode/MediaTracks.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestFiles.h"
#include "timedtext/core/EmbeddedSubtitles.h"
#include "timedtext/core/SubtitlesBeside.h"

using echoloop::test::WriteBytes;

// Paths and texts readable in a failure's message.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace echoloop::timedtext {
namespace {

QString Fixture(const char* name) {
    // ECHOLOOP_FIXTURES has to be a string literal, because it is joined with the slash at compile
    // time.
    return QStringLiteral(ECHOLOOP_FIXTURES "/") + name;
}

// The Chinese text and full-width punctuation take different bytes in each encoding tested, so a
// wrong guess shows in the cue. Plain ASCII would read alike in UTF-8 and GB18030.
const QString kSrt = QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\n早上好，Tom！\r\n");

QByteArray Utf16(const QString& text, QStringEncoder::Encoding encoding, const char* mark) {
    // The encoder writes no byte order mark by default, so the caller's mark is put in front. It
    // is read as a C string, which works because neither mark holds a zero byte.
    QStringEncoder encoder(encoding);
    return QByteArray(mark) + QByteArray(encoder.encode(text));
}

class SubtitleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        echoloop::test::EnsureQtApp();
        // A fatal failure in SetUp keeps the test body from running without a folder.
        ASSERT_TRUE(m_dir.isValid());
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // A failed assertion here leaves Touch alone; the calling test goes on and reports its own
    // mismatch later.
    void Touch(const QString& name) const { ASSERT_TRUE(WriteBytes(Path(name), kSrt.toUtf8())); }

    QTemporaryDir m_dir;
};

TEST_F(SubtitleFileTest, ReadsEveryEncodingTheMarksReaderKnows) {
    QStringEncoder gb18030("GB18030");
    // Two rows carry no mark, utf8.srt and gb18030.srt, so their encoding must be told from the
    // bytes themselves.
    const std::pair<const char*, QByteArray> cases[] = {
        {"utf8.srt", kSrt.toUtf8()},
        {"utf8-bom.srt", "\xEF\xBB\xBF" + kSrt.toUtf8()},
        {"utf16le.srt", Utf16(kSrt, QStringEncoder::Utf16LE, "\xFF\xFE")},
        {"utf16be.srt", Utf16(kSrt, QStringEncoder::Utf16BE, "\xFE\xFF")},
        {"gb18030.srt", QByteArray(gb18030.encode(kSrt))},
    };
    for (const auto& [name, bytes] : cases) {
        ASSERT_TRUE(WriteBytes(Path(name), bytes));
        const SubtitleFileRead read = ReadSubtitleFile(Path(name));
        EXPECT_EQ(read.failure, SubtitleFileFailure::None) << name;
        EXPECT_EQ(read.cues, (SubtitleCues{{1000, 2000, QStringLiteral("早上好，Tom！")}})) << name;
    }
}

TEST_F(SubtitleFileTest, SaysWhyAFileGaveNoCues) {
    ASSERT_TRUE(WriteBytes(Path("notes.srt"), "no cues here\n"));
    ASSERT_TRUE(QDir().mkdir(Path("folder.srt")));
    // One byte more than 4 MiB, 4194305 in all, and the answer must be TooLarge rather than
    // NoCues, though the content holds no cue either.
    ASSERT_TRUE(WriteBytes(Path("big.srt"), QByteArray(4 * 1024 * 1024 + 1, 'a')));
    EXPECT_EQ(ReadSubtitleFile(Path("notes.srt")).failure, SubtitleFileFailure::NoCues);
    EXPECT_EQ(ReadSubtitleFile(Path("missing.srt")).failure, SubtitleFileFailure::CannotRead);
    EXPECT_EQ(ReadSubtitleFile(Path("folder.srt")).failure, SubtitleFileFailure::CannotRead);
    EXPECT_EQ(ReadSubtitleFile(Path("big.srt")).failure, SubtitleFileFailure::TooLarge);
}

TEST_F(SubtitleFileTest, FindsTheFilesBesideARecordingBestFirst) {
    // Files named exactly like the recording come first, in the order srt, vtt, ass, whatever the
    // case of the ending. Those with a language tag follow, sorted by name. The word "commentary"
    // doesn't count as a language, film2 is another recording's name, and txt and lrc aren't among
    // the endings searched.
    for (const char* name :
         {"film.mp4", "film.en.srt", "film.SRT", "film.ass", "film.zh-CN.srt", "film.vtt", "film.pt_BR.ass",
          "film.commentary.srt", "film.en.txt", "film2.srt", "film.lrc"}) {
        Touch(name);
    }
    // A folder with a subtitle ending must stay out of the list, so the entry's kind matters as
    // well as its name.
    ASSERT_TRUE(QDir().mkdir(Path("film.ssa")));
    QStringList expected;
    for (const char* name :
         {"film.SRT", "film.vtt", "film.ass", "film.en.srt", "film.pt_BR.ass", "film.zh-CN.srt"}) {
        expected.append(Path(name));
    }
    EXPECT_EQ(SubtitleFilesBeside(Path("film.mp4")), expected);
    // The recording itself doesn't exist here, and the answer is still an empty list.
    EXPECT_EQ(SubtitleFilesBeside(Path("alone.mkv")), QStringList());
}

TEST(SubtitlesBeside, TakesTheSrtBesideTheFilmWithItsMarkupAndOrderSortedOut) {
    echoloop::test::EnsureQtApp();
    const std::optional<SubtitleSentences> found = SubtitlesBeside(Fixture("film.mp4"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->file, Fixture("film.srt"));
    // Track 0 goes with a result that came from a file; a track inside the film is numbered from
    // 1.
    EXPECT_EQ(found->track, 0);
    EXPECT_EQ(found->lyrics, (QVector<CLyric>{{300, "Good morning."},
                                              {1300, "How are you?"},
                                              {1500, "[door opens]"},
                                              {2400, "See you soon."},
                                              {3300, ""}}));
}

// The film's own tracks, timed from its first sample: the Matroska file's tracks start 23 ms late
// to make room for the sound's priming, which the decoder drops.
TEST(SubtitlesBeside, ReadsTheFilmsOwnTextTrackWhenNoFileIsBesideIt) {
    echoloop::test::EnsureQtApp();
    const std::optional<SubtitleSentences> found = SubtitlesBeside(Fixture("film-tracks.mkv"));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->file.isEmpty());
    EXPECT_EQ(found->track, 1);
    const QVector<CLyric> expected{{300, "Good morning, Tom."},
                                   {1300, "How are you?"},
                                   {1500, "[door opens]"},
                                   {2400, "See you soon."},
                                   {3300, ""}};
    ASSERT_EQ(found->lyrics.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The tolerance of 10 ms absorbs small timing differences but is below the 23 ms shift, so
        // times left uncorrected would fail.
        EXPECT_NEAR(found->lyrics[i].m_time, expected[i].m_time, 10) << i;
        EXPECT_EQ(found->lyrics[i].m_text, expected[i].m_text) << i;
    }
    // The mp4's mov_text track, converted by FFmpeg from the same SRT.
    const SubtitleCues track = ReadEmbeddedSubtitles(Fixture("film.mp4"), 1);
    // Read directly because SubtitlesBeside prefers the srt next to this film. These are raw cues
    // with their own ends, so there are four and no closing line without text, unlike the five
    // sentences above.
    ASSERT_EQ(track.size(), 4u);
    EXPECT_EQ(track[0], (SubtitleCue{300, 1100, "Good morning."}));
    EXPECT_EQ(track[3], (SubtitleCue{2400, 3300, "See you soon."}));
}

TEST(SubtitlesBeside, NothingForARecordingWithoutSubtitlesOrOneThatCannotBeRead) {
    echoloop::test::EnsureQtApp();
    // Finding nothing is an ordinary answer here, even for a file that is missing or isn't what
    // its ending says. Asking ReadEmbeddedSubtitles for a track that can't be had throws instead,
    // as the two checks after the loop show.
    for (const char* name :
         {"speech-stereo-44100.mp3", "speech-mono-22050.m4a", "text-renamed.mp3", "missing.mkv"}) {
        EXPECT_FALSE(SubtitlesBeside(Fixture(name))) << name;
    }
    EXPECT_THROW(ReadEmbeddedSubtitles(Fixture("film.mp4"), 2), engine::EngineError);
    EXPECT_THROW(ReadEmbeddedSubtitles(Fixture("speech-mono-22050.m4a"), 1), engine::EngineError);
}

TEST(MediaTracks, ListsSoundAndSubtitleTracksWithTheirLanguages) {
    echoloop::test::EnsureQtApp();
    const engine::MediaTracks tracks = engine::ListMediaTracks(Fixture("film-tracks.mkv"));
    ASSERT_EQ(tracks.sound.size(), 2u);
    // The list isn't sorted by the default flag: the French track stays first though the English
    // one is the default.
    EXPECT_EQ(tracks.sound[0].language, "fra");
    EXPECT_FALSE(tracks.sound[0].isDefault);
    EXPECT_EQ(tracks.sound[1].language, "eng");
    EXPECT_EQ(tracks.sound[1].title, "Original");
    EXPECT_TRUE(tracks.sound[1].isDefault);
    EXPECT_EQ(tracks.sound[1].rate, 22050);
    ASSERT_EQ(tracks.subtitles.size(), 1u);
    EXPECT_TRUE(tracks.subtitles[0].isText);
    // This is the number that ReadEmbeddedSubtitles takes and SubtitlesBeside returns as track. It
    // counts from 1, while the vector index starts at 0.
    EXPECT_EQ(tracks.subtitles[0].number, 1);
    // A cover picture or a film's picture is no track of either kind.
    const engine::MediaTracks avi = engine::ListMediaTracks(Fixture("speech-stereo-44100.avi"));
    EXPECT_EQ(avi.sound.size(), 1u);
    EXPECT_TRUE(avi.subtitles.empty());
    // For this file the lister returns an empty list of sound tracks rather than throwing.
    EXPECT_TRUE(engine::ListMediaTracks(Fixture("speech.vox")).sound.empty());
}

} // namespace
} // namespace echoloop::timedtext
