// The playlist moving on closes a recording like any other open: its place is remembered and comes
// back when the playlist returns to it.
#include <gtest/gtest.h>

#include "engine/ISelection.h"
#include "marks/core/MarksFile.h"
#include "player/core/CommandIds.h"
#include "tests/playlistview/PlaylistHarness.h"
#include "tests/support/TestFiles.h"

namespace Cmd = echoloop::player::Cmd;
using echoloop::test::MakeWavs;
using echoloop::test::StorePlaylist;
using echoloop::test::ViewHarness;

TEST(PlaylistResume, PageDownAndBackReturnsToTheSentenceLeft) {
    ViewHarness h;
    const QStringList files = MakeWavs(h, "track", 2, 4);
    ASSERT_TRUE(
        echoloop::test::WriteBytes(echoloop::marks::MarksPathFor(files[0]),
                                   "[00:00.000]a\r\n[00:01.000]b\r\n[00:02.000]c\r\n[00:03.000]d\r\n"));
    StorePlaylist(h, files);
    h.resumeFile = h.Path("state/echoloop/resume");
    h.Start();
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode); // starts the playlist at track 0, sentence 1
    ASSERT_EQ(v.m_mediaPath, files[0]);
    v.OnCommand(Cmd::NextSentence);
    v.OnCommand(Cmd::NextSentence);
    ASSERT_EQ(v.m_sentence, 3);

    v.OnCommand(Cmd::WindowDownOrNextTrack);
    ASSERT_EQ(v.m_mediaPath, files[1]);
    v.OnCommand(Cmd::WindowUpOrPreviousTrack);
    ASSERT_EQ(v.m_mediaPath, files[0]);
    EXPECT_EQ(v.m_sentence, 3);
    EXPECT_EQ(v.m_selection->GetSelStart(), v.m_marks[2]);
    EXPECT_EQ(v.m_selection->GetSelEnd(), v.m_marks[3]);
}
