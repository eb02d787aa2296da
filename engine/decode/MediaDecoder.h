#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

class PeakPyramid;

// What decoding a media file yields.
struct DecodedMedia {
    PcmPtr pcm;                         // the samples, at the file's own rate; >2 channels mixed to 2
    std::shared_ptr<PeakPyramid> peaks; // built while decoding; null when not asked for
    QString formatText;                 // see IFileInfo::GetFormatText
    QString title;                      // from the tags, may be empty
    int decoders = 1;                   // how many decoders shared the decoding
    int soundTrack = 0;                 // the sound track decoded (from 1, see ListMediaTracks); 0: no choice
};

struct DecodeOptions {
    QString cacheDir;                          // where the unlinked PCM file goes
    std::function<void(int percent)> progress; // called from the decoding thread
    const std::atomic<bool>* cancel = nullptr; // checked between packets
    QString cdDevice;                          // .cue/.bin image or device for .cda; empty: env/system
    int decoders = 0;                          // decoders sharing one file; 0: see DecoderCount
    int minRangeMs = 5000;                     // shortest stretch of audio worth its own decoder
    bool peaks = true;                         // build the waveform's peaks (PcmStoreOptions::peaks)
    int soundTrack = 0;                        // the sound track (from 1) of a film; 0: its default
};

/// Decodes any supported file (IsDecodableKind) for its sound; a film's pictures are not decoded.
/// Thread-safe, runs on any thread. Throws EngineError with a clear message for anything it cannot decode,
/// EngineCancelled when cancelled.
DecodedMedia DecodeMediaFile(const QString& path, const DecodeOptions& options);

/// The file name extensions (lower case, no dot) DecodeMediaFile opens, the oldest kinds first.
QStringList DecodableKinds();

/// Whether DecodeMediaFile opens files named with extension (any case, no dot). Any thread.
bool IsDecodableKind(const QString& extension);

} // namespace echoloop::engine
