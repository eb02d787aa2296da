#pragma once

#include <memory>

#include <QString>

namespace echoloop::engine {

class IEditor;
class ISoundPlayer;

class IAudioDevice;
class Clipboard;

// The engine's process-wide state: the audio device every instance plays and records through,
// the clipboard shared by all instances, and where decoded PCM is kept on disk.
// Owned by whoever hosts the engine (the application, a test, the CLI); never a global.
class EngineContext {
public:
    /// device: what instances play and record through. cacheDir: folder for the unlinked PCM
    /// files (empty: the user's cache dir, $XDG_CACHE_HOME/echoloop).
    EngineContext(std::shared_ptr<IAudioDevice> device, QString cacheDir = {});
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    /// A new, empty instance (44100 Hz stereo until SetFormat or Open). GUI thread.
    std::unique_ptr<IEditor> CreateEditor();
    /// Synchronous resource sounds and beeps through the same device.
    ISoundPlayer& Sounds();

    IAudioDevice& Device();
    Clipboard& SharedClipboard();
    const QString& CacheDir() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// The device chosen for the running program: the sound server where one answers, else PortAudio,
/// else the silent real-time device. ECHOLOOP_AUDIO=pulse|portaudio|null forces one (silent when
/// the forced one cannot start).
std::shared_ptr<IAudioDevice> CreateDefaultAudioDevice();

} // namespace echoloop::engine
