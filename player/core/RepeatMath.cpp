/*
 * Works out the pauses around repeated plays and the steps of the playing speed. The pause
 * functions pass a length through the same guards: negative becomes 0, products stop at the 64-bit
 * maximum and the result at the 32-bit one. The speed functions mirror each other around 100.
 */
#include "player/core/RepeatMath.h"

#include <algorithm>
#include <limits>

namespace echoloop::player {
namespace {

constexpr int kSlowest = 60;
constexpr int kFastest = 140;
constexpr uint32_t kNormalSpeed = 100;
// Both ends lie this far from 100; the grid 100 ± n × step reaches them after this remainder.
constexpr int kEndFromNormal = 40;

uint32_t Saturate(uint64_t ms) {
    return static_cast<uint32_t>(std::min<uint64_t>(ms, std::numeric_limits<uint32_t>::max()));
}

uint64_t NonNegative(int64_t ms) {
    return ms > 0 ? static_cast<uint64_t>(ms) : 0;
}

// Keeps the product from wrapping even for absurd lengths; real ones stay far below.
uint64_t Product(uint64_t ms, uint64_t factor) {
    if (factor != 0 && ms > std::numeric_limits<uint64_t>::max() / factor) {
        return std::numeric_limits<uint64_t>::max();
    }
    return ms * factor;
}

} // namespace

uint32_t PauseBetweenPlays(int64_t sentenceMs, uint32_t pausePercent, uint32_t speed) {
    const uint64_t divisor = speed == 0 ? kNormalSpeed : speed;
    // Dividing by the speed before the last 100 fixes the rounding. For 3000 ms, 50 percent and
    // speed 80: 15000000 / 80 = 187500, then 1875 ms.
    return Saturate(Product(Product(NonNegative(sentenceMs), pausePercent), 100) / divisor / 100);
}

uint32_t PauseAfterLastPlay(int64_t sentenceMs, uint32_t pausePercent) {
    return Saturate(Product(NonNegative(sentenceMs), pausePercent) / 100);
}

SpeedStep SlowerSpeed(int speed, int step) {
    if (step <= 0 || speed <= kSlowest) {
        return {speed, false};
    }
    // With step 15 the remainder is 10, so 140 goes to 130, then 115 and 100. A plain step would
    // give 125 and miss 100. A remainder of 0 means 140 is on the grid itself.
    const int toGrid = kEndFromNormal % step;
    const int next = (speed == kFastest && toGrid > 0) ? speed - toGrid : speed - step;
    return {std::max(next, kSlowest), true};
}

SpeedStep FasterSpeed(int speed, int step) {
    if (step <= 0 || speed >= kFastest) {
        return {speed, false};
    }
    const int toGrid = kEndFromNormal % step;
    const int next = (speed == kSlowest && toGrid > 0) ? speed + toGrid : speed + step;
    return {std::min(next, kFastest), true};
}

} // namespace echoloop::player
