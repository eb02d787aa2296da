// The playlist's moves from entry to entry, against a stand-in player.
#include "playlist/PlaylistController.h"

#include <gtest/gtest.h>

#include "tests/kit/FakePlayback.h"

namespace {

using echoloop::player::OpenOrigin;
using echoloop::playlist::PlaylistController;
using echoloop::test::FakePlayback;

struct Playlist {
    explicit Playlist(int entries) : controller(player, nullptr, nullptr, nullptr) {
        for (int i = 0; i < entries; ++i) {
            controller.m_collectDlg.m_playlist << QString("/l/%1.mp3").arg(i);
        }
        // The count is a field of its own and does not follow the list, so both must be set
        // together.
        controller.m_collectDlg.m_playlistCount = entries;
        player.loaded = entries > 0 ? "/l/0.mp3" : QString();
        controller.SetActive(true);
        player.playlist = &controller;
    }
    // Declared before the controller, whose constructor takes it: members are built in this order
    // and destroyed in reverse, so the player outlives the controller.
    FakePlayback player;
    PlaylistController controller;
};

// The end of a file while the playlist runs: what the next tick does with the request.
TEST(PlaylistController, AFileThatEndedMovesOnOnceAsTheSwitchesSay) {
    // opened lists attempts, including those that fail, so the failing entry /l/1.mp3 still
    // appears there with no call to play after it. A single entry is not opened again: it is
    // stopped and played, and if its marks cannot be saved neither happens.
    const struct {
        const char* name;
        int entries;
        bool autoJump, repeatMode, marksSave;
        QStringList failing;
        QStringList opened, calls;
        bool activeAfter;
    } cases[] = {
        {"next entry", 3, true, false, true, {}, {"/l/1.mp3"}, {"play"}, true},
        {"repeat mode selects the sentence", 3, true, true, true, {}, {"/l/1.mp3"}, {"select", "play"}, true},
        {"switched off: nothing moves", 3, false, false, true, {}, {}, {}, true},
        {"one file plays again", 1, true, false, true, {}, {}, {"stop", "play"}, true},
        {"one file whose marks fail stops", 1, true, false, false, {}, {}, {}, false},
        {"an entry that fails stops the playlist",
         3,
         true,
         false,
         true,
         {"/l/1.mp3"},
         {"/l/1.mp3"},
         {},
         false},
        {"marks that fail stop the playlist", 3, true, false, false, {}, {"/l/1.mp3"}, {}, false},
    };
    for (const auto& c : cases) {
        Playlist p(c.entries);
        p.controller.SetAutoAdvance(c.autoJump);
        p.player.repeatMode = c.repeatMode;
        p.player.marksSave = c.marksSave;
        p.player.failingPaths = c.failing;
        // The request is merely noted here; the move happens in AdvanceIfRequested, which stands
        // for the tick.
        p.controller.RequestAdvance();
        p.controller.AdvanceIfRequested();
        p.controller.AdvanceIfRequested(); // a second tick: the request was taken
        EXPECT_EQ(p.player.opened, c.opened) << c.name;
        EXPECT_EQ(p.player.calls, c.calls) << c.name;
        EXPECT_EQ(p.controller.Active(), c.activeAfter) << c.name;
        for (OpenOrigin origin : p.player.origins) {
            EXPECT_EQ(origin, OpenOrigin::PlaylistAdvance) << c.name;
        }
    }
}

TEST(PlaylistController, StepsWrapAroundAndAFailedEntryIsNotPlayed) {
    Playlist p(3);
    // Back from entry 0 wraps to 2, forward from 2 wraps to 0, and the next step tries entry 1,
    // which fails. That makes three attempts but two calls to play.
    p.controller.StepPlaylist(false);
    p.controller.StepPlaylist(true);
    p.player.failingPaths = {"/l/1.mp3"};
    p.controller.StepPlaylist(true);
    EXPECT_EQ(p.player.opened, (QStringList{"/l/2.mp3", "/l/0.mp3", "/l/1.mp3"}));
    EXPECT_EQ(p.player.calls, (QStringList{"play", "play"}));
    // A step asked for by the learner carries a different origin from the automatic move tested
    // above.
    EXPECT_EQ(p.player.origins, std::vector<OpenOrigin>(3, OpenOrigin::PlaylistStep));

    Playlist single(1); // one entry has nowhere to step to
    single.controller.StepPlaylist(true);
    EXPECT_TRUE(single.player.opened.isEmpty());
}

} // namespace
