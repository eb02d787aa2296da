/*
 * Holds what the editors of one host share, and picks the audio device for the running program.
 * The constructor settles the device and the cache folder first, then builds the sound player on
 * them. CreateEditor hands the same device, clipboard and folder to each new editor.
 */
#include "engine/EngineContext.h"

#include <QDir>
#include <QStandardPaths>

#include "engine/devices/NullAudioDevice.h"
#include "engine/devices/PortAudioDevice.h"
#include "engine/devices/PulseAudioDevice.h"
#include "engine/devices/SoundPlayer.h"
#include "engine/editor/AudioEditor.h"
#include "engine/editor/Clipboard.h"

namespace echoloop::engine {

// Members are destroyed in reverse order, so sounds goes before the device it was built on. Keep
// it declared after device.
struct EngineContext::Impl {
    std::shared_ptr<IAudioDevice> device;
    QString cacheDir;
    Clipboard clipboard;
    std::unique_ptr<SoundPlayer> sounds;
};

EngineContext::EngineContext(std::shared_ptr<IAudioDevice> device, QString cacheDir)
    : m_impl(std::make_unique<Impl>()) {
    if (cacheDir.isEmpty()) {
        cacheDir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                   QStringLiteral("/echoloop");
    }
    QDir().mkpath(cacheDir);
    // A null device is replaced by the silent one, so the dereferences of device in this class
    // need no check.
    m_impl->device = device ? std::move(device) : std::make_shared<NullAudioDevice>();
    m_impl->cacheDir = cacheDir;
    m_impl->sounds = std::make_unique<SoundPlayer>(*m_impl->device, m_impl->cacheDir);
}

// Defaulted here and not in the header, because unique_ptr can delete Impl only where the type is
// complete.
EngineContext::~EngineContext() = default;

std::unique_ptr<IEditor> EngineContext::CreateEditor() {
    // The editor gets no share in the ownership of the device, so the context must outlive the
    // editors it creates.
    return std::make_unique<AudioEditor>(*m_impl->device, m_impl->clipboard, m_impl->cacheDir);
}

ISoundPlayer& EngineContext::Sounds() {
    return *m_impl->sounds;
}

IAudioDevice& EngineContext::Device() {
    return *m_impl->device;
}

Clipboard& EngineContext::SharedClipboard() {
    return m_impl->clipboard;
}

const QString& EngineContext::CacheDir() const {
    return m_impl->cacheDir;
}

std::shared_ptr<IAudioDevice> CreateDefaultAudioDevice() {
    // The sound server first: it plays at a low latency and reports exactly what has been heard.
    // PortAudio serves systems with ALSA or JACK only.
    const QString forced = qEnvironmentVariable("ECHOLOOP_AUDIO");
    // An unset variable and an empty one both mean a free choice. A Create that returns null falls
    // through to the next candidate.
    const bool any = forced.isEmpty();
    if (forced == QStringLiteral("null")) {
        return std::make_shared<NullAudioDevice>();
    }
    if (any || forced == QStringLiteral("pulse")) {
        if (auto device = PulseAudioDevice::Create()) {
            return device;
        }
    }
    if (any || forced == QStringLiteral("portaudio")) {
        if (auto device = PortAudioDevice::Create()) {
            return device;
        }
    }
    // Only an unknown name is warned about here: "alsa" gets the warning, while "pulse" that could
    // not start goes to the silent device without it.
    if (!any && forced != QStringLiteral("pulse") && forced != QStringLiteral("portaudio")) {
        qWarning("ECHOLOOP_AUDIO=%s is not one of pulse, portaudio, null; playing silently.",
                 qPrintable(forced));
    }
    return std::make_shared<NullAudioDevice>();
}

} // namespace echoloop::engine
