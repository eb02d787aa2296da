/*
 * Runs the export command as a separate process on a short MP3 with a marks file beside it, then
 * checks the exit code, the lines on standard output and the files in the library folder. SetUp
 * lays out the recording and its marks, and each test changes options or marks from there. The
 * folder takes its name from the whole file name, so lesson.mp3 gives lesson_mp3. Tests that
 * export twice depend on the order of the runs, since the first one leaves the library that the
 * second must refuse or replace.
 */
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/decode/MediaDecoder.h"
#include "tests/support/QtApp.h"

namespace {

// The tests run from <build>/tests, the program lives in <build>/cli.
QString CliPath() {
    // The link /proc/self/exe exists on Linux only; read_symlink throws where it is missing. A
    // test at /b/tests/t gives /b/cli/echoloop-cli.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((self.parent_path().parent_path() / "cli" / "echoloop-cli").string());
}

struct CliRun {
    // Stays -1 when the program does not start or does not end within the 120 seconds, so it
    // matches neither the 0 nor the 1 the tests expect.
    int exitCode = -1;
    QStringList lines;
};

CliRun RunCli(const QStringList& args) {
    QProcess process;
    process.start(CliPath(), args);
    CliRun run;
    if (process.waitForFinished(120000)) {
        run.exitCode = process.exitCode();
        // Skipping empty parts drops the piece after the last newline, so the list size is the
        // number of non-empty lines printed. Standard error is not included.
        run.lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    return run;
}

class ExportCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        echoloop::test::EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
        m_lesson = m_dir.filePath("lesson.mp3");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ECHOLOOP_FIXTURES "/speech-title.mp3"), m_lesson));
        // Four marks bound three sentences, the last mark being only an end. The file is flushed
        // when this object goes out of scope at the end of SetUp, before a test starts the
        // program.
        QFile marks(m_dir.filePath("lesson.lrc"));
        ASSERT_TRUE(marks.open(QIODevice::WriteOnly));
        marks.write("[ti:Lesson]\r\n[00:00.000]Hello.\r\n[00:01.200]How are you?\r\n[00:02.400]Fine.\r\n"
                    "[00:03.500]\r\n");
    }

    QTemporaryDir m_dir;
    QString m_lesson;
};

TEST_F(ExportCommandTest, WritesEachLibraryAndGoesOnAfterARefusal) {
    // The copy has no unmarked.lrc, and lesson.lrc beside it must not be used in its place. It
    // comes first in the arguments, so the second line shows that the batch went on.
    const QString unmarked = m_dir.filePath("unmarked.mp3");
    ASSERT_TRUE(QFile::copy(m_lesson, unmarked));

    const CliRun first = RunCli({"export", unmarked, m_lesson, "--copies", "3", "--pause", "100"});
    EXPECT_EQ(first.exitCode, 1);
    ASSERT_EQ(first.lines.size(), 2);
    EXPECT_TRUE(first.lines[0].startsWith(unmarked + ": failed: no marks file"))
        << first.lines[0].toStdString();
    EXPECT_EQ(first.lines[1], m_lesson + ": 3 sentences");

    const QDir library(m_dir.filePath("lesson_mp3"));
    EXPECT_EQ(library.entryList({"*.mp3"}, QDir::Files).size(), 3 * 3);
    EXPECT_EQ(library.entryList({"*.lrc"}, QDir::Files).size(), 3 * 3);
    // The title tag, rate and length a portable player shows: 1.2 s and its pause of 1.2 s.
    const auto second = echoloop::engine::DecodeMediaFile(library.filePath("lesson022.mp3"), {});
    EXPECT_EQ(second.title, "LessonOne:Greetings02");
    EXPECT_EQ(second.pcm->rate(), 44100);
    // 2.4 * 44100 + 100 is 105940, so lengths from 104788 to 107092 frames pass.
    EXPECT_NEAR(double(second.pcm->frames()), 2.4 * 44100 + 100, 1152);

    // The library is there now: a second run refuses it and writes nothing.
    const CliRun again = RunCli({"export", m_lesson});
    EXPECT_EQ(again.exitCode, 1);
    ASSERT_EQ(again.lines.size(), 1);
    EXPECT_TRUE(again.lines[0].contains("already holds MP3 files")) << again.lines[0].toStdString();
    EXPECT_EQ(library.entryList({"*.mp3"}, QDir::Files).size(), 3 * 3);
}

// A library cut short used to block every later run until its folder was emptied by hand.
TEST_F(ExportCommandTest, AnEarlierLibraryIsReplacedWhenAskedAndOtherFilesStay) {
    ASSERT_EQ(RunCli({"export", m_lesson, "--copies", "3"}).exitCode, 0);
    const QDir library(m_dir.filePath("lesson_mp3"));
    QFile notes(library.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();

    const CliRun refused = RunCli({"export", m_lesson});
    EXPECT_EQ(refused.exitCode, 1);
    ASSERT_EQ(refused.lines.size(), 1);
    EXPECT_TRUE(refused.lines[0].contains("--replace")) << refused.lines[0].toStdString();
    EXPECT_EQ(library.entryList({"*.mp3"}, QDir::Files).size(), 3 * 3);

    const CliRun replaced = RunCli({"export", m_lesson, "--replace"});
    EXPECT_EQ(replaced.exitCode, 0);
    EXPECT_EQ(replaced.lines, QStringList{m_lesson + ": 3 sentences"});
    // The first run left nine MP3 files and this one makes one per sentence, so a leftover such as
    // lesson022.mp3 would show up in the exact list. Sorting by name fixes the order for the
    // comparison.
    EXPECT_EQ(library.entryList(QDir::Files, QDir::Name),
              QStringList({"lesson010.lrc", "lesson010.mp3", "lesson020.lrc", "lesson020.mp3",
                           "lesson030.lrc", "lesson030.mp3", "notes.txt"}));
}

// A recording keeps 900 marks; a marks file with more gives a library without its last sentences,
// and the learner is told.
TEST_F(ExportCommandTest, MarksPastTheLimitAreSaidToBeLeftOut) {
    QFile marks(m_dir.filePath("lesson.lrc"));
    ASSERT_TRUE(marks.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The marks lie 3 ms apart: i = 334 is 1002 ms and becomes [00:01.002]. The zero padding
    // matters, as the fraction is three digits wide.
    for (int i = 0; i < 901; ++i) {
        marks.write(QStringLiteral("[00:%1.%2]s\r\n")
                        .arg(i * 3 / 1000, 2, 10, QChar(u'0'))
                        .arg(i * 3 % 1000, 3, 10, QChar(u'0'))
                        .toLatin1());
    }
    // The object lives on to the end of the test, so the marks must be flushed here for the
    // program to read them all. Of the 901 marks 900 are kept, and they bound 899 sentences.
    marks.close();
    const CliRun run = RunCli({"export", m_lesson, "--lrc-names"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines,
              QStringList{m_lesson + ": 899 sentences (the marks past the first 900 were left out)"});
}

TEST_F(ExportCommandTest, RefusesCopiesAndPausesOutOfRange) {
    for (const QStringList& options : {QStringList{"--copies", "6"}, QStringList{"--copies", "0"},
                                       QStringList{"--pause", "501"}, QStringList{"--pause", "x"}}) {
        const CliRun run = RunCli(QStringList{"export", m_lesson} + options);
        EXPECT_EQ(run.exitCode, 1) << options.join(' ').toStdString();
        EXPECT_TRUE(run.lines.isEmpty());
    }
    // Bad options have to be refused before the library folder is created.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("lesson_mp3")));
}

} // namespace
