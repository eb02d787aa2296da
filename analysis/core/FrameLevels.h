#pragma once

#include <vector>

#include "analysis/core/MonoSignal.h"

namespace echoloop::analysis {

// The quietest level a frame is given (dB relative to full scale): digital silence would
// otherwise be minus infinity and spoil every average.
inline constexpr float kSilenceDb = -120.0f;

/// The RMS level of each frame of the shared grid in dB relative to full scale, at least kSilenceDb.
std::vector<float> FrameLevelsDb(const MonoSignal& signal);

} // namespace echoloop::analysis
