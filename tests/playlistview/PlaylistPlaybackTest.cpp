/*
 * Plays playlists through the complete view, with real WAV files and a clock that the tests move
 * forward themselves. A typical test stores a playlist in the settings, starts the harness, sends
 * commands as the learner's keys would, and compares the loaded path, the playlist's active flag
 * and the editor's state. Tests about the end of a file call Advance to let playback and the
 * view's timers run. Failures and questions go to scripted prompts, where they can be counted.
 */
#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "marks/core/MarksFile.h"
#include "player/core/CommandIds.h"
#include "tests/playlistview/PlaylistHarness.h"
#include "tests/support/TestFiles.h"

namespace Cmd = echoloop::player::Cmd;
namespace EditorState = echoloop::engine::EditorState;
using echoloop::test::MakeWavs;
using echoloop::test::StorePlaylist;
using echoloop::test::ViewHarness;

namespace {
// Asks the view for a command's check mark the way a menu would; a command that the view does not
// handle fails the test.
bool Checked(CRizeDUZuzerIvazidView& v, int id) {
    ICommandTarget::CommandUi ui;
    EXPECT_TRUE(v.OnUpdateCommand(id, ui)) << id;
    return ui.checked;
}
} // namespace

TEST(PlaylistPlayback, PageUpAndDownStepWithWrapAround) {
    // Nothing is loaded yet, so the step counts from the stored position: forward from 2 of 3
    // wraps to 0, and back from 0 of 5 wraps to 4. A single entry has no neighbour, so no file is
    // loaded and the playlist stays inactive.
    const struct {
        int count, position, command;
        int expectedEntry; // -1: nothing happens
    } cases[] = {
        {1, 0, Cmd::WindowDownOrNextTrack, -1},  {3, 2, Cmd::WindowDownOrNextTrack, 0},
        {3, 0, Cmd::WindowDownOrNextTrack, 1},   {5, 0, Cmd::WindowUpOrPreviousTrack, 4},
        {5, 3, Cmd::WindowUpOrPreviousTrack, 2},
    };
    for (const auto& c : cases) {
        ViewHarness h;
        const QStringList files = MakeWavs(h, "track", c.count);
        StorePlaylist(h, files, c.position);
        h.Start();
        auto& v = *h.view;
        v.OnCommand(c.command);
        if (c.expectedEntry < 0) {
            EXPECT_EQ(v.m_fileLoaded, 0) << c.count;
            EXPECT_EQ(h.Playlist().m_playlistActive, 0);
            continue;
        }
        EXPECT_EQ(v.m_mediaPath, files[c.expectedEntry]) << c.count << " at " << c.position;
        EXPECT_EQ(h.Playlist().m_collectDlg.m_playlistPos, c.expectedEntry);
        EXPECT_EQ(h.Playlist().m_playlistActive, 1);
        EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing);
        EXPECT_TRUE(Checked(v, Cmd::StartPlaylist));
    }
}

TEST(PlaylistPlayback, ShuffleLeavesThePosition) {
    ViewHarness h;
    const QStringList files = MakeWavs(h, "track", 4);
    StorePlaylist(h, files, 2);
    h.Start();
    auto& v = *h.view;
    v.OnCommand(Cmd::ShufflePlaylist);
    EXPECT_TRUE(Checked(v, Cmd::ShufflePlaylist));
    v.OnCommand(Cmd::WindowDownOrNextTrack);
    // A shuffled pick loads a file without moving the position, so playing in order can later
    // resume from entry 2.
    EXPECT_EQ(h.Playlist().m_collectDlg.m_playlistPos, 2);
    // No file was loaded before, so there is nothing to avoid and any of the four may come up.
    EXPECT_TRUE(files.contains(v.m_mediaPath));
    v.OnCommand(Cmd::ShufflePlaylist);
    EXPECT_FALSE(Checked(v, Cmd::ShufflePlaylist));
}

TEST(PlaylistPlayback, ShuffleNeverPlaysOneEntryTwiceInARow) {
    ViewHarness h;
    const QStringList files = MakeWavs(h, "track", 4);
    StorePlaylist(h, files);
    h.Start();
    auto& v = *h.view;
    v.OnCommand(Cmd::ShufflePlaylist);
    // Empty at first, so the comparison on the first press cannot fail.
    QString previous;
    QSet<QString> heard;
    // Presses in quick succession, far less than a second apart.
    for (int press = 0; press < 20; ++press) {
        v.OnCommand(Cmd::WindowDownOrNextTrack);
        ASSERT_TRUE(files.contains(v.m_mediaPath));
        EXPECT_NE(v.m_mediaPath, previous) << "press " << press;
        previous = v.m_mediaPath;
        heard.insert(previous);
    }
    // More than two different files rules out a shuffle that merely swaps back and forth between a
    // pair.
    EXPECT_GT(heard.size(), 2) << "the others come up too";
}

TEST(PlaylistPlayback, PageDownSavesModifiedMarksWithoutAsking) {
    ViewHarness h;
    // Four seconds long, so that the mark set below falls well inside the file.
    const QStringList files = MakeWavs(h, "track", 2, 4);
    StorePlaylist(h, files);
    h.Start();
    auto& v = *h.view;
    ASSERT_TRUE(h.Open(files[0]));
    v.m_selection->SetPosition(44100);
    v.OnCommand(Cmd::InsertMark);
    ASSERT_EQ(v.m_marksDirty, 1);
    v.OnCommand(Cmd::WindowDownOrNextTrack);
    // Stepping on saves the marks silently, so the absence of a question matters as much as the
    // file that appears on disk.
    EXPECT_TRUE(h.prompts.questions.isEmpty());
    EXPECT_FALSE(echoloop::test::ReadBytes(echoloop::marks::MarksPathFor(files[0])).isEmpty());
    EXPECT_EQ(v.m_mediaPath, files[1]);
    EXPECT_EQ(v.m_marksDirty, 0);
}

TEST(PlaylistPlayback, TheToggleStartsThePlaylistOnlyWhenNothingIsLoaded) {
    ViewHarness h;
    const QStringList files = MakeWavs(h, "track", 3);
    StorePlaylist(h, files, 1);
    h.Start();
    auto& v = *h.view;
    // Nothing is loaded, so the toggle also opens and plays the entry at the stored position 1.
    v.OnCommand(Cmd::StartPlaylist);
    EXPECT_EQ(v.m_mediaPath, files[1]);
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing);
    v.OnCommand(Cmd::StartPlaylist);
    EXPECT_EQ(h.Playlist().m_playlistActive, 0);
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing) << "switching off leaves the file playing";
    // Playback has to be stopped first; otherwise the Idle check below could not tell whether the
    // toggle had started anything.
    v.OnCommand(Cmd::Stop);
    v.OnCommand(Cmd::StartPlaylist);
    EXPECT_EQ(h.Playlist().m_playlistActive, 1);
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Idle) << "with a file loaded only the check mark changes";
}

TEST(PlaylistPlayback, PlayOrRepeatWithNoFileStartsTheEntryAtThePosition) {
    for (int command : {Cmd::PlayPause, Cmd::RepeatMode}) {
        ViewHarness h;
        const QStringList files = MakeWavs(h, "track", 3);
        StorePlaylist(h, files, 2);
        h.Start();
        auto& v = *h.view;
        v.OnCommand(command);
        // Both commands begin at the stored position 2 and not at the top of the list.
        EXPECT_EQ(v.m_mediaPath, files[2]) << command;
        EXPECT_EQ(h.Playlist().m_playlistActive, 1);
        EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing);
    }
}

TEST(PlaylistPlayback, AtTheEndOfAFileAutoJumpDecidesWhetherTheNextFollows) {
    const struct {
        int entries, autoJump;
        bool repeatMode;
        int expectedEntry; // -1: playback simply stops
    } cases[] = {
        {2, 1, false, 1}, {2, 0, false, -1}, {1, 1, false, 0}, // a one-file playlist starts its file again
        {2, 1, true, 1},  {2, 0, true, -1},
    };
    for (const auto& c : cases) {
        ViewHarness h;
        const QStringList files = MakeWavs(h, "track", c.entries, 1);
        StorePlaylist(h, files);
        h.settings->Write(Keys::PrefAutoJump, c.autoJump);
        // A single repetition lets repeat mode reach the end of the one-second file within the
        // time advanced below.
        h.settings->WriteInt("ITERATE", "TIMES", 1);
        h.Start();
        auto& v = *h.view;
        v.OnCommand(c.repeatMode ? Cmd::RepeatMode : Cmd::PlayPause);
        ASSERT_EQ(v.m_mediaPath, files[0]);
        // At 0.8 seconds the one-second file is still running, so the playlist must not have moved
        // yet.
        h.Advance(800);
        ASSERT_EQ(v.m_mediaPath, files[0]);
        // This makes 1.5 seconds in total, about half a second past the end of the first file.
        h.Advance(700);
        if (c.expectedEntry < 0) {
            EXPECT_EQ(v.m_mediaPath, files[0]);
            EXPECT_EQ(v.m_editor->GetState(), EditorState::Idle) << c.entries << " " << c.repeatMode;
        } else {
            EXPECT_EQ(v.m_mediaPath, files[c.expectedEntry]) << c.entries << " " << c.repeatMode;
            EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing) << c.entries << " " << c.repeatMode;
            // About half a second of the new file has played by now, which is below the limit of
            // three quarters. A position carried over from the end of the previous file would be
            // above it.
            EXPECT_LT(v.m_selection->GetPosition(), 44100u * 3 / 4) << "the next file plays from its start";
        }
    }
}

TEST(PlaylistPlayback, AnEntryThatCannotBeOpenedStopsThePlaylist) {
    ViewHarness h;
    QStringList files = MakeWavs(h, "track", 1, 1);
    files.append(h.Path("missing.wav"));
    StorePlaylist(h, files);
    h.Start();
    auto& v = *h.view;
    v.OnCommand(Cmd::PlayPause);
    // The first file ends after one second, and the move to the missing entry then fails with one
    // message.
    h.Advance(1500);
    EXPECT_EQ(h.prompts.messages.size(), 1);
    EXPECT_EQ(h.Playlist().m_playlistActive, 0);
    // The failed opening leaves the previous file loaded.
    EXPECT_EQ(v.m_mediaPath, files[0]);
    // Further ticks must not try the same entry again, since each attempt would bring up another
    // message.
    h.Advance(1000);
    EXPECT_EQ(h.prompts.messages.size(), 1) << "the failure is reported once";
}

TEST(PlaylistPlayback, OpeningAFileOutsideThePlaylistLeavesIt) {
    ViewHarness h;
    const QStringList files = MakeWavs(h, "track", 2);
    const QString other = h.MakeWav("other.wav", 1);
    StorePlaylist(h, files);
    h.Start();
    auto& v = *h.view;
    v.OnCommand(Cmd::PlayPause);
    ASSERT_EQ(h.Playlist().m_playlistActive, 1);
    // Answers the file prompt of the command below with a file that is not an entry of the
    // playlist.
    h.prompts.fileAnswers.push_back(IPrompts::FileChoice{other, 1});
    v.OnCommand(Cmd::OpenFile);
    EXPECT_EQ(h.Playlist().m_playlistActive, 0);
}

// A message box runs its own event loop, and the view's timers keep firing inside it.
TEST(PlaylistPlayback, TheTickWaitsWhileTheMoveToTheNextFileReportsAFailure) {
    for (const bool saveFails : {true, false}) {
        SCOPED_TRACE(saveFails ? "the marks cannot be saved" : "the next entry cannot be opened");
        ViewHarness h;
        QStringList files = MakeWavs(h, "track", 3, 1);
        if (!saveFails) {
            files[1] = h.Path("missing.wav");
        }
        StorePlaylist(h, files);
        h.Start();
        auto& v = *h.view;
        v.OnCommand(Cmd::PlayPause);
        ASSERT_EQ(v.m_mediaPath, files[0]);
        if (saveFails) {
            // A folder where the marks file belongs: the save is refused, and the learner told.
            ASSERT_TRUE(QDir().mkpath(echoloop::marks::MarksPathFor(files[0])));
            // Set by hand so that the move to the next entry has marks to save and runs into the
            // folder in their place.
            v.m_marksDirty = 1;
        }
        int openBoxes = 0;
        h.prompts.onMessage = [&] {
            // Time is advanced for the outermost box alone. A second box opened from within would
            // find the counter at 1 and return at once, so a failure shows up as an extra message
            // and not as endless nesting.
            if (openBoxes++ == 0) {
                h.Advance(1000); // the learner reads the first box for a second
            }
            --openBoxes;
        };
        // The file ends after one second, and the box then lets another second of ticks run inside
        // this call. A tick that took up the move again would report a second message or start
        // playback.
        h.Advance(1500);
        EXPECT_EQ(h.prompts.messages.size(), 1) << h.prompts.messages.join('\n').toStdString();
        EXPECT_EQ(h.Playlist().m_playlistActive, 0);
        EXPECT_EQ(v.m_mediaPath, files[0]);
        EXPECT_EQ(v.m_editor->GetState(), EditorState::Idle) << "nothing plays behind the box";
    }
}
