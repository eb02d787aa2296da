// echoloop-cli against input made to hurt it: bad options, files that are not files, damaged
// headers, links beside a recording, a full disk, names that are not UTF-8.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/encode/WavWriter.h"
#include "tests/cli/CliRun.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestFiles.h"

namespace {

using echoloop::cli::test::CliRun;
using echoloop::cli::test::RunCli;
using echoloop::cli::test::RunCliInShell;

// A file that cannot be opened gives a marker text, so a comparison can tell it from an empty
// file.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class CliHostileInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        echoloop::test::EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_GT(echoloop::cli::test::WriteLesson(Path("lesson.wav")), 0u);
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Joins both output streams for failure messages, since some errors come as a result line and
    // others on standard error.
    static std::string Shown(const CliRun& run) {
        return (run.lines.join(u'\n') + u'\n' + run.errors).toStdString();
    }

    QTemporaryDir m_dir;
};

// The value is missing in the first case, just outside the range on either side in the next two,
// and no number in the last. The errors are looked for on standard error, and no case may get as
// far as writing marks.
TEST_F(CliHostileInputTest, OptionErrorsAreNamed) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"split", Path("lesson.wav"), "--noise"}, "--noise needs a value"},
        {{"split", "--noise", "0", Path("lesson.wav")}, "--noise must be 1 to 100"},
        {{"split", "--noise", "101", Path("lesson.wav")}, "--noise must be 1 to 100"},
        {{"split", "--noise", "x", Path("lesson.wav")}, "--noise needs a whole number"},
    };
    for (const auto& [args, message] : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 1) << Shown(run);
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(message))) << Shown(run);
    }
    EXPECT_FALSE(QFile::exists(Path("lesson.lrc")));
}

TEST_F(CliHostileInputTest, DoubleDashEndsTheOptions) {
    // Only a relative name can begin with dashes, so the program is run inside the directory
    // instead of being given a full path.
    ASSERT_TRUE(QFile::copy(Path("lesson.wav"), Path("--help.wav")));
    const CliRun run = RunCliInShell("split -- --help.wav --force", m_dir.path());
    // After the double dash --force is a file name too. No such file exists, which makes the exit
    // code 1 although the first recording is split.
    EXPECT_EQ(run.exitCode, 1) << Shown(run);
    ASSERT_EQ(run.lines.size(), 2) << Shown(run);
    EXPECT_TRUE(run.lines[0].startsWith("--help.wav: ") && run.lines[0].endsWith(" sentences")) << Shown(run);
    EXPECT_TRUE(run.lines[1].startsWith("--force: failed: ")) << Shown(run);
    EXPECT_TRUE(QFile::exists(Path("--help.lrc")));
}

TEST_F(CliHostileInputTest, WhatIsNotARegularFileIsSaidSoWithoutWaiting) {
    // Opening a pipe for reading normally blocks until a writer comes, and none does here;
    // /dev/zero can be read without end. The file type therefore has to be checked before any
    // plain open or read.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.mp3")).constData(), 0644), 0);
    for (const QStringList& args : {QStringList{"info", "/dev/zero"}, QStringList{"info", Path("pipe.mp3")},
                                    QStringList{"split", Path("pipe.mp3")}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 1) << Shown(run);
        EXPECT_TRUE((run.lines.join(u'\n') + run.errors).contains("not a regular file")) << Shown(run);
    }
}

TEST_F(CliHostileInputTest, ImplausibleRatesAndChannelCountsAreRefusedAtOpen) {
    const int16_t samples[64] = {};
    // 1073785924 is 44100 + 2^30, the usual rate with bit 30 set.
    const std::tuple<int, int, const char*> cases[] = {
        {2, 1, "sample rate"},          // would give a split window of zero
        {1073785924, 1, "sample rate"}, // one flipped bit in the rate field
        {44100, 9, "channels"},
    };
    for (const auto& [rate, channels, what] : cases) {
        QFile out(Path("damaged.wav"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The length is given in frames: nine channels make 64 / 9 = 7 frames, or 63 values, which
        // stays inside the array of 64.
        echoloop::engine::WriteWav(out, samples, 64 / channels, rate, channels);
        out.close();
        for (const char* command : {"info", "split"}) {
            const CliRun run = RunCli({command, Path("damaged.wav")});
            EXPECT_EQ(run.exitCode, 1) << command << " " << rate << ": " << Shown(run);
            EXPECT_TRUE((run.lines.join(u'\n') + run.errors).contains(QString::fromUtf8(what)))
                << command << " " << rate << ": " << Shown(run);
        }
    }
}

// The marks file is a symbolic link here. Writing through it would create outside/x or overwrite
// the secret file. Where the target does not exist, a check that follows links sees no marks file
// at all, so the first case must fail even without --force.
TEST_F(CliHostileInputTest, MarksFilesThatAreLinksAreNotWrittenThrough) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("outside"));
    const QString secret = Path("outside/secret");
    {
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    // As a lesson archive could carry them: a link to nowhere yet, and one to a file elsewhere.
    const std::pair<QString, QStringList> cases[] = {
        {Path("outside/x"), {"split", Path("lesson.wav")}},
        {Path("outside/x"), {"split", "--force", Path("lesson.wav")}},
        {secret, {"split", "--force", Path("lesson.wav")}},
    };
    for (const auto& [target, args] : cases) {
        // Removes the link itself and not its target. It is needed because QFile::link fails when
        // the name is taken; in the first round there is nothing to remove.
        QFile::remove(Path("lesson.lrc"));
        ASSERT_TRUE(QFile::link(target, Path("lesson.lrc")));
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 1) << Shown(run);
        EXPECT_FALSE(QFile::exists(Path("outside/x"))) << Shown(run);
        EXPECT_EQ(Contents(secret), "keep me");
        // The link must also still be there with its old target, not replaced by a regular file.
        EXPECT_EQ(QFileInfo(Path("lesson.lrc")).symLinkTarget(), target);
    }
}

TEST_F(CliHostileInputTest, AFullDiskKeepsTheOldMarksAndFails) {
    {
        QFile file(Path("lesson.lrc"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[00:01.000]typed by hand\r\n");
    }
    // The child inherits a file-size limit that stops its writes as a full disk would.
    const CliRun run = [&] {
        const echoloop::test::FileSizeLimit limit(64);
        return RunCli({"split", "--force", Path("lesson.wav")});
    }();

    EXPECT_EQ(run.exitCode, 1) << Shown(run);
    ASSERT_EQ(run.lines.size(), 1) << Shown(run);
    EXPECT_TRUE(run.lines[0].contains(": failed: ")) << Shown(run);
    EXPECT_EQ(Contents(Path("lesson.lrc")), "[00:01.000]typed by hand\r\n");
    // Hidden files are listed as well, so a temporary file left by the failed write would be
    // noticed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"lesson.lrc", "lesson.wav"}));
}

TEST_F(CliHostileInputTest, NamesThatAreNotUtf8AreOpenedSplitAndSaved) {
    // The byte E7 followed by an "o" is not valid UTF-8. The name is kept as raw bytes and passed
    // to rename and stat directly, because a QString might not give the same bytes back.
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/le\xe7on.wav";
    ASSERT_EQ(rename(QFile::encodeName(Path("lesson.wav")).constData(), name.constData()), 0);

    // The shell's printf makes the byte from octal 347, which is hex E7, so the argument reaches
    // the program undecoded.
    const CliRun info = RunCliInShell("info \"$(printf 'le\\347on.wav')\"", m_dir.path());
    EXPECT_EQ(info.exitCode, 0) << Shown(info);
    const CliRun split = RunCliInShell("split .", m_dir.path());
    EXPECT_EQ(split.exitCode, 0) << Shown(split);
    ASSERT_EQ(split.lines.size(), 1) << Shown(split);
    EXPECT_TRUE(split.lines[0].endsWith(" sentences")) << Shown(split);
    const QByteArray marks = QFile::encodeName(m_dir.path()) + "/le\xe7on.lrc";
    struct stat written {};
    EXPECT_EQ(stat(marks.constData(), &written), 0);
    EXPECT_GT(written.st_size, 0);
}

} // namespace
