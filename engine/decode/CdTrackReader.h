#pragma once

#include <QString>

#include "engine/decode/MediaDecoder.h"
#include "engine/pcm/MappedPcmWriter.h"

namespace echoloop::engine {

class DecodeMonitor;

// Reads the audio-CD track a .cda file names, with libcdio-paranoia, from a drive or from a
// .cue/.bin image. CD audio is always 44100 Hz stereo. Decoding thread.
class CdTrackReader {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// device: a .cue/.bin image or a drive; empty means $ECHOLOOP_CD_DEVICE, then the system's
    /// default drive.
    CdTrackReader(const QString& cdaPath, const QString& device, const PcmStoreOptions& store)
        : m_cdaPath(cdaPath), m_device(device), m_store(store) {}

    /// The track number stored in a .cda file (counted from 1). Throws EngineError when the file is
    /// not a CD track file.
    static int ReadTrackNumber(const QString& cdaPath);

    /// Reads the whole track. Throws EngineError, or EngineCancelled through the monitor.
    DecodedMedia Decode(DecodeMonitor& monitor) const;

private:
    QString Device() const;

    QString m_cdaPath;
    QString m_device;
    PcmStoreOptions m_store;
};

} // namespace echoloop::engine
