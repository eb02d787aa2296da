#include "playlist/core/FolderScan.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/TestFiles.h"

namespace echoloop::playlist {
namespace {

TEST(OrderFolderEntries, KindByKindThenAsListed) {
    const struct {
        QStringList names, expected;
    } cases[] = {
        {{"a.mp3", "b.wav", "c.mp2"}, {"/L/c.mp2", "/L/a.mp3", "/L/b.wav"}},
        // Within one kind the file system's order stands, not the alphabet.
        {{"z.mp3", "x.ogg", "a.mp3", "notes.txt", "a.lrc", "m.wma", "t.cda", "s.vox", "q.mpa"},
         {"/L/q.mpa", "/L/z.mp3", "/L/a.mp3", "/L/s.vox", "/L/x.ogg", "/L/m.wma", "/L/t.cda"}},
        {{"UNIT1.MP3", "unit2.Mp3", "mp3", "a.mp3.bak"}, {"/L/UNIT1.MP3", "/L/unit2.Mp3"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderFolderEntries("/L", c.names), c.expected) << c.names.join(' ').toStdString();
    }
    EXPECT_EQ(OrderFolderEntries("/", {"a.wav"}), QStringList{"/a.wav"});
}

TEST(ScanFolder, TakesTheRecordingsOfTheFolderButNotOfItsSubFolders) {
    QTemporaryDir dir;
    const QString root = dir.path();
    ASSERT_TRUE(QDir(root).mkdir("inner.mp3")); // a folder with a recording's name is no recording
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    for (const char* name : {"a.mp3", "b.wav", "c.mp2", "sub/d.mp3", "e.txt"}) {
        ASSERT_TRUE(test::WriteBytes(root + "/" + name, "x"));
    }
    EXPECT_EQ(ScanFolder(root), (QStringList{root + "/c.mp2", root + "/a.mp3", root + "/b.wav"}));
    EXPECT_TRUE(ScanFolder(root + "/missing").isEmpty());
}

} // namespace
} // namespace echoloop::playlist
