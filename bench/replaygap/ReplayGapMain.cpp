// The sentence loop on the real sound path, heard from outside: the view plays sentences into
// the private sound server's null sink (bench/replay-gap starts it) while parec records the
// sink's monitor. Prints how much longer the pause heard between two plays is than the pause the
// loop asks for, how long after the repeat key the first play is heard, how much of a pause a
// follow-read take covers, and how long after Play a loaded instance is heard.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/replaygap/PlayFinder.h"
#include "engine/EngineContext.h"
#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "engine/devices/IAudioDevice.h"
#include "engine/editor/Clipboard.h"
#include "engine/encode/MediaEncoder.h"
#include "engine/pcm/PcmBuffer.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/CommandIds.h"
#include "settings/SettingsStore.h"
#include "tests/audio/ViewOnDefaultDevice.h"
#include "tests/support/SinkRecorder.h"
#include "tests/support/TestSignals.h"

using namespace echoloop;
using echoloop::bench::PlayFinder;
using echoloop::test::SinkRecorder;

namespace {

constexpr int kRate = 44100;
constexpr int kSentenceMs = 2950;
constexpr int kSentences = 3;
constexpr uint64_t kSentenceFrames = uint64_t(kSentenceMs) * kRate / 1000;

std::vector<int16_t> Sentence(int k) {
    return test::Noise(kSentenceFrames, 1000u + uint32_t(k));
}

// Sentences of 2.95 s of noise, each its own, with a marks file that cuts them apart.
QString MakeLesson(const QTemporaryDir& dir) {
    std::vector<int16_t> samples;
    QByteArray marks;
    for (int k = 0; k < kSentences; ++k) {
        const auto sentence = Sentence(k);
        samples.insert(samples.end(), sentence.begin(), sentence.end());
        const int ms = k * kSentenceMs;
        marks += QStringLiteral("[%1:%2.%3]\r\n")
                     .arg(ms / 60000, 2, 10, QChar('0'))
                     .arg(ms / 1000 % 60, 2, 10, QChar('0'))
                     .arg(ms % 1000, 3, 10, QChar('0'))
                     .toLatin1();
    }
    const QString path = dir.filePath("lesson.wav");
    engine::EncodeMediaFile(path, samples.data(), samples.size(), kRate, 1, {});
    QFile lrc(dir.filePath("lesson.lrc"));
    if (lrc.open(QIODevice::WriteOnly)) {
        lrc.write(marks);
    }
    return path;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A view on the default device with the given loop settings and the lesson open.
struct Player : test::ViewOnDefaultDevice {
    Player(const QTemporaryDir& dir, int interval, int times, bool followRead) : ViewOnDefaultDevice(dir) {
        settings.WriteInt("ITERATE", "TIMES", times);
        settings.WriteInt("ITERATE", "INTERVAL", interval);
        settings.WriteInt("RECORD", "FOLLOW", followRead ? 1 : 0);
        settings.WriteInt("PREFERENCE", "RECPROMPT", 0);
        MakeView();
        opened = view->OpenRecording(MakeLesson(dir), echoloop::player::OpenOrigin::CommandLine) ==
                 echoloop::player::OpenOutcome::Opened;
    }
    ~Player() { view->OnDestroy(); }

    bool opened = false;
};

struct LoopFigures {
    double overheadMs = NAN;
    double firstSoundMs = NAN;
    int gaps = 0;
};

// Two plays of each sentence; every pause between two plays, also the one before the next
// sentence, is the sentence's length times INTERVAL percent.
LoopFigures MeasureLoop(int interval) {
    LoopFigures figures;
    QTemporaryDir dir;
    SinkRecorder recorder(test::TestSinkName(), dir.filePath("capture.raw"), kRate);
    Player player(dir, interval, 2, false);
    if (!player.opened || !recorder.Start()) {
        std::fprintf(stderr, "cannot open the lesson or record the sink\n");
        return figures;
    }
    recorder.RunEventsUntil([] { return false; }, 300);
    const int64_t keyNs = test::SteadyNowNs();
    player.view->OnCommand(player::Cmd::RepeatMode);
    recorder.RunEventsUntil([&] { return player.view->m_sentence == kSentences; }, 60000);
    recorder.RunEventsUntil([] { return false; }, 500);
    player.view->OnCommand(player::Cmd::RepeatMode);
    recorder.Stop();

    const std::vector<int16_t> capture = recorder.Left();
    const PlayFinder finder(capture, kRate);
    const double expectedMs = double(kSentenceMs) * interval / 100;
    std::vector<double> overheads;
    uint64_t from = 0;
    std::optional<uint64_t> previous;
    for (int play = 0; play < 2 * (kSentences - 1); ++play) {
        const auto start = finder.Next(Sentence(play / 2), from);
        if (!start) {
            std::fprintf(stderr, "INTERVAL %d: play %d not heard\n", interval, play + 1);
            break;
        }
        if (previous) {
            const double gapMs = double(*start - (*previous + kSentenceFrames)) * 1000.0 / kRate;
            overheads.push_back(gapMs - expectedMs);
        } else {
            figures.firstSoundMs = double(recorder.NsAt(*start) - keyNs) / 1e6;
        }
        previous = start;
        from = *start + kSentenceFrames;
    }
    figures.overheadMs = Median(overheads);
    figures.gaps = int(overheads.size());
    return figures;
}

// One play followed by a pause of about four seconds with follow-read on: how much of the pause
// the take holds.
double MeasureTakeCoverage() {
    QTemporaryDir dir;
    SinkRecorder recorder(test::TestSinkName(), dir.filePath("capture.raw"), kRate);
    const int interval = 136; // 2950 ms * 136 % = 4012 ms
    Player player(dir, interval, 1, true);
    if (!player.opened || !recorder.Start()) {
        return NAN;
    }
    player.view->OnCommand(player::Cmd::RepeatMode);
    if (!recorder.RunEventsUntil(
            [&] { return player.view->m_recorder->GetState() == engine::EditorState::Recording; }, 10000) ||
        !recorder.RunEventsUntil(
            [&] { return player.view->m_recorder->GetState() != engine::EditorState::Recording; }, 10000)) {
        return NAN;
    }
    const double takeMs = player.view->m_recorder->GetSelection().GetLength() * 1000.0 / kRate;
    player.view->OnCommand(player::Cmd::RepeatMode);
    const double pauseMs = double(kSentenceMs) * interval / 100;
    return 100.0 * takeMs / pauseMs;
}

// Silence for a stream opened only to ask the device for its latency.
struct Quiet : engine::IOutputSource {
    uint32_t Render(int16_t*, uint32_t) override { return 0; }
};

// A loaded instance left alone for a while, then Play: how long until the sink hears it, and the
// latency the device reports for such a stream.
std::pair<double, double> MeasurePlayStart() {
    QTemporaryDir dir;
    SinkRecorder recorder(test::TestSinkName(), dir.filePath("capture.raw"), kRate);
    engine::EngineContext context(engine::CreateDefaultAudioDevice(), dir.filePath("cache"));
    auto editor = context.CreateEditor();
    const auto sound = test::Noise(kRate / 2, 77);
    context.SharedClipboard().Set(std::make_shared<engine::HeapPcm>(kRate, 1, sound));
    editor->Paste();
    if (!recorder.Start()) {
        return {NAN, NAN};
    }
    Quiet quiet;
    auto probe = context.Device().OpenOutput(kRate, 1, quiet);
    probe->Start();
    recorder.RunEventsUntil([] { return false; }, 1000);
    const double latencyMs = double(probe->LatencyFrames()) * 1000.0 / kRate;
    probe.reset();
    editor->GetSelection().SetPosition(0);
    const int64_t keyNs = test::SteadyNowNs();
    editor->Play(1);
    recorder.RunEventsUntil([&] { return editor->GetState() == engine::EditorState::Idle; }, 5000);
    recorder.RunEventsUntil([] { return false; }, 300);
    recorder.Stop();
    const std::vector<int16_t> capture = recorder.Left();
    const auto start = PlayFinder(capture, kRate).Next(sound, 0);
    return {start ? double(recorder.NsAt(*start) - keyNs) / 1e6 : NAN, latencyMs};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const int interval : {0, 50, 100}) {
        const LoopFigures figures = MeasureLoop(interval);
        std::printf(
            "INTERVAL %3d: gap overhead: %.0f ms (median of %d pauses); repeat key to first sound: %.0f ms\n",
            interval, figures.overheadMs, figures.gaps, figures.firstSoundMs);
        std::fflush(stdout);
    }
    std::printf("take coverage: %.0f %% of a 4012 ms pause\n", MeasureTakeCoverage());
    const auto [playMs, latencyMs] = MeasurePlayStart();
    std::printf("play key to first sound: %.0f ms (device latency %.0f ms)\n", playMs, latencyMs);
    return 0;
}
