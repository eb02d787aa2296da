#pragma once

#include <vector>

#include "analysis/core/MonoSignal.h"

namespace echoloop::analysis {

// The raw pitch of each frame of the shared grid, from aubio's YIN (its FFT-based "yinfast", the
// same results as "yin" at a fraction of the cost): what it found and how sure it is. Which frames count as
// voiced is decided by VoicedSemitones.
struct PitchTrack {
    std::vector<float> hz;         // per frame, 0 where nothing was found
    std::vector<float> confidence; // per frame, 0-1
};

/// Throws std::runtime_error for a rate aubio cannot analyse (under 8000 Hz).
PitchTrack TrackPitch(const MonoSignal& signal);

} // namespace echoloop::analysis
