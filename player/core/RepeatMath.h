#pragma once

#include <cstdint>

namespace echoloop::player {

/// The pause after a play that is followed by another play of the same sentence, in ms:
/// sentenceMs × pausePercent × 100 / speed / 100, dividing in that order, in 64-bit unsigned so
/// that whole-file selections cannot wrap. A negative length counts as 0, a speed of 0 as 100;
/// the result saturates at UINT32_MAX. Any thread.
uint32_t PauseBetweenPlays(int64_t sentenceMs, uint32_t pausePercent, uint32_t speed);

/// The pause after the last play of a sentence, in ms: sentenceMs × pausePercent / 100, without
/// the speed factor. Same guards as PauseBetweenPlays. Any thread.
uint32_t PauseAfterLastPlay(int64_t sentenceMs, uint32_t pausePercent);

/// A speed (percent) after one step on the grid 100 ± n × step with 60 and 140 as its ends.
struct SpeedStep {
    int speed = 100;
    /// A step was taken, so the stretched copy no longer matches the speed.
    bool stepped = false;
};

/// One step slower: from 140 first to the grid (140 − 40 mod step), otherwise step down, never
/// below 60. At or below 60, or with a step of 0 or less, the speed stays. Any thread.
SpeedStep SlowerSpeed(int speed, int step);

/// One step faster: from 60 first to the grid (60 + 40 mod step), otherwise step up, never above
/// 140. At or above 140, or with a step of 0 or less, the speed stays. Any thread.
SpeedStep FasterSpeed(int speed, int step);

} // namespace echoloop::player
