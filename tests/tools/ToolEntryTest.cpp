// The tools' stored form and the rules of the tool list.
#include "tools/core/ToolEntry.h"

#include <gtest/gtest.h>

#include "tools/core/ToolList.h"

using namespace echoloop::tools;

// Only the first star separates name from path, so a*b*c is the name a with the path b*c and an
// address may contain stars. Without a star the whole text is the path and the name is empty.
TEST(ToolEntry, StoredFormSplitsAtTheFirstStar) {
    struct Case {
        const char* stored;
        const char* name;
        const char* path;
    };
    for (const Case& c :
         {Case{"播放器*/usr/bin/mpv", "播放器", "/usr/bin/mpv"}, Case{"/usr/bin/mpv", "", "/usr/bin/mpv"},
          Case{"a*b*c", "a", "b*c"}, Case{"*", "", ""}, Case{"", "", ""},
          Case{"词典*https://example.org/?q=*", "词典", "https://example.org/?q=*"}}) {
        const ToolEntry e = ParseToolEntry(QString::fromUtf8(c.stored));
        EXPECT_EQ(e.name, QString::fromUtf8(c.name)) << c.stored;
        EXPECT_EQ(e.path, QString::fromUtf8(c.path)) << c.stored;
    }
    const ToolEntry e{"词典", "/opt/dict/run"};
    // The round trip holds because this name has no star; one inside a name would move the split.
    EXPECT_EQ(ParseToolEntry(FormatToolEntry(e)), e);
}

// A name is derived only when the path has a folder, so player.exe alone gives none. Just the last
// extension goes: notes.v2.txt becomes notes.v2. A leading dot or a trailing slash leaves nothing
// to use.
TEST(ToolEntry, NamesComeFromThePathsLastPartWithoutItsExtension) {
    struct Case {
        const char* path;
        const char* name;
    };
    for (const Case& c : {Case{"/opt/Tools/Player.exe", "Player"}, Case{"/usr/bin/audacity", "audacity"},
                          Case{"/home/me/notes.v2.txt", "notes.v2"}, Case{"player.exe", ""}, Case{"mpv", ""},
                          Case{"/home/me/.bashrc", ""}, Case{"/home/me/dir/", ""}}) {
        EXPECT_EQ(NameFromPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
    }
}

// The two functions differ above the limit of eight: a stored 9 counts as 0 at the start but is
// cut to 8 by BoundedToolCount. Negative counts are 0 in both.
TEST(ToolEntry, StoredCountsAreBounded) {
    struct Case {
        int stored, atStart, bounded;
    };
    for (const Case& c : {Case{-1, 0, 0}, Case{0, 0, 0}, Case{3, 3, 3}, Case{8, 8, 8}, Case{9, 0, 8},
                          Case{1000000, 0, 8}, Case{-7, 0, 0}}) {
        EXPECT_EQ(ToolCountAtStart(c.stored), c.atStart) << c.stored;
        EXPECT_EQ(BoundedToolCount(c.stored), c.bounded) << c.stored;
    }
}

// A selection of -1 appends, any other row inserts right behind it, and the last argument receives
// the new row.
TEST(ToolList, AddNamesRemovesStarsInsertsAfterTheSelectionAndRefuses) {
    ToolList list;
    int at = -1;
    EXPECT_EQ(list.Add("", "/opt/Tools/Player.exe", -1, &at), ToolList::AddResult::Added);
    EXPECT_EQ(list.Rows()[0], (ToolEntry{"Player", "/opt/Tools/Player.exe"}));
    // Without a folder no name can be derived, and the entry is accepted with an empty one.
    EXPECT_EQ(list.Add("", "player", -1, &at), ToolList::AddResult::Added);
    EXPECT_EQ(list.Rows()[1], (ToolEntry{"", "player"}));
    // Inserted behind row 0, this entry becomes row 1 and pushes "player" to row 2. Its stars are
    // removed, since they would break the stored form.
    EXPECT_EQ(list.Add("a*b*", "/x", 0, &at), ToolList::AddResult::Added);
    EXPECT_EQ(at, 1);
    EXPECT_EQ(list.Rows()[1], (ToolEntry{"ab", "/x"}));
    EXPECT_EQ(list.Add("name", "", -1), ToolList::AddResult::NoFile);
    while (list.Rows().size() < 8) {
        ASSERT_EQ(list.Add("n", "/y", -1), ToolList::AddResult::Added);
    }
    EXPECT_EQ(list.Add("n", "/z", -1), ToolList::AddResult::Full);
    EXPECT_EQ(list.Rows().size(), 8u);
}

// Move takes true for up and returns the row's new place, or -1 at either end. The rows go from a,
// b2, c to a, c, b2 and then c, a, b2; the two deletions that succeed leave a.
TEST(ToolList, ModifyDeleteAndMove) {
    ToolList list({{"a", "/a"}, {"b", "/b"}, {"c", "/c"}});
    // Unlike Add, Modify accepts an empty path.
    EXPECT_TRUE(list.Modify(1, "b*2", ""));
    EXPECT_EQ(list.Rows()[1], (ToolEntry{"b2", ""}));
    EXPECT_FALSE(list.Modify(-1, "x", "/x"));

    EXPECT_EQ(list.Move(0, true), -1);
    EXPECT_EQ(list.Move(2, false), -1);
    EXPECT_EQ(list.Move(2, true), 1);
    EXPECT_EQ(list.Rows()[1].name, "c");
    EXPECT_EQ(list.Move(0, false), 1);
    EXPECT_EQ(list.Rows()[0].name, "c");
    EXPECT_EQ(list.Rows()[1].name, "a");

    EXPECT_EQ(list.Delete(0), 0);  // its successor is selected
    EXPECT_EQ(list.Delete(1), -1); // the last row: nothing is selected
    EXPECT_EQ(list.Delete(5), -1);
    ASSERT_EQ(list.Rows().size(), 1u);
    EXPECT_EQ(list.Rows()[0].name, "a");
}

// The caller passes in whether the file is executable, so the paths need not exist. A colon alone
// does not make an address: c:notes.txt and "notes: week 1.txt" are files. Shell characters have
// no meaning either, and the whole text is taken as one file name.
TEST(ToolEntry, ProgramsStartDirectlyAddressesAndFilesWithTheDesktop) {
    struct Case {
        const char* path;
        bool executable;
        ToolLaunch launch;
    };
    for (const Case& c : {Case{"/usr/bin/audacity", true, ToolLaunch::Program},
                          Case{"/home/me/notes.pdf", false, ToolLaunch::LocalFile},
                          Case{"https://example.org/dict?q=1", false, ToolLaunch::Address},
                          Case{"mailto:teacher@example.org", false, ToolLaunch::Address},
                          Case{"file:///home/me/a.txt", false, ToolLaunch::Address},
                          Case{"c:notes.txt", false, ToolLaunch::LocalFile},
                          Case{"notes: week 1.txt", false, ToolLaunch::LocalFile},
                          Case{"/home/me/run.sh; rm -rf ~", false, ToolLaunch::LocalFile}}) {
        EXPECT_EQ(HowToLaunch(QString::fromUtf8(c.path), c.executable), c.launch) << c.path;
    }
}

// A slash anywhere or an address rules out the lookup, and so does an empty text. c:notes.txt has
// neither and counts as a bare name.
TEST(ToolEntry, OnlyABareNameIsLookedUpOnPath) {
    const std::pair<const char*, bool> cases[] = {
        {"audacity", true},    {"goldendict-ng", true},        {"/usr/bin/audacity", false},
        {"./drill", false},    {"bin/drill", false},           {"mailto:teacher@example.org", false},
        {"c:notes.txt", true}, {"https://example.org", false}, {"", false},
    };
    for (const auto& [path, bare] : cases) {
        EXPECT_EQ(IsProgramName(QString::fromUtf8(path)), bare) << path;
    }
}
