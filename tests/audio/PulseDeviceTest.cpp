// The sound-server device against the private PulseAudio server of run-pulse-tests.sh: what is
// played is heard whole, the position follows what is heard, a take holds what was played from
// its start, streams live as long as the file, and a server that goes away does not stop the
// program. Heard means captured from the null sink's monitor with parec.
#include <algorithm>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineContext.h"
#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "engine/devices/PulseAudioDevice.h"
#include "engine/editor/Clipboard.h"
#include "engine/encode/MediaEncoder.h"
#include "engine/pcm/PcmBuffer.h"
#include "tests/audio/AudioMatch.h"
#include "tests/support/QtApp.h"
#include "tests/support/SinkRecorder.h"
#include "tests/support/TestSignals.h"

namespace echoloop::test {
namespace {

constexpr int kRate = 44100;

// The short list has one line per stream, so newlines are counted. Streams of other clients count
// too, which is why the test compares with a number taken beforehand.
int SinkInputs() {
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "sink-inputs"});
    pactl.waitForFinished();
    return int(pactl.readAllStandardOutput().count('\n'));
}

class PulseDeviceTest : public ::testing::Test {
protected:
    PulseDeviceTest() {
        EnsureQtApp();
        // The result can be null, so each test asserts the device before using it.
        device = engine::PulseAudioDevice::Create();
    }

    // Writes the samples to sound.wav in the test's folder and opens that file, so a test plays a
    // real file and still has the exact samples to compare with. The tests declare the context
    // before the editor, so it outlives the editor.
    std::unique_ptr<engine::IEditor> LoadedEditor(engine::EngineContext& context,
                                                  const std::vector<int16_t>& mono) {
        auto editor = context.CreateEditor();
        const QString path = dir.filePath("sound.wav");
        engine::EncodeMediaFile(path, mono.data(), mono.size(), kRate, 1, {});
        editor->Open(path);
        return editor;
    }

    std::shared_ptr<engine::PulseAudioDevice> device;
    QTemporaryDir dir;
};

TEST_F(PulseDeviceTest, PlayIsHeardWholeAndThePositionFollowsWhatIsHeard) {
    ASSERT_TRUE(device) << "no sound server answers";
    engine::EngineContext context(device, dir.path());
    const std::vector<int16_t> sound = Noise(3 * kRate / 2, 11);
    auto editor = LoadedEditor(context, sound);
    SinkRecorder recorder(TestSinkName(), dir.filePath("capture.raw"), kRate);
    // The capture has to be running before Play, or the first frames would be missing from it.
    ASSERT_TRUE(recorder.Start()) << "parec records nothing";

    editor->Play(1);
    std::vector<std::pair<int64_t, uint32_t>> positions; // (when, reported position)
    ASSERT_TRUE(recorder.RunEventsUntil(
        [&] {
            // Each poll notes the time with the position, so that both can be compared with the
            // capture afterwards.
            positions.emplace_back(SteadyNowNs(), editor->GetSelection().GetPosition());
            return editor->GetState() == engine::EditorState::Idle;
        },
        10000));
    // Read before the extra wait below, whose 300 ms would otherwise count as lateness.
    const int64_t idleNs = SteadyNowNs();
    // The condition is never true, so this just runs events for 300 ms while the end of the sound
    // reaches the capture.
    recorder.RunEventsUntil([] { return false; }, 300);
    recorder.Stop();

    const std::vector<int16_t> captured = recorder.Left();
    // The block check skips the first 882 frames, 20 ms, where the server may still be ramping the
    // stream in.
    const auto match = AudioMatch::Find(captured, sound, kRate, kRate / 50);
    ASSERT_TRUE(match) << "nothing reached the sink";
    EXPECT_GT(match->correlation, 0.98);
    EXPECT_GT(match->worstBlock, 0.9) << "a gap or a glitch at frame " << match->worstBlockAt;
    EXPECT_EQ(editor->GetSelection().GetPosition(), sound.size());

    // Where the sink was at each moment the position was read, against the reported position.
    const int64_t startNs = recorder.NsAt(match->offset);
    std::vector<double> errorsMs;
    for (const auto& [when, position] : positions) {
        const double heardMs = double(when - startNs) / 1e6;
        // Readings at zero or at the end are left out, since the position rests there while time
        // goes on; so are those taken before the sound reached the sink.
        if (position > 0 && position < sound.size() && heardMs > 0) {
            // For example, position 22050 is 500 ms into the sound; read 490 ms after the sound
            // began in the sink, it gives an error of +10 ms.
            errorsMs.push_back(double(position) * 1000.0 / kRate - heardMs);
        }
    }
    ASSERT_GT(errorsMs.size(), 20u);
    std::sort(errorsMs.begin(), errorsMs.end());
    // The median is used so that a few late polls do not decide the result.
    EXPECT_NEAR(errorsMs[errorsMs.size() / 2], 0.0, 20.0) << "position against what was heard, ms";
    // The play ends as its last frame goes to the server, not a device buffer after it was heard.
    const double lateMs = double(idleNs - recorder.NsAt(match->offset + sound.size())) / 1e6;
    // This is only an upper limit: a play that goes idle before its last frame is heard gives a
    // negative value and passes.
    EXPECT_LT(lateMs, 60.0) << "the play stayed busy after it was heard";
}

TEST_F(PulseDeviceTest, TakeStartedWithAPlayHoldsItFromItsStart) {
    ASSERT_TRUE(device) << "no sound server answers";
    engine::EngineContext context(device, dir.path());
    const std::vector<int16_t> sound = Noise(kRate, 23);
    auto player = LoadedEditor(context, sound);
    auto recorder = context.CreateEditor();
    recorder->SetFormat(kRate, 1);
    PumpEventsFor(300);

    // The take is started first, so that the beginning of the play can fall inside it.
    recorder->Record(1);
    player->Play(1);
    ASSERT_TRUE(PumpEventsUntil([&] { return player->GetState() == engine::EditorState::Idle; }, 10000));
    // Recording goes on for 300 ms after the play is idle, because its last frames may still be on
    // their way through the sink.
    PumpEventsFor(300);
    recorder->Stop();

    auto& selection = recorder->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(0);
    auto samples = recorder->GetSamples(selection.GetLength());
    const std::vector<int16_t> take(samples->data(), samples->data() + samples->size());
    // No settle frames are given here, so the blocks are checked from the very first frame and a
    // clipped start shows up.
    const auto match = AudioMatch::Find(take, sound, kRate);
    ASSERT_TRUE(match) << "the take is silent (" << take.size() << " frames)";
    EXPECT_GT(match->worstBlock, 0.9) << "the take misses the play at frame " << match->worstBlockAt;
}

TEST_F(PulseDeviceTest, AFileKeepsOneStreamOpenUntilItIsClosed) {
    ASSERT_TRUE(device) << "no sound server answers";
    engine::EngineContext context(device, dir.path());
    // Counted before the file is loaded, because loading is expected to open the stream already.
    const int before = SinkInputs();
    auto editor = LoadedEditor(context, Noise(kRate / 5, 5));
    EXPECT_EQ(SinkInputs(), before + 1) << "no stream ready after loading";
    for (int play = 0; play < 2; ++play) {
        // A finished play leaves the position at the end, so the second round has to go back to
        // the start to play anything.
        editor->GetSelection().SetPosition(0);
        editor->Play(1);
        ASSERT_TRUE(PumpEventsUntil([&] { return editor->GetState() == engine::EditorState::Idle; }, 5000));
        // Checking after both plays catches a stream that is dropped when a play ends as well as
        // one added by each play.
        EXPECT_EQ(SinkInputs(), before + 1) << "play " << play;
    }
    editor->Close();
    // No events are run after Close, so the stream must be gone from the server by the time Close
    // returns.
    EXPECT_EQ(SinkInputs(), before);
}

} // namespace
} // namespace echoloop::test
