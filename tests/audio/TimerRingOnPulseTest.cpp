// The daily timer end to end on the real sound path: the program itself, started with a
// recording and a timer set in its settings file to the current minute, under a private X
// display. Within 20 s its window title becomes the timer's prompt and the ring is heard in the
// null sink's capture. Run by run-pulse-tests.sh, which starts the sound server.
#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/decode/MediaDecoder.h"
#include "engine/encode/MediaEncoder.h"
#include "engine/pcm/PcmBuffer.h"
#include "settings/SettingsStore.h"
#include "tests/audio/AudioMatch.h"
#include "tests/support/QtApp.h"
#include "tests/support/SinkRecorder.h"
#include "tests/support/TestSignals.h"

using namespace echoloop;

namespace {

constexpr int kRate = 44100;
const QString kPrompt = QStringLiteral("Time to practise");

// The ring as the sink hears it: the resource's samples brought to the sink's rate.
std::vector<int16_t> RingAtSinkRate(const QString& cacheDir) {
    engine::DecodeOptions options;
    options.cacheDir = cacheDir;
    const engine::PcmPtr ring =
        engine::DecodeMediaFile(QStringLiteral(ECHOLOOP_SOURCE_DIR "/engine/resources/WAVE_RINGIN.wav"),
                                options)
            .pcm;
    const int16_t* in = ring->data();
    const uint64_t frames = ring->frames();
    std::vector<int16_t> out(size_t(frames * kRate / ring->rate()));
    for (size_t i = 0; i < out.size(); ++i) {
        const double at = double(i) * ring->rate() / kRate;
        const auto k = uint64_t(at);
        const double next = k + 1 < frames ? in[(k + 1) * ring->channels()] : 0.0;
        out[i] = int16_t(in[k * ring->channels()] * (1.0 - (at - k)) + next * (at - k));
    }
    return out;
}

bool RunUntil(const std::function<bool()>& done, int limitMs, const std::function<void()>& meanwhile) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMs) {
        meanwhile();
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The windows of the display whose title holds text.
bool TitleShows(const QProcessEnvironment& env, const QString& text) {
    QProcess search;
    search.setProcessEnvironment(env);
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), text});
    search.waitForFinished(5000);
    return !search.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

TEST(TimerRingOnPulse, TheTitleBecomesThePromptAndTheRingIsHeard) {
    test::EnsureQtApp();
    for (const char* tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            GTEST_SKIP() << tool << " is not installed";
        }
    }
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config/echoloop")));

    // The window of a timer does not run past midnight: a test started in the day's last
    // minute waits for the next day.
    if (QTime::currentTime() >= QTime(23, 59)) {
        std::this_thread::sleep_for(std::chrono::seconds(61 - QTime::currentTime().second()));
    }
    const QTime now = QTime::currentTime();
    {
        SettingsStore settings(dir.filePath("config/echoloop/echoloop.ini"));
        settings.WriteInt("TIMER1", "TIME", now.hour() * 60 + now.minute());
        settings.WriteInt("TIMER1", "SHUT", 256);
        settings.WriteString("TIMER1", "PROMPT", kPrompt);
        settings.WriteInt("TIMER1", "RESTDAYS", 0); // whatever day the test runs on
        settings.Flush();
    }
    const std::vector<int16_t> lesson = test::Sine({220.0}, kRate, 3.0, 1000 / 32767.0);
    const QString lessonPath = dir.filePath("lesson.wav");
    engine::EncodeMediaFile(lessonPath, lesson.data(), lesson.size(), kRate, 1, {});

    int display = 150;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) {
        ++display;
    }
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral(":%1").arg(display), "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted());
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)); },
                         5000, [] {}));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QStringLiteral(":%1").arg(display));
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
    env.insert("XDG_STATE_HOME", dir.filePath("state"));
    env.remove("ECHOLOOP_AUDIO");
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");

    test::SinkRecorder capture(test::TestSinkName(), dir.filePath("capture.raw"), kRate);
    ASSERT_TRUE(capture.Start());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(ECHOLOOP_PROGRAM), {lessonPath});
    ASSERT_TRUE(program.waitForStarted());

    // The first check comes with the title timer, 15 s after the start.
    const bool prompted =
        RunUntil([&] { return TitleShows(env, kPrompt); }, 20000, [&] { capture.Observe(); });
    // The ring follows the title and lasts under a second.
    RunUntil([] { return false; }, 2500, [&] { capture.Observe(); });
    capture.Stop();
    program.terminate();
    program.waitForFinished(5000);
    xvfb.terminate();
    xvfb.waitForFinished(5000);

    EXPECT_TRUE(prompted) << "the window title never became the prompt";
    const auto found = test::AudioMatch::Find(capture.Left(), RingAtSinkRate(dir.filePath("cache")), kRate);
    ASSERT_TRUE(found.has_value()) << "nothing was heard";
    EXPECT_GT(found->correlation, 0.8) << "what was heard is not the ring";
}
