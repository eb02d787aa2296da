#include "recording/core/VoiceCheck.h"

#include <algorithm>
#include <cstdlib>

namespace echoloop::recording {
namespace {

constexpr uint32_t kProbes = 200;
constexpr int kVoiceLevel = 300;
constexpr int kHitsForVoice = 5;
// The first samples of a take hold the click of the recording starting.
constexpr uint32_t kSkippedStart = 2000;
constexpr uint32_t kLongTakeWindow = 30000;

} // namespace

bool HasVoice(const int16_t* samples, uint32_t n) {
    // Windows shorter than 200 samples would give a zero step; probing every sample still ends.
    const uint32_t step = std::max<uint32_t>(n / kProbes, 1);
    int hits = 0;
    for (uint64_t i = 0; i < n; i += step) {
        if (std::abs(static_cast<int>(samples[i])) > kVoiceLevel && ++hits >= kHitsForVoice) {
            return true;
        }
    }
    return false;
}

std::optional<TakeWindow> FollowTakeWindow(uint32_t length) {
    if (length <= kSkippedStart) {
        return std::nullopt;
    }
    if (length > kLongTakeWindow) {
        const uint32_t middle = length / 2;
        return TakeWindow{middle - kLongTakeWindow / 2, middle + kLongTakeWindow / 2, kLongTakeWindow};
    }
    return TakeWindow{kSkippedStart, length, length - kSkippedStart};
}

} // namespace echoloop::recording
