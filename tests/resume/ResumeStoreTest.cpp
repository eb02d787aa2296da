/*
 * Checks saving and loading the resume memory on a real disk, and how a recording is identified
 * there. Every test works in its own temporary folder. Saving reports failures through its
 * outcome, while loading answers anything unreadable with an empty memory, so a caller needs no
 * error path to start up.
 */
#include "resume/core/ResumeStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "resume/core/FileIdentity.h"
#include "tests/support/TestFiles.h"

namespace echoloop::resume {
namespace {

using engine::AtomicFile;

// Size, sentence and repeat mode vary with n, so entries that were swapped or mixed up would not
// compare equal after a round trip.
ResumeMemory MemoryOf(int files) {
    ResumeMemory memory;
    for (int n = 1; n <= files; ++n) {
        memory.Remember({"/lessons/" + QByteArray::number(n) + ".mp3", 1000 + n, 7}, {n, 100, n % 2 == 0, 0});
    }
    return memory;
}

TEST(ResumeStore, RoundTripThroughAFolderMadeOnTheWay) {
    QTemporaryDir dir;
    // Neither state nor echoloop exists yet, so saving has to create both.
    const QString path = dir.filePath("state/echoloop/resume");
    const ResumeMemory memory = MemoryOf(3);
    ASSERT_TRUE(SaveResumeMemory(path, memory).Written());
    EXPECT_EQ(LoadResumeMemory(path).Entries(), memory.Entries());
    // State folders are the user's own.
    EXPECT_EQ(QFileInfo(dir.filePath("state/echoloop")).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              0);
}

TEST(ResumeStore, NothingThereReadsAsEmpty) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    // Opening a pipe for reading normally waits for a writer. None ever comes here, so a load that
    // simply opened the path would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {dir.filePath("missing"), dir.path(), fifo, QString()}) {
        EXPECT_TRUE(LoadResumeMemory(path).Entries().empty()) << path.toStdString();
    }
}

TEST(ResumeStore, AFailedWriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("resume");
    ASSERT_TRUE(SaveResumeMemory(path, MemoryOf(2)).Written());
    const QByteArray before = test::ReadBytes(path);
    {
        // As a full disk would: the bigger memory cannot be written.
        test::FileSizeLimit limit(before.size() + 10);
        // 400 entries far exceed the ten spare bytes, so the write fails partway, after a file
        // could be created. That is why WriteFailed is expected and not NotCreated.
        const auto outcome = SaveResumeMemory(path, MemoryOf(400));
        EXPECT_EQ(outcome.failure, AtomicFile::Failure::WriteFailed);
        EXPECT_FALSE(outcome.reason.isEmpty());
    }
    EXPECT_EQ(test::ReadBytes(path), before);
    // Hidden files are listed too, since a temporary file may have a dotted name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"resume"}); // no leftovers
}

TEST(ResumeStore, AFolderThatCannotBeMadeIsReportedNotThrown) {
    QTemporaryDir dir;
    ASSERT_TRUE(test::WriteBytes(dir.filePath("blocker"), "a file where a folder should be"));
    // A plain file stands where the parent folder is needed, so creating the folders fails
    // whatever the user's permissions.
    const auto outcome = SaveResumeMemory(dir.filePath("blocker/echoloop/resume"), MemoryOf(1));
    EXPECT_EQ(outcome.failure, AtomicFile::Failure::NotCreated);
}

TEST(FileIdentity, CanonicalPathSizeAndTime) {
    QTemporaryDir dir;
    const QString file = dir.filePath("odd\tname.wav");
    ASSERT_TRUE(test::WriteBytes(file, "RIFF1234"));
    ASSERT_TRUE(QFile::link(file, dir.filePath("link.wav")));
    const auto identity = IdentifyFile(file);
    ASSERT_TRUE(identity.has_value());
    // The path is kept as the file system's own bytes, with links resolved, which is what makes
    // the names below compare equal.
    EXPECT_EQ(identity->path, QFile::encodeName(QFileInfo(file).canonicalFilePath()));
    EXPECT_EQ(identity->size, 8);
    // The same recording by another name: a link, a detour through "..".
    EXPECT_EQ(IdentifyFile(dir.filePath("link.wav")), identity);
    EXPECT_EQ(IdentifyFile(dir.filePath("../" + QFileInfo(dir.path()).fileName() + "/odd\tname.wav")),
              identity);
    EXPECT_FALSE(IdentifyFile(dir.filePath("missing.wav")).has_value());
    EXPECT_FALSE(IdentifyFile(dir.path()).has_value());

    // One byte more changes the size from 8 to 9, so the identities differ even if both writes get
    // the same modification time.
    ASSERT_TRUE(test::WriteBytes(file, "RIFF12345"));
    EXPECT_NE(IdentifyFile(file), identity);
}

} // namespace
} // namespace echoloop::resume
