/*
 * Runs the split command on a generated lesson and on two files that cannot be split, then checks
 * the printed lines, the exit code and the marks files written. SetUp puts all three into a fresh
 * directory, so a test can name them singly or pass the whole folder. One bad file makes the exit
 * code 1 but does not stop the others. An existing marks file stays unless --force is given, which
 * matters for every test that splits the same recording twice.
 */
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/cli/CliRun.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestFiles.h"

using echoloop::test::ReadBytes;

namespace {

using echoloop::cli::test::CliRun;
using echoloop::cli::test::Fixture;
using echoloop::cli::test::ReadAll;
using echoloop::cli::test::RunCli;

class SplitCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        echoloop::test::EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
        m_frames = echoloop::cli::test::WriteLesson(Path("lesson.wav"));
        ASSERT_GT(m_frames, 0u);
        for (const char* name : {"music-no-pauses.wav", "text-renamed.mp3"}) {
            ASSERT_TRUE(QFile::copy(Fixture(name), Path(name)));
        }
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    // Length of the lesson in frames at 22050 Hz, from which the expected time of the end mark is
    // worked out.
    uint64_t m_frames = 0;
};

TEST_F(SplitCommandTest, WritesMarksForGoodFilesAndReportsBadOnes) {
    const CliRun run =
        RunCli({"split", Path("lesson.wav"), Path("music-no-pauses.wav"), Path("text-renamed.mp3")});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 3) << run.lines.join(u'\n').toStdString();
    EXPECT_TRUE(run.lines[0].startsWith(Path("lesson.wav") + ": ")) << run.lines[0].toStdString();
    EXPECT_TRUE(run.lines[0].endsWith(" sentences")) << run.lines[0].toStdString();
    EXPECT_TRUE(run.lines[1].startsWith(Path("music-no-pauses.wav") + ": failed: "))
        << run.lines[1].toStdString();
    EXPECT_TRUE(run.lines[2].startsWith(Path("text-renamed.mp3") + ": failed: "))
        << run.lines[2].toStdString();
    EXPECT_FALSE(QFile::exists(Path("music-no-pauses.lrc")));
    EXPECT_FALSE(QFile::exists(Path("text-renamed.lrc")));

    // The header, then one line per mark with an empty text, CRLF endings; the first mark
    // (sample 1) reads 0 ms, the end mark the file's length.
    const QString text = QString::fromUtf8(ReadBytes(Path("lesson.lrc")));
    ASSERT_TRUE(text.endsWith("\r\n"));
    // The text ends with CRLF, so splitting leaves an empty last element, which is dropped before
    // counting.
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    // Takes the second word from the end: "lesson.wav: 7 sentences" gives 7. Counting from the end
    // keeps spaces in the path from mattering.
    const int sentences = run.lines[0].section(u' ', -2, -2).toInt();
    ASSERT_GT(sentences, 4);
    // One header, one mark per sentence and the end mark: 7 sentences make 9 lines.
    ASSERT_EQ(lines.size(), sentences + 2);
    EXPECT_EQ(lines[0], "[Echoloop:03.01.00]");
    EXPECT_EQ(lines[1], "[00:00.000]");
    // Starts below zero so that the first mark at 0 ms passes the strict comparison.
    int previous = -1;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 11) << lines[i].toStdString(); // "[mm:ss.xxx]" and no text
        // Reads the fields by position, which the length check above makes valid: "[01:02.345]"
        // gives 60000 + 2000 + 345 = 62345.
        const int ms = lines[i].mid(1, 2).toInt() * 60000 + lines[i].mid(4, 2).toInt() * 1000 +
                       lines[i].mid(7, 3).toInt();
        EXPECT_GT(ms, previous);
        previous = ms;
    }
    // Integer division cuts off the fraction: 100000 frames would be 4535 ms.
    EXPECT_EQ(static_cast<uint64_t>(previous), m_frames * 1000 / 22050);
}

TEST_F(SplitCommandTest, KeepsExistingMarksFileUnlessForced) {
    {
        QFile existing(Path("lesson.lrc"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("[00:01.000]typed by hand\r\n");
    }
    const CliRun kept = RunCli({"split", Path("lesson.wav")});
    EXPECT_EQ(kept.exitCode, 1);
    ASSERT_EQ(kept.lines.size(), 1);
    EXPECT_TRUE(kept.lines[0].contains(": failed: ")) << kept.lines[0].toStdString();
    EXPECT_EQ(ReadBytes(Path("lesson.lrc")), QByteArray("[00:01.000]typed by hand\r\n"));

    const CliRun forced = RunCli({"split", "--force", "--unicode", Path("lesson.wav")});
    EXPECT_EQ(forced.exitCode, 0);
    const QByteArray bytes = ReadBytes(Path("lesson.lrc"));
    ASSERT_GE(bytes.size(), 2);
    // The length is given explicitly because the expected bytes contain a zero; "[" is 5B 00 in
    // UTF-16LE.
    EXPECT_EQ(bytes.left(4), QByteArray("\xFF\xFE[\0", 4)); // UTF-16LE with its byte-order mark
}

TEST_F(SplitCommandTest, NoiseLevelWithoutAdaptingChangesTheOutcome) {
    // The highest noise level hears this speech as one long pause: too few marks.
    const CliRun strict = RunCli({"split", "--no-adapt", "--noise", "4", Path("lesson.wav")});
    EXPECT_EQ(strict.exitCode, 0) << strict.lines.join(u'\n').toStdString();
    // The run before has written lesson.lrc. Without --force this one would fail because of that
    // file, and the noise level would not be tested.
    const CliRun deaf = RunCli({"split", "--force", "--no-adapt", "--noise", "100", Path("lesson.wav")});
    EXPECT_EQ(deaf.exitCode, 1);
    ASSERT_EQ(deaf.lines.size(), 1);
    EXPECT_TRUE(deaf.lines[0].contains(": failed: "));
}

TEST_F(SplitCommandTest, BadArgumentsPrintUsage) {
    for (const QStringList& args : {QStringList{"split"}, QStringList{"split", "--bogus", Path("lesson.wav")},
                                    QStringList{"split", "--noise", "loud", Path("lesson.wav")}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(u' ').toStdString();
        // Only standard output is collected in lines, so a usage error must not print any result
        // there.
        EXPECT_TRUE(run.lines.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(Path("lesson.lrc")));
}

} // namespace

TEST_F(SplitCommandTest, AFolderStandsForTheRecordingsInsideIt) {
    const CliRun run = RunCli({"split", m_dir.path()});
    EXPECT_EQ(run.exitCode, 1); // the music and the renamed text file fail, the batch goes on
    // One line for each file that SetUp put there, in name order: lesson, music, text.
    ASSERT_EQ(run.lines.size(), 3) << run.lines.join(u'\n').toStdString();
    EXPECT_TRUE(run.lines[0].startsWith(Path("lesson.wav") + ": ")) << run.lines[0].toStdString();
    EXPECT_TRUE(run.lines[0].endsWith(" sentences"));
    EXPECT_TRUE(QFile::exists(Path("lesson.lrc")));
}
