/*
 * Runs a real player view on a hand-driven audio device, fake services and a temporary settings
 * file. The constructor makes what outlives a view, and Start assembles the view on it, so Start
 * comes before opening or advancing. Time passes only as Advance moves the device and fires the
 * view's timers.
 */
#include "tests/kit/ViewHarness.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "app/PlayerAssembly.h"
#include "engine/encode/MediaEncoder.h"
#include "marks/core/MarksFile.h"
#include "player/core/ViewTimerIds.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestSignals.h"

namespace echoloop::test {

namespace ViewTimer = player::ViewTimer;

ViewHarness::ViewHarness() {
    EnsureQtApp();
    settings = std::make_unique<SettingsStore>(m_dir.filePath("echoloop.ini"));
    device = std::make_shared<engine::ManualAudioDevice>();
    engine = std::make_unique<engine::EngineContext>(device, m_dir.filePath("cache"));
}

ViewHarness::~ViewHarness() {
    Destroy();
}

void ViewHarness::Start() {
    ViewServices services;
    services.engine = engine.get();
    services.settings = settings.get();
    services.prompts = &prompts;
    services.sounds = &sounds;
    services.frame = &frame;
    services.timers = &timers;
    services.shell = &shell;
    services.power = &power;
    // Reads the field at each call, so a test that changes now moves the view's clock as well.
    services.clock = [this] { return now; };
    services.resumeFile = resumeFile;
    view = echoloop::app::AssemblePlayer(services);
    view->resize(772, 280);
    view->OnInitialUpdate();
    m_destroyed = false;
}

// Runs OnDestroy at most once per Start, so a test may call this itself before the destructor
// does. The view object stays readable afterwards.
void ViewHarness::Destroy() {
    if (view && !m_destroyed) {
        view->OnDestroy();
        m_destroyed = true;
    }
}

// Moves in whole ticks, so a time that is no multiple of the tick is rounded up.
void ViewHarness::Advance(int ms) {
    constexpr int kTickMs = ViewTimer::kTickPeriodMs;
    for (int step = 0; step < ms; step += kTickMs) {
        device->Advance(kTickMs);
        QCoreApplication::processEvents();
        if (timers.IsRunning(ViewTimer::Pause)) {
            // A negative rest means no pause is being counted, so the interval is fetched once per
            // pause. The tick that first sees the timer counts too: an interval of three ticks
            // fires on the third.
            if (m_pauseLeftMs < 0) {
                m_pauseLeftMs = timers.Interval(ViewTimer::Pause);
            }
            m_pauseLeftMs -= kTickMs;
            if (m_pauseLeftMs <= 0) {
                m_pauseLeftMs = -1;
                view->OnTimer(ViewTimer::Pause);
            }
        } else {
            m_pauseLeftMs = -1;
        }
        view->OnTimer(ViewTimer::Tick);
    }
}

QString ViewHarness::MakeWav(const QString& name, int seconds, int rate, int channels, int burstMs,
                             int gapMs) {
    const std::vector<int16_t> samples = Bursts(rate, seconds, channels, {burstMs, gapMs});
    const QString path = m_dir.filePath(name);
    // The samples are interleaved and the encoder takes frames: 200 stereo values are 100 frames.
    engine::EncodeMediaFile(path, samples.data(), samples.size() / uint64_t(channels), rate, channels, {});
    return path;
}

echoloop::playlist::PlaylistController& ViewHarness::Playlist() {
    return static_cast<echoloop::playlist::PlaylistController&>(view->Playlist());
}

bool ViewHarness::Open(const QString& path) {
    return view->OpenRecording(path, echoloop::player::OpenOrigin::CommandLine) ==
           echoloop::player::OpenOutcome::Opened;
}

QString ViewHarness::OpenLesson(const QString& name, int seconds, const QByteArray& marksText) {
    const QString path = MakeWav(name, seconds);
    // The marks must lie beside the recording before it is opened.
    EXPECT_TRUE(WriteBytes(marks::MarksPathFor(path), marksText));
    EXPECT_TRUE(Open(path)) << path.toStdString();
    return path;
}

} // namespace echoloop::test
