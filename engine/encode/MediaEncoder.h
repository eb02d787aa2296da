#pragma once

#include <cstdint>

#include <QString>

namespace echoloop::engine {

// SetMp3Params(96000, kbps, channels) is the caller's "no exact format found" fallback: 96000 Hz is
// not an MP3 rate, so it is stored as rate 0, "keep the content's rate". A rate or bit rate that
// MP3 lacks (a 37800 Hz content, 350 kbps) is written at the nearest one it has: the closest MP3
// rate, then the smallest bit rate of that rate's table at or above kbps, else its largest.
struct Mp3Params {
    int rate = 0; // 0: the content's own rate (the 96000 fallback of SetMp3Params maps here)
    int kbps = 128;
    int channels = 0; // 0: the content's own channels
};

struct EncodeOptions {
    Mp3Params mp3;
    QString title; // written as a tag where the format has tags (mp3, ogg, wma)
};

/// Writes interleaved 16-bit PCM to path; the format is chosen by the extension (wav, mp3, ogg,
/// wma, vox; case-insensitive). "cda" and unknown kinds throw EngineError. frames may be 0: a
/// valid empty file is written. The file is written beside the target and renamed over it, so a
/// failure never leaves a half-written file. Any thread.
void EncodeMediaFile(const QString& path, const int16_t* samples, uint64_t frames, int rate, int channels,
                     const EncodeOptions& options);

/// Exact MPEG-1/2/2.5 Layer III rate and bit-rate tables (mono allows every bit rate of its
/// version; stereo likewise). Rates in Hz, bit rates in kbps, channels 1 or 2. MPEG-2.5 stops at
/// 64 kbps, where LAME stops; free format (0) does not count. Any thread.
bool IsMp3FormatSupported(int rate, int kbps, int channels);

} // namespace echoloop::engine
