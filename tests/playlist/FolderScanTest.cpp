/*
 * Checks how a folder becomes a list of recordings to play. The ordering step takes bare file
 * names, drops those that are not recordings, sorts the rest by kind and then by name, and returns
 * full paths. The scan applies it to a real directory, here a temporary one that is removed when
 * the test ends.
 */
#include "playlist/core/FolderScan.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/TestFiles.h"

namespace echoloop::playlist {
namespace {

// Kinds follow a fixed order, not the alphabet: .mp2 comes before .mp3 and .mp3 before .wav. The
// extension is matched without regard to case and must be the last one, so a.mp3.bak is dropped,
// as is a bare mp3 without a dot.
TEST(OrderFolderEntries, KindByKindThenByName) {
    const struct {
        QStringList names, expected;
    } cases[] = {
        {{"a.mp3", "b.wav", "c.mp2"}, {"/L/c.mp2", "/L/a.mp3", "/L/b.wav"}},
        {{"z.mp3", "x.ogg", "a.mp3", "notes.txt", "a.lrc", "m.wma", "t.cda", "s.vox", "q.mpa"},
         {"/L/q.mpa", "/L/a.mp3", "/L/z.mp3", "/L/s.vox", "/L/x.ogg", "/L/m.wma", "/L/t.cda"}},
        {{"UNIT1.MP3", "unit2.Mp3", "mp3", "a.mp3.bak"}, {"/L/UNIT1.MP3", "/L/unit2.Mp3"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderFolderEntries("/L", c.names), c.expected) << c.names.join(' ').toStdString();
    }
    // The root folder already ends in a slash, so no second one may be added.
    EXPECT_EQ(OrderFolderEntries("/", {"a.wav"}), QStringList{"/a.wav"});
}

// Names are compared by the rules of a locale, yet the shared cases must come out alike in all
// four. The Chinese names at the end read kouyu, tingli and yuedu, hence k, t, y.
TEST(OrderFolderEntries, WithinAKindNamesComeAsAFileManagerListsThem) {
    const struct {
        QStringList names, expected;
    } cases[] = {
        // Numbers by their value, not digit by digit.
        {{"Unit2.mp3", "Unit10.mp3", "Unit1.mp3"}, {"/L/Unit1.mp3", "/L/Unit2.mp3", "/L/Unit10.mp3"}},
        {{"Lesson 12 part 10.wav", "Lesson 12 part 9.wav", "Lesson 3.wav"},
         {"/L/Lesson 3.wav", "/L/Lesson 12 part 9.wav", "/L/Lesson 12 part 10.wav"}},
        {{"第10课.mp3", "第2课.mp3"}, {"/L/第2课.mp3", "/L/第10课.mp3"}},
        // Case aside; names only case tells apart still come in one order.
        {{"b.mp3", "a.mp3", "C.mp3", "A.mp3"}, {"/L/A.mp3", "/L/a.mp3", "/L/b.mp3", "/L/C.mp3"}},
    };
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::German)}) {
        for (const auto& c : cases) {
            EXPECT_EQ(OrderFolderEntries("/L", c.names, locale), c.expected)
                << locale.name().toStdString() << ": " << c.names.join(' ').toStdString();
            // A.mp3 and a.mp3 compare equal when case is ignored. Without a further tie-break
            // their order could follow the directory listing, and the reversed input would expose
            // that.
            QStringList reversed(c.names.rbegin(), c.names.rend());
            EXPECT_EQ(OrderFolderEntries("/L", reversed, locale), c.expected)
                << "whatever the listing's order";
        }
    }
    // The learner's language decides the rest: Chinese names by their pinyin in Chinese.
    EXPECT_EQ(OrderFolderEntries("/L", {"阅读.mp3", "听力.mp3", "口语.mp3"},
                                 QLocale(QLocale::Chinese, QLocale::China)),
              (QStringList{"/L/口语.mp3", "/L/听力.mp3", "/L/阅读.mp3"}));
}

TEST(ScanFolder, TakesTheRecordingsOfTheFolderButNotOfItsSubFolders) {
    QTemporaryDir dir;
    const QString root = dir.path();
    ASSERT_TRUE(QDir(root).mkdir("inner.mp3")); // a folder with a recording's name is no recording
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    // The folder sub has to exist before sub/d.mp3 can be written. The one-byte contents are no
    // audio, so files are accepted by name alone.
    for (const char* name : {"a.mp3", "b.wav", "c.mp2", "sub/d.mp3", "e.txt"}) {
        ASSERT_TRUE(test::WriteBytes(root + "/" + name, "x"));
    }
    EXPECT_EQ(ScanFolder(root), (QStringList{root + "/c.mp2", root + "/a.mp3", root + "/b.wav"}));
    // A missing folder gives an empty list rather than an error.
    EXPECT_TRUE(ScanFolder(root + "/missing").isEmpty());
}

} // namespace
} // namespace echoloop::playlist
