/*
 * Runs the subtitles command, which turns timed subtitles into a marks file beside the film or
 * recording, and checks the printed lines and the decoded marks. The subtitles come from a file of
 * the same name, a file named on the command line or a track inside the film. Tests copy fixtures
 * into a fresh directory under the names they need, since the marks file is named after the
 * recording. A last test checks that info lists the tracks with the numbers that --track takes.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "marks/core/MarksFile.h"
#include "tests/cli/CliRun.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestFiles.h"

using echoloop::cli::test::CliRun;
using echoloop::cli::test::Fixture;
using echoloop::cli::test::RunCli;
using echoloop::test::ReadBytes;
using echoloop::test::WriteBytes;

// Lines and texts readable in a failure's message.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString, which is the global one unless Qt was built with its own.
QT_END_NAMESPACE

namespace {

// film.srt beside film.mp4: four cues (one out of order, one inside another) and the end of the
// last one.
const QString kFromSrt = QStringLiteral("[Echoloop:03.01.00]\r\n[00:00.300]Good morning.\r\n[00:01.300]How "
                                        "are you?\r\n[00:01.500][door opens]\r\n"
                                        "[00:02.400]See you soon.\r\n[00:03.300]\r\n");

class SubtitlesCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        echoloop::test::EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    void Copy(const char* fixture, const QString& name) const {
        ASSERT_TRUE(QFile::copy(Fixture(fixture), Path(name)));
    }
    // Decodes the bytes first, so marks saved as UTF-16 and as 8-bit text can be compared with the
    // same string.
    QString MarksText(const QString& name) const {
        return echoloop::marks::DecodeMarksBytes(ReadBytes(Path(name)));
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SubtitlesCommandTest, WritesTheMarksFileFromTheSubtitlesBesideTheFilm) {
    Copy("film.mp4", "film.mp4");
    Copy("film.srt", "film.srt");
    const CliRun run = RunCli({"subtitles", Path("film.mp4"), "--unicode"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The outer parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(run.lines, (QStringList{Path("film.mp4") + ": 4 sentences from " + Path("film.srt"),
                                      "untexted stretches where the subtitles pause: 1"}));
    EXPECT_TRUE(ReadBytes(Path("film.lrc")).startsWith("\xFF\xFE"));
    EXPECT_EQ(MarksText("film.lrc"), kFromSrt);

    // Its marks are the learner's now: only --force replaces them.
    const CliRun again = RunCli({"subtitles", Path("film.mp4"), Fixture("film.vtt")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.lines.value(0).contains("--force replaces it")) << again.lines.join('\n').toStdString();
    EXPECT_EQ(MarksText("film.lrc"), kFromSrt);
    const CliRun forced = RunCli({"subtitles", Path("film.mp4"), Fixture("film.vtt"), "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.errors.toStdString();
    EXPECT_TRUE(MarksText("film.lrc").contains("[00:02.400]See you soon & well.\r\n"));
}

TEST_F(SubtitlesCommandTest, TakesAFilmsOwnTrackAndANamedFileInAnyEncoding) {
    Copy("film-tracks.mkv", "film.mkv");
    const CliRun track = RunCli({"subtitles", "--track", "1", Path("film.mkv")});
    EXPECT_EQ(track.exitCode, 0) << track.errors.toStdString();
    EXPECT_EQ(track.lines.value(0), Path("film.mkv") + ": 4 sentences from subtitle track 1");
    // The leading bracket ties the text to the start of a mark's line without fixing its time.
    EXPECT_TRUE(MarksText("film.lrc").contains("]Good morning, Tom.\r\n"));

    Copy("speech-mono-22050.flac", "book.flac");
    // A subtitle file named outright need not share the recording's name or folder, and the marks
    // still go to book.lrc.
    const CliRun named = RunCli({"subtitles", Path("book.flac"), Fixture("film.zh-CN.srt")});
    EXPECT_EQ(named.exitCode, 0) << named.errors.toStdString();
    EXPECT_EQ(MarksText("book.lrc"),
              "[Echoloop:03.01.00]\r\n[00:00.300]早上好。\r\n[00:01.300]你好吗？\r\n[00:02.000]\r\n");
}

TEST_F(SubtitlesCommandTest, RefusesWhatItCannotUseAndWritesNothing) {
    Copy("speech-mono-22050.m4a", "talk.m4a");
    // The file has content but no times, so it can be read and is still refused.
    ASSERT_TRUE(WriteBytes(Path("empty.srt"), "nothing timed\n"));
    struct Case {
        QStringList args;
        const char* said;
    };
    const Case cases[] = {
        {{"subtitles", Path("talk.m4a")}, "no subtitles beside it"},
        {{"subtitles", Path("talk.m4a"), Path("empty.srt")}, "holds no timed subtitles"},
        {{"subtitles", Path("talk.m4a"), Path("missing.srt")}, "cannot read the subtitle file"},
        {{"subtitles", Path("talk.m4a"), "--track", "1"}, "has no subtitle track 1; it has 0"},
        {{"subtitles", Path("missing.mp4"), Fixture("film.srt")}, "does not exist"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.said;
        // value(0) gives an empty string when nothing was printed, so the check fails with a
        // message instead of reading past the list.
        EXPECT_TRUE(run.lines.value(0).contains(c.said)) << run.lines.join('\n').toStdString();
    }
    // Wrong usage: no recording at all, a subtitle file and a track together, and track 0,
    // although tracks count from 1.
    for (const QStringList& wrong :
         {QStringList{"subtitles"}, QStringList{"subtitles", "a.mp4", "b.srt", "--track", "2"},
          QStringList{"subtitles", "a.mp4", "--track", "0"}}) {
        EXPECT_EQ(RunCli(wrong).exitCode, 1) << wrong.join(' ').toStdString();
    }
    // Checked once after all cases: none of the refusals for talk.m4a may have left a marks file.
    EXPECT_FALSE(QFile::exists(Path("talk.lrc")));
}

TEST_F(SubtitlesCommandTest, InfoListsTheSoundAndSubtitleTracks) {
    const CliRun run = RunCli({"info", Fixture("film-tracks.mkv")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Compares everything from this line to the end, so an additional or missing track line fails
    // as well. The descriptive lines before it are left out.
    const QStringList tracks = run.lines.mid(run.lines.indexOf("sound tracks: 2"));
    EXPECT_EQ(tracks, (QStringList{"sound tracks: 2", "  1: Ogg Vorbis; 22050 Hz; mono; fra",
                                   "  2: Ogg Vorbis; 22050 Hz; mono; eng; \"Original\"; default; decoded",
                                   "subtitle tracks: 1", "  1: ASS (Advanced SSA) subtitle; text; eng"}));
}
