// One follow-read cycle through the real sound path: the view plays a sentence into the private
// PulseAudio sink, records the sink's monitor in the pause, and plays the take back only when it
// holds voice. Run by run-pulse-tests.sh, which starts the server.
#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "engine/encode/MediaEncoder.h"
#include "player/core/CommandIds.h"
#include "player/core/StatusPanes.h"
#include "tests/audio/ViewOnDefaultDevice.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestSignals.h"

namespace StatusPane = echoloop::player::StatusPane;
namespace EditorState = echoloop::engine::EditorState;
using echoloop::engine::ISelection;
namespace Cmd = echoloop::player::Cmd;

using namespace echoloop;

namespace {

// Runs the event loop (the view's real timers, the engine's events) until done() or the limit.
bool RunUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A quiet 3 s recording whose marks file makes sentences of one second.
QString MakeLesson(const QTemporaryDir& dir) {
    const int rate = 44100;
    const std::vector<int16_t> samples = test::Sine({220.0}, rate, 3.0, 1500 / 32767.0);
    const QString path = dir.filePath("lesson.wav");
    engine::EncodeMediaFile(path, samples.data(), samples.size(), rate, 1, {});
    QFile lrc(dir.filePath("lesson.lrc"));
    EXPECT_TRUE(lrc.open(QIODevice::WriteOnly));
    lrc.write("[00:00.000]\r\n[00:01.000]\r\n[00:02.000]\r\n");
    return path;
}
// Six seconds of syllable-like bursts, as a learner repeating a sentence would sound.
QString MakeVoice(const QTemporaryDir& dir) {
    const int rate = 44100;
    const std::vector<int16_t> samples = test::Bursts(rate, 6.0, 1, {500, 250, 180.0});
    const QString path = dir.filePath("voice.wav");
    engine::EncodeMediaFile(path, samples.data(), samples.size(), rate, 1, {});
    return path;
}
} // namespace

TEST(FollowReadOnPulse, AVoicedTakeIsPlayedBackAndASilentOneIsNot) {
    test::EnsureQtApp();
    QTemporaryDir dir;
    test::ViewOnDefaultDevice player(dir);
    player.settings.WriteInt("ITERATE", "TIMES", 2);
    player.settings.WriteInt("ITERATE", "INTERVAL", 400); // four seconds of pause after each one-second play
    player.settings.WriteInt("RECORD", "FOLLOW", 1);
    CRizeDUZuzerIvazidView& view = player.MakeView();
    ASSERT_TRUE(view.OpenRecording(MakeLesson(dir), echoloop::player::OpenOrigin::CommandLine) ==
                echoloop::player::OpenOutcome::Opened);

    // The learner speaks into the pause: a voice played into the sink that the take listens to.
    // paplay needs about a second to connect, so it starts with the sentence and lasts well into
    // the pause that follows.
    QProcess voice;
    voice.start("paplay", {MakeVoice(dir)});
    ASSERT_TRUE(voice.waitForStarted());
    view.OnCommand(Cmd::RepeatMode);
    ASSERT_TRUE(RunUntil([&] { return view.m_recorder->GetState() == EditorState::Recording; }, 4000))
        << "no take started";
    const bool replayedVoice =
        RunUntil([&] { return view.m_recorder->GetState() == EditorState::Playing; }, 8000);
    ASSERT_TRUE(replayedVoice) << "the take was not played back";
    EXPECT_EQ(player.frame.panes[StatusPane::PlayStatus], "回放");
    {
        ISelection& take = view.m_recorder->GetSelection();
        EXPECT_EQ(take.GetSelStart(), 500u);
        EXPECT_GT(take.GetLength(), 44100u); // most of the four-second pause
    }
    RunUntil([&] { return voice.state() == QProcess::NotRunning; }, 5000);

    // Then the sentence plays again, and its pause stays silent: that take is not played back.
    ASSERT_TRUE(RunUntil(
        [&] { return view.m_editor->GetState() == EditorState::Playing && view.m_repeatCount == 2; }, 8000));
    ASSERT_TRUE(RunUntil([&] { return view.m_recorder->GetState() == EditorState::Recording; }, 4000))
        << "no second take";
    bool replayed = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            replayed = replayed || view.m_recorder->GetState() == EditorState::Playing;
            return view.m_sentence == 2;
        },
        8000))
        << "the player did not move on to the next sentence";
    EXPECT_FALSE(replayed);
    view.OnDestroy();
}
