#pragma once

#include "analysis/core/FeatureMatrix.h"
#include "analysis/core/MonoSignal.h"

namespace echoloop::analysis {

// Mel-frequency cepstral coefficients on the shared frame grid (AnalysisFrames.h), one row per
// frame: coefficients 1 to 12 of a 32-band mel filter bank over 100-3800 Hz (aubio's filter bank
// and DCT). The band is the same at every rate from 8 kHz up, so a sentence at 44.1 kHz and a take
// at 16 kHz are comparable; the energy coefficient 0 is left out, so loudness does not count as a
// difference of sound.
//
// Band energies are floored at a level under the recording's loudest band. Two recordings to be
// compared get the same floor, that of the noisier one: the digital silence between a
// synthesiser's words and the hiss of a learner's microphone then both read as "quiet", instead of
// the silence reading as a sound unlike any other.
inline constexpr int kMfccCoefficients = 12;
inline constexpr float kDeepestFloorDb = -50.0f;

// The mel band energies of every frame (power), before the floor and the cepstrum.
struct MelEnergies {
    FeatureMatrix bands;
    float loudest = 0.0f;

    /// Where the recording's background sits, in dB under its loudest band: the quiet tenth of its
    /// frames, in the louder of its bands. At least kDeepestFloorDb.
    float BackgroundDb() const;
};

/// Throws std::runtime_error for a rate aubio cannot analyse (under 8000 Hz).
MelEnergies ComputeMelEnergies(const MonoSignal& signal);

/// The cepstra of energies, each band floored floorDb (negative) under the loudest band.
FeatureMatrix CepstraOf(const MelEnergies& energies, float floorDb);

} // namespace echoloop::analysis
