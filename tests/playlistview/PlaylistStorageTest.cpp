/*
 * Checks how the playlist dialog's state is loaded from settings at start and written back at
 * shutdown. Each test fills the harness settings before Start, since the dialog takes its count
 * and position from them there. Destroy then triggers the saving, so files and settings are
 * inspected only after it.
 */
#include <gtest/gtest.h>

#include "tests/playlistview/PlaylistHarness.h"
#include "tests/support/TestFiles.h"

using echoloop::test::StorePlaylist;
using echoloop::test::ViewHarness;

TEST(PlaylistStorage, AFirstStartHasAnEmptyPlaylist) {
    ViewHarness h;
    h.Start();
    const CCollectDlg& d = h.Playlist().m_collectDlg;
    EXPECT_TRUE(d.m_playlist.isEmpty());
    EXPECT_EQ(d.m_playlistCount, 0);
    EXPECT_EQ(d.m_playlistPos, 0);
    EXPECT_EQ(d.m_sortType, 0);
    EXPECT_FALSE(d.m_shuffle);
}

TEST(PlaylistStorage, APositionOutsideTheStoredEntriesBecomesZero) {
    const struct {
        // Valid positions run from 0 to count - 1: of 5 entries, 4 is kept while 5 and -2 fall
        // back to 0. A count of -3 gives an empty list.
        int count, position, expected;
    } cases[] = {{5, 7, 0}, {5, 5, 0}, {5, 4, 4}, {5, -2, 0}, {-3, 2, 0}};
    for (const auto& c : cases) {
        ViewHarness h;
        h.settings->Write(Keys::PlaylistCount, c.count);
        h.settings->Write(Keys::PlaylistPos, c.position);
        h.Start();
        EXPECT_EQ(h.Playlist().m_collectDlg.m_playlistPos, c.expected) << c.position << " of " << c.count;
        EXPECT_EQ(h.Playlist().m_collectDlg.m_playlist.size(), std::max(0, c.count));
    }
}

TEST(PlaylistStorage, ShutdownWritesThePositionFileBesideTheFirstEntry) {
    ViewHarness h;
    StorePlaylist(h, {h.Path("Unit1.mp3"), "/elsewhere/Unit2.mp3", "/elsewhere/Unit3.mp3"}, 2, 1);
    h.Start();
    h.Playlist().m_collectDlg.m_playlistPos = 1;
    h.Destroy();
    // The length 8 is explicit because the bytes contain zeros, at which a plain C string would
    // end.
    EXPECT_EQ(echoloop::test::ReadBytes(h.Path("playlist.bin")),
              QByteArray("\x01\x00\x00\x00\x01\x00\x00\x00", 8));
    EXPECT_EQ(h.settings->Read(Keys::PlaylistPos), 1);
    EXPECT_EQ(h.settings->Read(Keys::PlaylistSortType), 1);
}

TEST(PlaylistStorage, AnEmptyPlaylistWritesNoPositionFileButItsSettings) {
    ViewHarness h;
    // Without entries the 3 is out of range, so 0 is what gets saved.
    h.settings->Write(Keys::PlaylistPos, 3);
    h.Start();
    h.Playlist().m_collectDlg.m_sortType = 2;
    h.Destroy();
    EXPECT_FALSE(QFile::exists(h.Path("playlist.bin")));
    EXPECT_EQ(h.settings->Read(Keys::PlaylistPos), 0);
    EXPECT_EQ(h.settings->Read(Keys::PlaylistSortType), 2);
}
