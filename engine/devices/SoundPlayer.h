#pragma once

#include <map>

#include "engine/ISoundPlayer.h"
#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

class IAudioDevice;

// Plays the embedded sounds and beeps synchronously through the shared device. A resource is
// decoded on first use and kept. On a device whose clock a test drives, nothing is waited for:
// the calls check their arguments and return at once.
class SoundPlayer final : public ISoundPlayer {
public:
    /// cacheDir: where decoding may keep its PCM file.
    SoundPlayer(IAudioDevice& device, QString cacheDir);

    void PlayResource(const QString& name) override;
    /// Frequencies outside 37-32767 Hz and non-positive lengths play nothing.
    void Beep(int frequency, int ms) override;

    /// The decoded samples of a resource sound; throws EngineError for an unknown name. GUI thread.
    PcmPtr Resource(const QString& name);

private:
    void PlayAndWait(const PcmPtr& pcm);

    IAudioDevice& m_device;
    QString m_cacheDir;
    std::map<QString, PcmPtr> m_decoded;
};

} // namespace echoloop::engine
