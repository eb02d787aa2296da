#include "tests/player/ViewHarness.h"

#include <cmath>

#include <QApplication>

#include "engine/encode/MediaEncoder.h"
#include "player/core/ViewTimerIds.h"

namespace echoloop::test {

namespace ViewTimer = player::ViewTimer;

void EnsureApplication() {
    if (QApplication::instance()) {
        return;
    }
    // Static because QApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "echoloop-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

ViewHarness::ViewHarness() {
    EnsureApplication();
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
    view = std::make_unique<CRizeDUZuzerIvazidView>(services);
    // Sized before OnInitialUpdate, so the first layout already works with the final size.
    view->resize(772, 280);
    view->OnInitialUpdate();
    m_destroyed = false;
}

void ViewHarness::Destroy() {
    // The flag keeps the destructor from ending the view a second time after a test has called
    // Destroy.
    if (view && !m_destroyed) {
        view->OnDestroy();
        m_destroyed = true;
    }
}

void ViewHarness::Advance(int ms) {
    constexpr int kTickMs = ViewTimer::kTickPeriodMs;
    // Rounds up to whole ticks: with 50 ms ticks, 120 ms takes three steps.
    for (int step = 0; step < ms; step += kTickMs) {
        device->Advance(kTickMs);
        QCoreApplication::processEvents();
        if (timers.IsRunning(ViewTimer::Pause)) {
            if (m_pauseLeftMs < 0) {
                m_pauseLeftMs = timers.Interval(ViewTimer::Pause);
            }
            m_pauseLeftMs -= kTickMs;
            if (m_pauseLeftMs <= 0) {
                // Reset before the call, so a pause started by the handler counts from its own
                // full interval.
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
    const uint64_t frames = uint64_t(rate) * seconds;
    std::vector<int16_t> samples(frames * channels);
    const uint64_t period = uint64_t(rate) * (burstMs + gapMs) / 1000;
    const uint64_t burst = uint64_t(rate) * burstMs / 1000;
    for (uint64_t i = 0; i < frames; ++i) {
        // With no burst and no gap the period is 0 and the tone is continuous; testing that first
        // also avoids a division by zero.
        const bool loud = period == 0 || i % period < burst;
        const auto value =
            loud ? static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440.0 * double(i) / rate)) : 0;
        for (int c = 0; c < channels; ++c) {
            samples[i * channels + c] = value;
        }
    }
    const QString path = m_dir.filePath(name);
    engine::EncodeMediaFile(path, samples.data(), frames, rate, channels, {});
    return path;
}

bool ViewHarness::Open(const QString& path) {
    view->m_mediaPath = path;
    return view->OpenMediaFile();
}

} // namespace echoloop::test
