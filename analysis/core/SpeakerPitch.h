#pragma once

#include <vector>

#include "analysis/core/PitchTrack.h"
#include "analysis/core/SpeechSpan.h"

namespace echoloop::analysis {

// A speaker's intonation: the pitch of each voiced frame in semitones above (or below) the
// speaker's own median pitch, so a man shadowing a woman draws the same melody. Unvoiced frames
// are NaN.
using Semitones = std::vector<float>;

/// Which frames are voiced: inside the speech span, at least as loud as its threshold, a pitch
/// in the range of speech (60-500 Hz) found with a confidence of at least 0.5. Single octave slips
/// of the tracker are smoothed away by a running median of the voiced frames within 20 ms.
Semitones VoicedSemitones(const PitchTrack& track, const std::vector<float>& levelsDb,
                          const SpeechSpan& speech);

} // namespace echoloop::analysis
