// A marks file whose reading a zero byte stopped before its end: the commands that would make
// something of the part read, and lose the rest, go on only with --force.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/cli/CliRun.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestFiles.h"

using echoloop::test::ReadBytes;
using echoloop::test::WriteBytes;

namespace echoloop::cli::test {
namespace {

// Three sentences; a zero byte inside the text of the second stops the reading on line 3.
const QByteArray kMarks("[ti:Lesson]\r\n[00:00.000]One.\r\n[00:01.000]Tw\0o.\r\n[00:02.000]Three.\r\n"
                        "[00:03.000]\r\n",
                        80);

class PartlyReadMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        echoloop::test::EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_GT(WriteLesson(Path("lesson.wav")), 0u);
        ASSERT_TRUE(WriteBytes(Path("lesson.lrc"), kMarks));
        ASSERT_TRUE(WriteBytes(Path("lesson.txt"), "Eins. Zwei. Drei."));
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(PartlyReadMarksTest, IsNeitherRewrittenNorExportedWithoutForce) {
    const QStringList commands[] = {
        {"transcript", Path("lesson.wav"), Path("lesson.txt")},
        {"export", Path("lesson.wav")},
    };
    for (const QStringList& command : commands) {
        const CliRun run = RunCli(command);
        EXPECT_EQ(run.exitCode, 1) << command[0].toStdString();
        EXPECT_TRUE(run.lines.value(0).contains("lesson.lrc was read only up to line 3") &&
                    run.lines.value(0).contains("--force"))
            << run.lines.join(u'\n').toStdString();
        EXPECT_EQ(ReadBytes(Path("lesson.lrc")), kMarks);
    }
    EXPECT_FALSE(QDir(Path("lesson_wav")).exists());
}

TEST_F(PartlyReadMarksTest, ForceGoesOnWithWhatWasRead) {
    const CliRun exported = RunCli({"export", Path("lesson.wav"), "--force"});
    EXPECT_EQ(exported.exitCode, 0) << exported.lines.join(u'\n').toStdString();
    EXPECT_EQ(exported.lines, QStringList{Path("lesson.wav") + ": 2 sentences"});

    const CliRun filled = RunCli({"transcript", Path("lesson.wav"), Path("lesson.txt"), "--force"});
    EXPECT_EQ(filled.exitCode, 0) << filled.lines.join(u'\n').toStdString();
    EXPECT_EQ(ReadBytes(Path("lesson.lrc")), "[ti:Lesson] \r\n[00:00.000]Eins.\r\n[00:01.000]Zwei.\r\n");
}

} // namespace
} // namespace echoloop::cli::test
