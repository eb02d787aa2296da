#include <cmath>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "engine/EngineContext.h"
#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "engine/devices/PortAudioDevice.h"
#include "engine/editor/Clipboard.h"
#include "engine/encode/MediaEncoder.h"
#include "engine/pcm/PcmBuffer.h"
#include "tests/audio/AudioMatch.h"
#include "tests/support/QtApp.h"
#include "tests/support/SinkRecorder.h"
#include "tests/support/TestSignals.h"

// Runs against the private sound server that run-pulse-tests.sh starts: ALSA's default
// device is that server, its default sink a null sink whose monitor is the default source.
namespace echoloop::test {
namespace {

constexpr int kRate = 44100;

class PulseRoundTripTest : public ::testing::Test {
protected:
    PulseRoundTripTest() {
        EnsureQtApp();
        device = engine::PortAudioDevice::Create();
    }

    std::shared_ptr<engine::PortAudioDevice> device;
    QTemporaryDir dir;
};

TEST_F(PulseRoundTripTest, PlayedSelectionArrivesWholeAtTheSink) {
    ASSERT_TRUE(device) << "PortAudio found no output device";
    engine::EngineContext context(device, dir.path());
    auto editor = context.CreateEditor();

    const std::vector<int16_t> mono = Noise(2 * kRate, 7);
    std::vector<int16_t> stereo;
    for (int16_t v : mono) {
        stereo.push_back(v);
        stereo.push_back(v);
    }
    auto& selection = editor->GetSelection();
    selection.SetSelectionMode(true);
    context.SharedClipboard().Set(std::make_shared<engine::HeapPcm>(kRate, 2, stereo));
    editor->Paste();
    ASSERT_EQ(selection.GetLength(), uint32_t(2 * kRate));
    selection.SetSelStart(kRate / 2);
    selection.SetSelEnd(kRate / 2 + kRate);

    QProcess parec;
    const QString capturePath = dir.filePath("capture.raw");
    parec.setStandardOutputFile(capturePath);
    parec.start("parec", {"--device=" + TestSinkName() + ".monitor", "--format=s16le", "--rate=44100",
                          "--channels=2", "--raw", "--latency-msec=20"});
    ASSERT_TRUE(parec.waitForStarted());
    // parec takes a while to connect; the sink runs all the time, so a growing file means it records.
    ASSERT_TRUE(PumpEventsUntil([&] { return QFileInfo(capturePath).size() > 4 * kRate / 5; }, 20000))
        << "parec records nothing";

    editor->Play(1);
    ASSERT_TRUE(PumpEventsUntil([&] { return editor->GetState() == engine::EditorState::Idle; }, 15000));
    EXPECT_EQ(selection.GetPosition(), uint32_t(kRate / 2 + kRate));
    PumpEventsFor(500);
    parec.terminate();
    parec.waitForFinished();

    const std::vector<int16_t> captured = AudioMatch::Left(ReadRawSamples(capturePath));
    const std::vector<int16_t> played(mono.begin() + kRate / 2, mono.begin() + kRate / 2 + kRate);
    // PulseAudio ramps a new stream's volume in over its first few milliseconds.
    const auto match = AudioMatch::Find(captured, played, kRate, kRate / 50);
    ASSERT_TRUE(match) << "nothing reached the sink (" << captured.size() << " frames captured)";
    EXPECT_GT(match->correlation, 0.98);
    EXPECT_GT(match->worstBlock, 0.9)
        << "a gap or a glitch inside the selection at frame " << match->worstBlockAt;
    EXPECT_NEAR(match->gain, 1.0, 0.2);
    const uint64_t tenth = kRate / 10;
    EXPECT_LT(
        AudioMatch::Rms(captured, match->offset > 2 * tenth ? match->offset - 2 * tenth : 0, match->offset),
        300.0)
        << "something before the selection start was played";
    EXPECT_LT(AudioMatch::Rms(captured, match->offset + played.size() + tenth / 10,
                              match->offset + played.size() + 2 * tenth),
              300.0)
        << "something after the selection end was played";
}

TEST_F(PulseRoundTripTest, RecorderTakeHoldsWhatWasPlayedIntoTheSink) {
    ASSERT_TRUE(device) << "PortAudio found no device";
    engine::EngineContext context(device, dir.path());
    auto recorder = context.CreateEditor();
    recorder->SetFormat(kRate, 1);

    const std::vector<int16_t> sound = Noise(kRate, 99);
    const QString file = dir.filePath("sound.wav");
    engine::EncodeMediaFile(file, sound.data(), sound.size(), kRate, 1, {});

    recorder->Record(1);
    ASSERT_EQ(recorder->GetState(), engine::EditorState::Recording);
    auto& selection = recorder->GetSelection();
    ASSERT_TRUE(PumpEventsUntil([&] { return selection.GetPosition() > kRate / 5; }, 20000))
        << "the input stream delivers nothing";
    QProcess paplay;
    paplay.start("paplay", {"--device=" + TestSinkName(), file});
    ASSERT_TRUE(paplay.waitForStarted());
    ASSERT_TRUE(PumpEventsUntil([&] { return paplay.state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(paplay.exitCode(), 0) << paplay.readAllStandardError().toStdString();
    PumpEventsFor(500);
    recorder->Stop();

    selection.SetSelectionMode(true);
    selection.SetSelStart(0);
    auto samples = recorder->GetSamples(selection.GetLength());
    const std::vector<int16_t> take(samples->data(), samples->data() + samples->size());
    // paplay's stream is ramped in like any new stream.
    const auto match = AudioMatch::Find(take, sound, kRate, kRate / 50);
    ASSERT_TRUE(match) << "the take is silent (" << take.size() << " frames)";
    EXPECT_GT(match->correlation, 0.95);
    EXPECT_GT(match->worstBlock, 0.9) << "a gap inside the take at frame " << match->worstBlockAt;
    // The mono take is the sink's two equal channels mixed down by the server: PulseAudio averages
    // them, PipeWire adds them at -3 dB each, so there the take is 3 dB louder than what was played.
    const bool pipewire = qEnvironmentVariable("ECHOLOOP_SOUND_SERVER") == QLatin1String("pipewire");
    EXPECT_NEAR(match->gain, pipewire ? std::sqrt(2.0) : 1.0, 0.3);
}

} // namespace
} // namespace echoloop::test
