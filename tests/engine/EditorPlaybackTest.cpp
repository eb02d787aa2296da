/*
 * Plays known samples through a device with a hand-moved clock and compares what came out, and
 * where the cursor stands, with the expected frames. A test loads content, sets cursor, selection
 * or line as needed, starts a play and then moves the clock by a chosen time or runs until the
 * editor is idle. Because the clock is manual, frame counts follow exactly from the elapsed time,
 * 8 frames per millisecond. Further tests cover output latency, volume and two editors on one
 * device.
 */
#include <utility>

#include <gtest/gtest.h>

#include "engine/IMixerLine.h"
#include "tests/support/EditorFixture.h"

namespace echoloop::test {
namespace {

constexpr int kRate = 8000; // 8 frames per millisecond of the manual clock

class EditorPlaybackTest : public EditorFixture {};

struct PlayCase {
    int channels;
    bool selectionMode;
    // Frame positions. The start may lie behind the end or equal it: reversed marks are put in
    // order, equal ones count as no selection.
    uint64_t cursor, selStart, selEnd;
    // Half-open range: expectTo is the first frame not played, and also where the cursor ends up.
    uint64_t expectFrom, expectTo;
};

class EditorPlayRangeTest : public EditorFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(EditorPlayRangeTest, PlaysExactlyItsRangeAndStopsAtItsEnd) {
    const PlayCase c = GetParam();
    const auto content = Ramp(8000, c.channels);
    Load(*editor, kRate, c.channels, content);
    auto& selection = editor->GetSelection();
    selection.SetPosition(uint32_t(c.cursor));
    selection.SetSelectionMode(c.selectionMode);
    selection.SetSelStart(uint32_t(c.selStart));
    selection.SetSelEnd(uint32_t(c.selEnd));

    editor->Play(1);
    EXPECT_EQ(editor->GetState(), engine::EditorState::Playing);
    ASSERT_TRUE(RunUntilIdle(*editor, 30));

    EXPECT_EQ(device->Played(), Slice(content, c.channels, c.expectFrom, c.expectTo));
    EXPECT_EQ(selection.GetPosition(), c.expectTo);
}

// With a selection the cursor is ignored, even at 7000. The first range has 2001 frames, or
// 250.125 ms, so its end falls between two milliseconds. With the mode off, or with the empty
// selection 2000..2000, the play runs from the cursor (5000 and 6000) to the end of the content at
// 8000.
INSTANTIATE_TEST_SUITE_P(Ranges, EditorPlayRangeTest,
                         ::testing::Values(PlayCase{1, true, 0, 1000, 3001, 1000, 3001},
                                           PlayCase{2, true, 7000, 250, 4100, 250, 4100},
                                           PlayCase{1, true, 500, 3000, 1000, 1000, 3000},
                                           PlayCase{2, false, 5000, 100, 200, 5000, 8000},
                                           PlayCase{1, true, 6000, 2000, 2000, 6000, 8000}));

TEST_F(EditorPlaybackTest, PauseKeepsThePositionAndResumeContinuesWithoutGapOrRepeat) {
    const auto content = Ramp(4000, 1);
    Load(*editor, kRate, 1, content);
    auto& selection = editor->GetSelection();

    editor->Play(1);
    device->Advance(100);
    EXPECT_EQ(selection.GetPosition(), 800u);
    editor->Pause();
    EXPECT_EQ(editor->GetState(), engine::EditorState::Paused);
    // Paused time must not count: in a running play these 200 ms would bring the position to 2400.
    device->Advance(200);
    EXPECT_EQ(selection.GetPosition(), 800u);
    EXPECT_EQ(device->Played().size(), 800u);

    editor->Resume();
    EXPECT_EQ(editor->GetState(), engine::EditorState::Playing);
    ASSERT_TRUE(RunUntilIdle(*editor));
    // Comparing with the whole content covers both sides of the pause: a frame lost or doubled at
    // 800 would shift all that follow.
    EXPECT_EQ(device->Played(), content);
}

TEST_F(EditorPlaybackTest, ResumeStartsAtACursorMovedWhilePaused) {
    const auto content = Ramp(4000, 1);
    Load(*editor, kRate, 1, content);
    auto& selection = editor->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(1000);
    selection.SetSelEnd(3000);

    editor->Play(1);
    device->Advance(50);
    editor->Pause();
    // Drops frames 1000..1400, heard in the first 50 ms, so Played holds just the resumed part.
    // That part starts at the moved cursor and still ends at the selection end, 3000.
    device->ClearPlayed();
    selection.SetPosition(2500);
    editor->Resume();
    ASSERT_TRUE(RunUntilIdle(*editor));
    EXPECT_EQ(device->Played(), Slice(content, 1, 2500, 3000));
}

TEST_F(EditorPlaybackTest, APlayOfTheSelectionFollowsItsEndMovedWhilePlaying) {
    struct Case {
        bool selectionMode;
        uint32_t newEnd;
        // The two differ in one case: when the end moves back to 1500, the sound has already
        // reached 1800 but the cursor goes to 1500.
        uint64_t playedTo, cursorAfter;
        bool endsAtOnce;
    };
    // Selection 1000..5000 played for 100 ms: 1800 is being heard when the end moves.
    const Case cases[] = {
        {true, 2400, 2400, 2400, false},  // a mark ahead of the listener ends the play there
        {true, 7000, 7000, 7000, false},  // a mark removed: the play runs on to the later end
        {true, 1500, 1800, 1500, true},   // an end already passed ends the play now
        {true, 1800, 1800, 1800, true},   // exactly at the heard frame
        {false, 2400, 8000, 8000, false}, // a play to the end of the file does not follow it
    };
    const auto content = Ramp(8000, 1);
    Load(*editor, kRate, 1, content);
    auto& selection = editor->GetSelection();
    for (const Case& c : cases) {
        device->ClearPlayed();
        selection.SetSelectionMode(c.selectionMode);
        // Equal to the selection start, so that the play without selection mode begins at frame
        // 1000 too.
        selection.SetPosition(1000);
        selection.SetSelStart(1000);
        selection.SetSelEnd(5000);
        editor->Play(1);
        device->Advance(100);
        selection.SetSelEnd(c.newEnd);
        // Checked before the clock moves again: an end already reached has to stop the play within
        // SetSelEnd.
        EXPECT_EQ(editor->GetState() == engine::EditorState::Idle, c.endsAtOnce) << c.newEnd;
        ASSERT_TRUE(RunUntilIdle(*editor, 10));
        EXPECT_EQ(device->Played(), Slice(content, 1, 1000, c.playedTo)) << c.newEnd;
        EXPECT_EQ(selection.GetPosition(), c.cursorAfter) << c.newEnd;
        // The instance keeps its one output stream open while it holds content.
        EXPECT_EQ(device->OpenStreams(), 1);
    }
}

TEST_F(EditorPlaybackTest, StopEndsPlaybackAtTheHeardPosition) {
    Load(*editor, kRate, 1, Ramp(4000, 1));
    editor->Play(1);
    // 125 ms at 8 frames each make 1000, where Stop must leave the cursor.
    device->Advance(125);
    editor->Stop();
    EXPECT_EQ(editor->GetState(), engine::EditorState::Idle);
    EXPECT_EQ(editor->GetSelection().GetPosition(), 1000u);
}

TEST_F(EditorPlaybackTest, OneOutputStreamServesEveryPlayUntilTheContentIsClosed) {
    const auto content = Ramp(800, 1);
    Load(*editor, kRate, 1, content);
    editor->GetSelection().SetPosition(0);
    editor->Play(1);
    EXPECT_EQ(device->OpenStreams(), 1);
    ASSERT_TRUE(RunUntilIdle(*editor));
    device->Advance(200); // silence between plays is not a sound
    editor->GetSelection().SetPosition(400);
    editor->Play(1);
    device->Advance(20);
    editor->Stop();
    // No SetPosition here: Stop left the cursor at 400 + 20 x 8 = 560, and this play goes on from
    // there to 800.
    editor->Play(1);
    ASSERT_TRUE(RunUntilIdle(*editor));
    EXPECT_EQ(device->OpenStreams(), 1);
    std::vector<int16_t> expected = content;
    expected.insert(expected.end(), content.begin() + 400, content.begin() + 560);
    expected.insert(expected.end(), content.begin() + 560, content.end());
    EXPECT_EQ(device->Played(), expected);
    editor->Close();
    EXPECT_EQ(device->OpenStreams(), 0);
}

TEST_F(EditorPlaybackTest, PositionFollowsWhatIsAudibleWithOutputLatency) {
    // Counted in frames: the position is the number handed out less 400, and not below 0.
    device->SetOutputLatency(400);
    const auto content = Ramp(2000, 1);
    Load(*editor, kRate, 1, content);
    auto& selection = editor->GetSelection();

    editor->Play(1);
    device->Advance(25); // 200 frames handed out, none heard yet
    EXPECT_EQ(selection.GetPosition(), 0u);
    device->Advance(100); // 1000 handed out
    EXPECT_EQ(selection.GetPosition(), 600u);
    device->Advance(120); // 1960 handed out, 1560 heard
    EXPECT_EQ(selection.GetPosition(), 1560u);
    EXPECT_EQ(editor->GetState(), engine::EditorState::Playing);
    // After 250 ms all 2000 frames are handed out. The cursor goes to the end at once, though with
    // this latency only 1600 have been heard.
    device->Advance(5); // the last frame handed out: the play is over, its end on its way
    EXPECT_EQ(editor->GetState(), engine::EditorState::Idle);
    EXPECT_EQ(selection.GetPosition(), 2000u);
    EXPECT_EQ(device->Played(), content);
}

TEST_F(EditorPlaybackTest, OutputVolumeAndMuteScaleThePlayedSamples) {
    const std::vector<int16_t> content(800, 20000);
    Load(*editor, kRate, 1, content);
    auto& line = editor->GetOutputLine();
    EXPECT_EQ(line.GetVolume(), 65535);

    // Volume is a share of 65535: 20000 x 32768 / 65535 gives 10000 as a whole sample.
    const std::pair<int, int16_t> cases[] = {{65535, 20000}, {32768, 10000}, {0, 0}};
    for (const auto& [volume, expected] : cases) {
        line.SetVolume(volume);
        device->ClearPlayed();
        editor->GetSelection().SetPosition(0);
        editor->Play(1);
        ASSERT_TRUE(RunUntilIdle(*editor));
        EXPECT_EQ(device->Played(), std::vector<int16_t>(800, expected)) << "volume " << volume;
    }
    // The last case left the volume at 0, and silence would then prove nothing about mute.
    line.SetVolume(65535);
    line.SetMute(true);
    device->ClearPlayed();
    editor->GetSelection().SetPosition(0);
    editor->Play(1);
    ASSERT_TRUE(RunUntilIdle(*editor));
    // A muted play still hands out its 800 samples, as zeros.
    EXPECT_EQ(device->Played(), std::vector<int16_t>(800, 0));
}

TEST_F(EditorPlaybackTest, InstancesPlayAtTheSameTime) {
    auto second = context.CreateEditor();
    Load(*editor, kRate, 1, Ramp(800, 1));
    Load(*second, kRate, 1, Ramp(1600, 1));
    editor->Play(1);
    second->Play(1);
    device->Advance(50);
    EXPECT_EQ(editor->GetSelection().GetPosition(), 400u);
    EXPECT_EQ(second->GetSelection().GetPosition(), 400u);
    // 150 ms in all make 1200 frames: past the 800 of the first editor, within the 1600 of the
    // second.
    device->Advance(100);
    EXPECT_EQ(editor->GetState(), engine::EditorState::Idle);
    EXPECT_EQ(second->GetState(), engine::EditorState::Playing);
}

} // namespace
} // namespace echoloop::test
