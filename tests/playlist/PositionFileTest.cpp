/*
 * Exercises the position file, which keeps a playlist's index and sort type as two 32-bit numbers.
 * The first tests work on bytes and path strings alone: decoding, encoding, bringing a stored
 * index into range, and deriving the file's path from an entry or a folder. The later ones write
 * and read real files in a temporary folder, where a path that is missing, of the wrong size, a
 * FIFO or a link has to be refused.
 */
#include "playlist/core/PositionFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/TestFiles.h"

namespace echoloop::playlist {
namespace {

TEST(DecodePositionFile, ReadsPositionThenSortType) {
    // Both fields are signed and little-endian: 00 01 00 00 is 256, and 00 00 00 80 is INT32_MIN.
    // The explicit length 8 is needed because the literals contain zero bytes, at which a plain C
    // string would end.
    const std::pair<QByteArray, PlaylistPosition> cases[] = {
        {QByteArray("\x07\x00\x00\x00\x02\x00\x00\x00", 8), {7, 2}},
        {QByteArray("\x00\x01\x00\x00\x01\x00\x00\x00", 8), {256, 1}},
        {QByteArray("\xFF\xFF\xFF\xFF\x00\x00\x00\x80", 8), {-1, INT32_MIN}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(DecodePositionFile(bytes), expected) << bytes.toHex().constData();
        EXPECT_EQ(EncodePositionFile(expected), bytes);
    }
}

TEST(DecodePositionFile, ACutOrLongerFileChangesNothing) {
    // Four bytes hold one complete field and sixteen hold two complete records, yet both are
    // refused: the length must be exactly 8.
    for (int size : {0, 4, 7, 9, 16}) {
        EXPECT_FALSE(DecodePositionFile(QByteArray(size, '\x01'))) << size;
    }
}

TEST(TakeOverPosition, KeepsOnlyAnIndexOfAnEntry) {
    // Valid indexes run from 0 to count - 1, so 4 of 5 is kept while 5 of 5 becomes 0. With an
    // empty list the result is 0 as well.
    const struct {
        int32_t position, count, expected;
    } cases[] = {{0, 5, 0},  {4, 5, 4},         {5, 5, 0}, {7, 5, 0},
                 {-1, 5, 0}, {INT32_MIN, 5, 0}, {0, 0, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TakeOverPosition(c.position, c.count), c.expected) << c.position << " of " << c.count;
    }
}

TEST(PositionFileForEntry, IsBesideTheFirstEntry) {
    EXPECT_EQ(PositionFileForEntry("/home/l/Lessons/Unit1.mp3"), "/home/l/Lessons/playlist.bin");
    EXPECT_EQ(PositionFileForEntry("/Unit1.mp3"), "/playlist.bin");
    // Without a slash there is no folder to put the file in, so the path comes back empty, and
    // WritePositionFile reports an empty path as not written.
    EXPECT_EQ(PositionFileForEntry("Unit1.mp3"), "");
    EXPECT_EQ(PositionFileForEntry(""), "");
    EXPECT_EQ(PositionFileInFolder("/home/l/Lessons"), "/home/l/Lessons/playlist.bin");
}

TEST(PositionFileOnDisk, WritesEightBytesAndReadsThemBack) {
    QTemporaryDir dir;
    const QString path = PositionFileInFolder(dir.path());
    ASSERT_TRUE(WritePositionFile(path, {3, 2}).Written());
    EXPECT_EQ(test::ReadBytes(path), QByteArray("\x03\x00\x00\x00\x02\x00\x00\x00", 8));
    EXPECT_EQ(ReadPositionFile(path), (PlaylistPosition{3, 2}));
    // A longer file is cut back to the format's 8 bytes by the next write.
    ASSERT_TRUE(test::WriteBytes(path, QByteArray(20, '\x05')));
    ASSERT_TRUE(WritePositionFile(path, {1, 0}).Written());
    EXPECT_EQ(test::ReadBytes(path).size(), 8);
    EXPECT_EQ(ReadPositionFile(path), (PlaylistPosition{1, 0}));
}

TEST(PositionFileOnDisk, WhatIsNotAnEightByteFileIsNotRead) {
    QTemporaryDir dir;
    const QString path = PositionFileInFolder(dir.path());
    EXPECT_FALSE(ReadPositionFile(path)) << "missing";
    for (int size : {0, 5, 7, 9}) {
        ASSERT_TRUE(test::WriteBytes(path, QByteArray(size, '\x01')));
        EXPECT_FALSE(ReadPositionFile(path)) << size << " bytes";
    }
    // mkfifo fails on a name that exists, so the last regular file has to go first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(ReadPositionFile(path)) << "a FIFO must neither block nor be read";
}

TEST(PositionFileOnDisk, AFolderThatCannotBeWrittenIsSkipped) {
    QTemporaryDir dir;
    EXPECT_FALSE(WritePositionFile("", {1, 1}).Written());
    EXPECT_FALSE(WritePositionFile(dir.filePath("missing/playlist.bin"), {1, 1}).Written());
    // A link in the file's place is not written through.
    const QString target = dir.filePath("elsewhere.bin");
    ASSERT_TRUE(test::WriteBytes(target, "keep"));
    ASSERT_TRUE(QFile::link(target, PositionFileInFolder(dir.path())));
    EXPECT_FALSE(WritePositionFile(PositionFileInFolder(dir.path()), {1, 1}).Written());
    EXPECT_EQ(test::ReadBytes(target), "keep");
}

} // namespace
} // namespace echoloop::playlist
