#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QString>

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
};

struct DecodeOptions {
    QString cacheDir;                          // where the unlinked PCM file goes
    std::function<void(int percent)> progress; // called from the decoding thread
    const std::atomic<bool>* cancel = nullptr; // checked between packets
    QString cdDevice;                          // .cue/.bin image or device for .cda; empty: env/system
    int decoders = 0;                          // decoders sharing one file; 0: see DecoderCount
    int minRangeMs = 5000;                     // shortest stretch of audio worth its own decoder
    bool peaks = true;                         // build the waveform's peaks (PcmStoreOptions::peaks)
};

/// Decodes any supported file (mp3, mp2, mpa, wav, ogg, wma, vox, cda). Thread-safe, runs on any
/// thread. Throws EngineError with a clear message for anything it cannot decode, EngineCancelled
/// when cancelled.
DecodedMedia DecodeMediaFile(const QString& path, const DecodeOptions& options);

} // namespace echoloop::engine
