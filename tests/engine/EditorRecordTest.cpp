/*
 * Records from a device whose input samples the test supplies, and checks what the editor then
 * holds. A take runs from Record, through clock steps that capture the frames, to Stop; the result
 * is read back with GetSamples or played. Takes are made on an empty mono recorder at 44100 Hz,
 * where 100 ms are 4410 frames, except for the one that replaces a selection in loaded 8000 Hz
 * content.
 */
#include <gtest/gtest.h>

#include "engine/IMixerLine.h"
#include "tests/support/EditorFixture.h"

using echoloop::engine::EngineError;
using echoloop::engine::IEditor;

namespace echoloop::test {
namespace {

class EditorRecordTest : public EditorFixture {
protected:
    EditorRecordTest() {
        recorder = context.CreateEditor();
        // Nothing is loaded into this editor that could bring a format along, so it is set before
        // the first take.
        recorder->SetFormat(44100, 1);
    }
    std::unique_ptr<IEditor> recorder;
};

TEST_F(EditorRecordTest, TakeHoldsExactlyWhatTheInputCaptured) {
    const auto voice = Ramp(10000, 1);
    device->SetInputSamples(voice);
    recorder->Record(1);
    EXPECT_EQ(recorder->GetState(), engine::EditorState::Recording);
    for (int i = 0; i < 3; ++i) {
        device->Advance(100); // 3 x 4410 frames: the voice, then silence
    }
    EXPECT_EQ(recorder->GetSelection().GetPosition(), 13230u);
    recorder->Stop();

    EXPECT_EQ(recorder->GetState(), engine::EditorState::Idle);
    ASSERT_EQ(recorder->GetSelection().GetLength(), 13230u);
    auto& selection = recorder->GetSelection();
    selection.SetSelectionMode(true);
    // The read below begins at the selection start, so it is moved to 0 to get the whole take.
    selection.SetSelStart(0);
    auto samples = recorder->GetSamples(13230);
    std::vector<int16_t> expected = voice;
    // Past the supplied 10000 frames the input is silent: 13230 - 10000 leaves 3230 zeros.
    expected.resize(13230, 0);
    EXPECT_EQ(std::vector<int16_t>(samples->data(), samples->data() + samples->size()), expected);
}

TEST_F(EditorRecordTest, EmptiedRecorderRecordsANewTakeThatPlayReplays) {
    device->SetInputSamples(Ramp(4410, 1));
    recorder->Record(1);
    device->Advance(100);
    recorder->Stop();

    // What a new take does: select everything, delete, record.
    auto& selection = recorder->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(0);
    selection.SetSelEnd(selection.GetLength());
    recorder->Delete();
    EXPECT_EQ(selection.GetLength(), 0u);
    // Twice as long as the first take, so frames left over from that one would show in the length.
    const auto second = Ramp(8820, 1, 123);
    device->SetInputSamples(second);
    recorder->Record(1);
    device->Advance(200);
    recorder->Stop();
    ASSERT_EQ(selection.GetLength(), 8820u);

    device->ClearPlayed();
    // Neither cursor nor marks are set after the take, yet the play has to cover it from frame 0.
    recorder->Play(1);
    ASSERT_TRUE(RunUntilIdle(*recorder));
    EXPECT_EQ(device->Played(), second);
}

TEST_F(EditorRecordTest, RecordingReplacesTheSelection) {
    Load(*editor, 8000, 1, Ramp(3000, 1));
    const auto before = Ramp(3000, 1);
    auto& selection = editor->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(1000);
    selection.SetSelEnd(2000);
    const auto take = Ramp(400, 1, 999);
    device->SetInputSamples(take);
    editor->Record(1);
    // 50 ms at 8000 Hz capture the 400 frames of the take. They replace 1000 selected ones, so
    // 2400 of 3000 remain.
    device->Advance(50);
    editor->Stop();

    auto expected = Slice(before, 1, 0, 1000);
    expected.insert(expected.end(), take.begin(), take.end());
    const auto tail = Slice(before, 1, 2000, 3000);
    expected.insert(expected.end(), tail.begin(), tail.end());
    selection.SetSelStart(0);
    // The count is an upper limit: 100000 are asked for and 2400 come back.
    auto samples = editor->GetSamples(100000);
    EXPECT_EQ(std::vector<int16_t>(samples->data(), samples->data() + samples->size()), expected);
}

TEST_F(EditorRecordTest, InputVolumeScalesAndMuteSilencesTheTake) {
    device->SetInputSamples(std::vector<int16_t>(8820, 16000));
    recorder->GetInputLine().SetVolume(32768);
    recorder->Record(1);
    device->Advance(100);
    recorder->GetInputLine().SetMute(true);
    device->Advance(100);
    recorder->Stop();

    auto& selection = recorder->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(0);
    auto samples = recorder->GetSamples(8820);
    ASSERT_EQ(samples->size(), 8820u);
    EXPECT_EQ(samples->data()[0], 8000);
    // Samples 4409 and 4410 lie on either side of the mute set after 100 ms. It works in the
    // middle of a take, and muted time still adds frames.
    EXPECT_EQ(samples->data()[4409], 8000);
    EXPECT_EQ(samples->data()[4410], 0);
}

TEST_F(EditorRecordTest, EditingWhileRecordingIsRefused) {
    // The clock has not moved, so the refusals rest on the recording state and not on captured
    // frames.
    recorder->Record(1);
    EXPECT_THROW(recorder->Delete(), EngineError);
    EXPECT_THROW(recorder->Paste(), EngineError);
    recorder->Stop();
}

} // namespace
} // namespace echoloop::test
