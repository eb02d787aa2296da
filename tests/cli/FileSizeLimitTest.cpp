// Both programs under a file-size limit (ulimit -f): a write past it must fail as a full disk's
// does, with the old file kept and the failure told, instead of the signal ending the process.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/cli/CliRun.h"

namespace echoloop::cli::test {
namespace {

TEST(FileSizeLimit, TheToolReportsAWritePastTheLimitAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString source = Fixture("speech-pcm16-mono-22050.wav");
    const QString out = dir.filePath("lesson.wav");
    const QByteArray before = "the recording as it was";
    {
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }
    // The decoded samples fit under the limit (they are the source's data without its header);
    // the new file, header and all, does not.
    const uint64_t limit = uint64_t(ReadAll(source).size()) - 1;
    const CliRun run = RunUnderFileSizeLimit(CliPath(), {"convert", source, out}, limit);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("Writing \"" + out + "\" failed")) << run.errors.toStdString();
    EXPECT_EQ(ReadAll(out), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lesson.wav"});
}

TEST(FileSizeLimit, ThePlayerIsNotEndedByAWritePastTheLimit) {
    QTemporaryDir dir;
    const QString help = dir.filePath("help.txt");
    const CliRun run = RunUnderFileSizeLimit(PlayerPath(), {"--help"}, 16, help);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadAll(help).size(), 16);
}

} // namespace
} // namespace echoloop::cli::test
