#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include "engine/EngineContext.h"
#include "engine/ISoundPlayer.h"
#include "engine/devices/ManualAudioDevice.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "player/IViewTimers.h"
#include "playlist/PlaylistController.h"
#include "settings/SettingsStore.h"
#include "tests/support/ViewFakes.h"

namespace echoloop::test {

// The view with the real engine on the manual audio device, scripted prompts and a temp
// settings file. Time moves only through Advance.
class ViewHarness {
public:
    ViewHarness();
    ~ViewHarness();

    /// Rebuilds the view (after settings were prepared) and runs OnInitialUpdate.
    void Start();
    /// Moves the audio clock and the tick by ms (a tick every 50 ms; timer 4 when it elapses).
    void Advance(int ms);
    /// A mono or stereo 16-bit WAV of tone bursts: burstMs of tone, then gapMs of silence, repeated.
    QString MakeWav(const QString& name, int seconds, int rate = 44100, int channels = 1, int burstMs = 0,
                    int gapMs = 0);
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    bool Open(const QString& path);
    /// The playlist feature of the player.
    echoloop::playlist::PlaylistController& Playlist();
    /// Writes name (seconds of tone, as MakeWav), marksText as the marks file beside it, and opens
    /// the recording, which is expected to succeed. Returns the recording's path.
    QString OpenLesson(const QString& name, int seconds, const QByteArray& marksText);
    /// Ends the view as the window's close does.
    void Destroy();

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> settings;
    std::shared_ptr<engine::ManualAudioDevice> device;
    std::unique_ptr<engine::EngineContext> engine;
    ScriptedPrompts prompts;
    FakeFrame frame;
    ManualTimers timers;
    CountingSounds sounds;
    RecordingShell shell;
    CountingPowerOff power;
    /// The view's local time; a Monday morning unless a test moves it.
    QDateTime now{QDate(2026, 12, 14), QTime(9, 0)};
    /// Where the view remembers each recording's place; empty (nothing remembered) unless a test
    /// sets it before Start.
    QString resumeFile;
    std::unique_ptr<CRizeDUZuzerIvazidView> view;

private:
    int m_pauseLeftMs = -1;
    bool m_destroyed = false;
};

} // namespace echoloop::test
