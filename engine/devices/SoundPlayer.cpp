/*
 * Turns an embedded sound or a tone request into PCM and plays it, blocking the caller until it is
 * over. Resource decodes through a temporary file and caches the result in m_decoded; Beep
 * computes its samples anew for each call. PlayAndWait drives a Transport of its own for each
 * sound.
 */
#include "engine/devices/SoundPlayer.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "engine/EngineError.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/devices/IAudioDevice.h"
#include "engine/devices/Transport.h"

// Resources of a static library are registered by hand; the macro must not sit in a namespace.
static void InitSoundResources() {
    Q_INIT_RESOURCE(sounds);
}

namespace echoloop::engine {

namespace {

constexpr int kBeepRate = 44100;
constexpr double kBeepLevel = 0.3 * 32767;
constexpr int kBeepFadeFrames = 220; // 5 ms: no click at either end

QString ResourcePath(const QString& name) {
    return QStringLiteral(":/sounds/") + name;
}

} // namespace

SoundPlayer::SoundPlayer(IAudioDevice& device, QString cacheDir)
    : m_device(device), m_cacheDir(std::move(cacheDir)) {
    InitSoundResources();
}

PcmPtr SoundPlayer::Resource(const QString& name) {
    if (auto found = m_decoded.find(name); found != m_decoded.end()) {
        return found->second;
    }
    QFile resource(ResourcePath(name));
    // An empty name would leave only the folder's path, so it is refused explicitly.
    if (name.isEmpty() || !resource.open(QIODevice::ReadOnly)) {
        throw EngineError(EngineError::tr("Unknown sound: %1").arg(name));
    }

    // The decoder reads files, so the embedded bytes go through a temporary copy.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/echoloop-sound-XXXXXX.wav"));
    // The flush matters because the decoder opens the file by name and would miss bytes still held
    // in this object's buffer.
    if (!copy.open() || copy.write(resource.readAll()) < 0 || !copy.flush()) {
        throw EngineError(EngineError::tr("Cannot prepare the sound %1.").arg(name));
    }
    DecodeOptions options;
    options.cacheDir = m_cacheDir;
    PcmPtr pcm = DecodeMediaFile(copy.fileName(), options).pcm;
    m_decoded[name] = pcm;
    return pcm;
}

void SoundPlayer::PlayResource(const QString& name) {
    if (!m_device.RunsOnItsOwn()) {
        // Checks the name without decoding, so an unknown sound throws here just as it does when
        // played.
        if (name.isEmpty() || !QFile::exists(ResourcePath(name))) {
            throw EngineError(EngineError::tr("Unknown sound: %1").arg(name));
        }
        return;
    }
    PlayAndWait(Resource(name));
}

void SoundPlayer::Beep(int frequency, int ms) {
    if (frequency < 37 || frequency > 32767 || ms <= 0 || !m_device.RunsOnItsOwn()) {
        return;
    }
    // Widened before multiplying, since a long beep would overflow int; 100 ms gives 4410 frames.
    const auto frames = int64_t(ms) * kBeepRate / 1000;
    std::vector<int16_t> tone(size_t(frames), 0);
    for (int64_t i = 0; i < frames; ++i) {
        // The smallest of the three terms ramps the level up from 0 and back to 0 at the last
        // frame. A tone shorter than two ramps never reaches full level: with 100 frames the peak,
        // at frame 49, is 49/220 or about 0.22.
        const double fade =
            std::min({1.0, double(i) / kBeepFadeFrames, double(frames - 1 - i) / kBeepFadeFrames});
        tone[size_t(i)] =
            int16_t(std::lround(kBeepLevel * std::max(0.0, fade) *
                                std::sin(2 * std::numbers::pi * frequency * double(i) / kBeepRate)));
    }
    PlayAndWait(std::make_shared<HeapPcm>(kBeepRate, 1, std::move(tone)));
}

// Only Poll moves the transport out of Playing, so the loop has to call it. That happens when the
// last frame is rendered, not heard, hence the final sleep: a latency of 1764 frames at 44100 Hz
// waits 40000 microseconds.
void SoundPlayer::PlayAndWait(const PcmPtr& pcm) {
    Transport transport(m_device);
    transport.Play(pcm, 0, pcm->frames());
    while (transport.State() == TransportState::Playing) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        transport.Poll();
    }
    // The end of the sound is still in the device's buffer; closing the stream now would cut it.
    std::this_thread::sleep_for(
        std::chrono::microseconds(transport.LatencyFrames() * 1000000 / uint64_t(pcm->rate())));
}

} // namespace echoloop::engine
