// A two-file playlist through the real sound path: started with no file open, play starts the
// first entry, and when it has played to its end the second follows by itself. What reached the
// private PulseAudio sink is matched against both files. Run by run-pulse-tests.sh.
#include <cstdio>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "engine/devices/IAudioDevice.h"
#include "engine/encode/MediaEncoder.h"
#include "player/core/CommandIds.h"
#include "settings/SettingsStore.h"
#include "tests/audio/AudioMatch.h"
#include "tests/audio/ViewOnDefaultDevice.h"
#include "tests/support/QtApp.h"
#include "tests/support/SinkRecorder.h"
#include "tests/support/TestSignals.h"

namespace Cmd = echoloop::player::Cmd;
namespace EditorState = echoloop::engine::EditorState;
using namespace echoloop;

namespace {
constexpr int kRate = 44100;

// What one run of the two-file playlist put into the sink, and how often the device ran dry
// meanwhile (a machine too busy to feed the sound, which is no fault of the playlist).
struct PlaylistRun {
    std::vector<int16_t> captured;
    uint64_t underruns = 0;
};

// Each run in a folder of its own: the playlist remembers its place beside its first entry.
void PlayTheList(const std::vector<int16_t>& first, const std::vector<int16_t>& second, PlaylistRun& run) {
    QTemporaryDir dir;
    const QString firstPath = dir.filePath("first.wav");
    const QString secondPath = dir.filePath("second.wav");
    engine::EncodeMediaFile(firstPath, first.data(), first.size(), kRate, 1, {});
    engine::EncodeMediaFile(secondPath, second.data(), second.size(), kRate, 1, {});
    test::ViewOnDefaultDevice player(dir);
    SettingsStore& settings = player.settings;
    settings.Write(Keys::PlaylistCount, 2);
    settings.WriteString(Keys::kPlaylistSection, Keys::EntryKey(0), firstPath);
    settings.WriteString(Keys::kPlaylistSection, Keys::EntryKey(1), secondPath);
    settings.Write(Keys::PrefAutoJump, 1);
    CRizeDUZuzerIvazidView& view = player.MakeView();
    test::PumpEventsFor(200); // the first tick: no file was named, none opens
    ASSERT_EQ(view.m_fileLoaded, 0);

    QProcess parec;
    const QString capturePath = dir.filePath("capture.raw");
    parec.setStandardOutputFile(capturePath);
    parec.start("parec", {"--device=" + test::TestSinkName() + ".monitor", "--format=s16le", "--rate=44100",
                          "--channels=2", "--raw", "--latency-msec=20"});
    ASSERT_TRUE(parec.waitForStarted());
    ASSERT_TRUE(test::PumpEventsUntil([&] { return QFileInfo(capturePath).size() > 4 * kRate / 5; }, 20000))
        << "parec records nothing";

    const uint64_t underrunsBefore = player.engine.Device().Underruns();
    view.OnCommand(Cmd::PlayPause);
    ASSERT_EQ(view.m_mediaPath, firstPath);
    ASSERT_TRUE(test::PumpEventsUntil([&] { return view.m_mediaPath == secondPath; }, 10000))
        << "the second entry did not follow";
    // The second file is heard to its end (the cursor reaches it); AUTOJUMP then goes off, so
    // nothing starts after it.
    ASSERT_TRUE(test::PumpEventsUntil(
        [&] { return view.m_selection->GetPosition() + kRate / 10 >= view.m_selection->GetLength(); }, 10000))
        << "the second file did not play to its end";
    view.OnCommand(Cmd::PlaylistAutoJump);
    test::PumpEventsFor(400);
    run.underruns = player.engine.Device().Underruns() - underrunsBefore;
    parec.terminate();
    parec.waitForFinished();
    view.OnDestroy();
    run.captured = test::AudioMatch::Left(test::ReadRawSamples(capturePath));
}

// Both files heard whole and in order.
bool HeardBothWhole(const PlaylistRun& run, const std::vector<int16_t>& first,
                    const std::vector<int16_t>& second) {
    const auto heardFirst = test::AudioMatch::Find(run.captured, first, kRate, kRate / 50);
    if (!heardFirst || heardFirst->worstBlock <= 0.8 ||
        heardFirst->offset + first.size() >= run.captured.size()) {
        return false;
    }
    const std::vector<int16_t> after(run.captured.begin() + int64_t(heardFirst->offset + first.size()),
                                     run.captured.end());
    const auto heardSecond = test::AudioMatch::Find(after, second, kRate, kRate / 50);
    return heardSecond && heardSecond->worstBlock > 0.8;
}

} // namespace

TEST(PlaylistOnPulse, TheSecondEntryFollowsTheEndOfTheFirst) {
    test::EnsureQtApp();
    // Noise of its own for each file, so either can be told from the other in the capture.
    const std::vector<int16_t> first = test::Noise(kRate * 3 / 2, 11, 6000);
    const std::vector<int16_t> second = test::Noise(kRate * 3 / 2, 29, 6000);

    // A run the device reports it could not feed in time is played again (up to three in all);
    // a cut without such a report is the program's.
    PlaylistRun run;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        run = PlaylistRun{};
        PlayTheList(first, second, run);
        if (HasFatalFailure() || run.underruns == 0 || HeardBothWhole(run, first, second)) {
            break;
        }
        std::printf("attempt %d: the device ran dry %llu times; playing the list again\n", attempt,
                    static_cast<unsigned long long>(run.underruns));
    }
    ASSERT_FALSE(HasFatalFailure());

    const std::vector<int16_t>& captured = run.captured;
    const auto heardFirst = test::AudioMatch::Find(captured, first, kRate, kRate / 50);
    ASSERT_TRUE(heardFirst) << "nothing reached the sink (" << captured.size() << " frames captured)";
    EXPECT_GT(heardFirst->correlation, 0.95);
    EXPECT_GT(heardFirst->worstBlock, 0.8) << "the first file was cut at frame " << heardFirst->worstBlockAt
                                           << " (underruns: " << run.underruns << ")";
    // What comes after the first file's end is the second file from its start, whole.
    const uint64_t firstEnd = heardFirst->offset + first.size();
    ASSERT_LT(firstEnd, captured.size());
    const std::vector<int16_t> after(captured.begin() + int64_t(firstEnd), captured.end());
    const auto heardSecond = test::AudioMatch::Find(after, second, kRate, kRate / 50);
    ASSERT_TRUE(heardSecond) << "nothing was heard after the first file";
    EXPECT_GT(heardSecond->correlation, 0.95);
    EXPECT_GT(heardSecond->worstBlock, 0.8)
        << "the second file was cut at frame " << heardSecond->worstBlockAt;
    // And not the first file once more.
    EXPECT_LT(test::AudioMatch::Find(after, first, kRate)->correlation, 0.3);
}
