#pragma once

#include <QString>

namespace echoloop::engine {

/// Sample rates and channel counts a real recording has. A header outside them is damaged or
/// crafted: 1 Hz would make every per-second length zero, 10^9 Hz would be taken for real.
inline constexpr int kMinPlausibleRate = 1000;
inline constexpr int kMaxPlausibleRate = 768000;
inline constexpr int kMaxPlausibleChannels = 8;

/// Throws EngineError naming path when rate (Hz) or channels lie outside the plausible ranges.
/// Any thread.
void CheckPlausibleFormat(const QString& path, int rate, int channels);

} // namespace echoloop::engine
